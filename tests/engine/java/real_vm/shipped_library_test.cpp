// The library a phone loads holds the real-JNI path only: nothing of the
// stand-in Java VM, which tests and the player link on their own.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The names in an ELF64 file's symbol tables (static and dynamic).
std::vector<std::string> symbolNames(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    Elf64_Ehdr header{};
    if (file.size() < sizeof header) return names;
    std::memcpy(&header, file.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return names;
    auto section = [&](std::size_t index) {
        Elf64_Shdr s{};
        const std::size_t at = header.e_shoff + index * header.e_shentsize;
        if (index < header.e_shnum && at + sizeof s <= file.size()) std::memcpy(&s, file.data() + at, sizeof s);
        return s;
    };
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr table = section(i);
        if (table.sh_type != SHT_SYMTAB && table.sh_type != SHT_DYNSYM) continue;
        const Elf64_Shdr strings = section(table.sh_link);
        for (std::size_t at = table.sh_offset; at + sizeof(Elf64_Sym) <= table.sh_offset + table.sh_size &&
                                               at + sizeof(Elf64_Sym) <= file.size();
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            std::memcpy(&symbol, file.data() + at, sizeof symbol);
            const std::size_t name = strings.sh_offset + symbol.st_name;
            if (symbol.st_name == 0 || name >= file.size()) continue;
            names.emplace_back(file.data() + name, strnlen(file.data() + name, file.size() - name));
        }
    }
    return names;
}

bool holds(const std::vector<std::string>& names, const std::string& part) {
    for (const std::string& name : names) {
        if (name.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(ShippedLibraryTest, HoldsTheRealJniPathAndNoStandinJavaVm) {
    const std::vector<std::string> names = symbolNames(MEVI_LOADABLE_LIBRARY);
    ASSERT_FALSE(names.empty()) << "no symbols read from " << MEVI_LOADABLE_LIBRARY;
    // What the Java part calls is there.
    EXPECT_TRUE(holds(names, "JNI_OnLoad"));
    EXPECT_TRUE(holds(names, "Java_com_zarvoworks_wrapper_VezoraruRuvezaz_onAppPaused"));
    EXPECT_TRUE(holds(names, "JavaBridge"));
    // The stand-in's classes and its namespace (mangled names carry them) are not.
    for (const char* part : {"StandinJava", "StandinCall", "StandinValue", "7standin", "JavaPartStandin"}) {
        EXPECT_FALSE(holds(names, part)) << part;
    }
}

}  // namespace
