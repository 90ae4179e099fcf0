// The library a phone loads holds the product: the real-JNI path, nothing of
// the stand-in Java VM, and no drawing or desktop sound, which tests and the
// player link on their own.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An ELF64 file's sections, read whole.
class ElfFile {
public:
    // Leaves `valid` false when the file is missing, shorter than an ELF header, without the ELF
    // magic or not 64-bit. The queries then return empty lists instead of failing, so a test has
    // to check that something was read before it relies on a name being absent.
    explicit ElfFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (file.size() < sizeof header) return;
        std::memcpy(&header, file.data(), sizeof header);
        valid = std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64;
    }

    // The names in the symbol tables (static and dynamic).
    std::vector<std::string> symbolNames() const {
        // A symbol that stands in both tables is listed twice. A stripped library has lost its
        // static table, and the dynamic one still gives the exported names.
        std::vector<std::string> names;
        forEachEntry<Elf64_Sym>({SHT_SYMTAB, SHT_DYNSYM}, [&](const Elf64_Sym& symbol, const Elf64_Shdr& strings) {
            // Offset 0 in the string table means that the symbol has no name.
            if (symbol.st_name != 0) addName(names, strings, symbol.st_name);
        });
        return names;
    }

    // The libraries the dynamic section asks the loader for.
    std::vector<std::string> neededLibraries() const {
        std::vector<std::string> names;
        forEachEntry<Elf64_Dyn>({SHT_DYNAMIC}, [&](const Elf64_Dyn& entry, const Elf64_Shdr& strings) {
            // For DT_NEEDED the value is an offset into the linked string table, not an address.
            if (entry.d_tag == DT_NEEDED) addName(names, strings, entry.d_un.d_val);
        });
        return names;
    }

private:
    // Returns an all-zero header when the index or the bytes lie outside the file. Its type is
    // then SHT_NULL, which no caller asks for, so forEachEntry passes over it.
    Elf64_Shdr section(std::size_t index) const {
        Elf64_Shdr s{};
        // The step is the entry size the file states. With a table at 1000 and entries of 64
        // bytes, section 3 starts at 1192.
        const std::size_t at = header.e_shoff + index * header.e_shentsize;
        if (index < header.e_shnum && at + sizeof s <= file.size()) std::memcpy(&s, file.data() + at, sizeof s);
        return s;
    }

    // Each entry of every section of the given types, with the string table that section links to.
    template <typename Entry, typename Visit>
    void forEachEntry(std::initializer_list<std::uint32_t> types, Visit visit) const {
        if (!valid) return;
        for (std::size_t i = 0; i < header.e_shnum; ++i) {
            const Elf64_Shdr table = section(i);
            if (std::find(types.begin(), types.end(), table.sh_type) == types.end()) continue;
            // For symbol tables and the dynamic section, sh_link is the index of the section that
            // holds their names.
            const Elf64_Shdr strings = section(table.sh_link);
            // An entry is visited only if it fits whole into both the section and the file. With
            // 24-byte symbols and a section of 60 bytes, those at 0 and 24 are read, and the one
            // at 48 is not because it would end at 72.
            for (std::size_t at = table.sh_offset;
                 at + sizeof(Entry) <= table.sh_offset + table.sh_size && at + sizeof(Entry) <= file.size();
                 at += sizeof(Entry)) {
                Entry entry{};
                // Copied out because an entry's place in the byte buffer need not be aligned for
                // its type.
                std::memcpy(&entry, file.data() + at, sizeof entry);
                visit(entry, strings);
            }
        }
    }

    void addName(std::vector<std::string>& names, const Elf64_Shdr& strings, std::size_t offset) const {
        const std::size_t name = strings.sh_offset + offset;
        if (name >= file.size()) return;
        // The length is bounded by the rest of the file, so a name without its closing NUL ends
        // where the file does.
        names.emplace_back(file.data() + name, strnlen(file.data() + name, file.size() - name));
    }

    std::vector<char> file;
    Elf64_Ehdr header{};
    bool valid = false;
};

std::vector<std::string> symbolNames(const std::string& path) { return ElfFile(path).symbolNames(); }

std::string lowerCase(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Looks for a part and not the whole name, since C++ symbols are mangled: a class name sits inside
// a longer string.
bool holds(const std::vector<std::string>& names, const std::string& part) {
    for (const std::string& name : names) {
        if (name.find(part) != std::string::npos) return true;
    }
    return false;
}

// In mangled names the length stands before each identifier, so "7standin" matches an identifier
// that begins with those seven letters, such as the namespace.
TEST(ShippedLibraryTest, HoldsTheRealJniPathAndNoStandinJavaVm) {
    const std::vector<std::string> names = symbolNames(MEVI_LOADABLE_LIBRARY);
    // Without this, a file that could not be read would pass the checks for absent names.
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

TEST(ShippedLibraryTest, NeedsNoWindowSoundServerOrPageLayoutLibrary) {
    // libc.so.6 serves as the control: finding it proves that the dynamic section was read, so the
    // absences checked below mean something.
    const std::vector<std::string> needed = ElfFile(MEVI_LOADABLE_LIBRARY).neededLibraries();
    ASSERT_NE(std::find(needed.begin(), needed.end(), "libc.so.6"), needed.end())
        << "no dynamic section read from " << MEVI_LOADABLE_LIBRARY;
    for (const std::string& library : needed) {
        for (const char* desktop : {"sdl", "x11", "xcb", "wayland", "pulse", "litehtml"}) {
            // Library names may carry capitals, as libSDL2 and libX11 do, so they are lowered
            // before the search.
            EXPECT_EQ(lowerCase(library).find(desktop), std::string::npos) << library;
        }
    }
}

TEST(ShippedLibraryTest, HoldsNoDrawingNorDesktopSound) {
    const std::vector<std::string> names = symbolNames(MEVI_LOADABLE_LIBRARY);
    // The control for this test: a name known to be in the library must be found before missing
    // ones count.
    ASSERT_TRUE(holds(names, "JNI_OnLoad"));
    for (const char* part : {"SceneRenderer", "GlyphAtlas", "PixelImage", "SdlMixerAudioBackend", "useSdlMixerAudio",
                             "SdlRenderDevice"}) {
        EXPECT_FALSE(holds(names, part)) << part;
    }
}

}  // namespace
