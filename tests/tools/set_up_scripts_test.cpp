// The set-up scripts: one list of Debian packages, each named once, installed
// by one script with the package lists updated first; a script that needs
// more passes the names to it rather than running apt-get itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readScript(const std::string& name) {
    std::ifstream in(std::string(MEVI_SOURCE_DIR) + "/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of the `packages=( ... )` list, comments left out.
std::vector<std::string> listedPackages(const std::string& script) {
    std::vector<std::string> names;
    const std::size_t start = script.find("packages=(");
    if (start == std::string::npos) return names;
    std::istringstream lines(script.substr(start + 10, script.find("\n)", start) - start - 10));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string word; words >> word;) names.push_back(word);
    }
    return names;
}

TEST(SetUpScriptsTest, EveryPackageIsListedOnceAndInstalledAfterAnUpdate) {
    const std::string installer = readScript("install-deps.sh");
    const std::vector<std::string> packages = listedPackages(installer);
    ASSERT_GT(packages.size(), 10u);
    std::map<std::string, int> seen;
    for (const std::string& name : packages) EXPECT_EQ(++seen[name], 1) << name << " is listed twice";
    const std::size_t update = installer.find("apt-get update");
    const std::size_t install = installer.find("apt-get install");
    ASSERT_NE(update, std::string::npos);
    ASSERT_NE(install, std::string::npos);
    EXPECT_LT(update, install);
    // The names another script passes join the list before it is checked.
    const std::size_t passedOn = installer.find("packages+=(\"$@\")");
    ASSERT_NE(passedOn, std::string::npos);
    EXPECT_LT(passedOn, installer.find("for p in \"${packages[@]}\""));
}

TEST(SetUpScriptsTest, AScriptInstallsWhatItRunsThroughTheOneInstaller) {
    // A command a script runs, and the package that brings it.
    const struct {
        const char* script;
        const char* command;
        const char* package;
    } uses[] = {
        {"check-window.sh", "Xvfb ", "xvfb"},
        {"check-window.sh", "xwd ", "x11-apps"},
        {"check-window.sh", "python3 ", "python3"},
    };
    for (const auto& use : uses) {
        const std::string script = readScript(use.script);
        ASSERT_NE(script.find(use.command), std::string::npos) << use.script << " runs " << use.command;
        std::istringstream lines(script);
        bool installed = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("scripts/install-deps.sh", 0) == 0 && (line + " ").find(std::string(" ") + use.package + " ") != std::string::npos) {
                installed = true;
            }
        }
        EXPECT_TRUE(installed) << use.script << " installs " << use.package;
    }
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MEVI_SOURCE_DIR) + "/scripts")) {
        const std::string name = entry.path().filename().string();
        if (name == "install-deps.sh") continue;
        EXPECT_EQ(readScript(name).find("apt-get"), std::string::npos) << name << " runs apt-get itself";
    }
}

}  // namespace
