/*
 * Exercises the settings store against a real file in the test's own writable folder, from first
 * run to damaged files and failed saves. A test sets values or plants a file, then destroys and
 * recreates the single store instance, so what it reads next can only come from disk. Reads pass a
 * default that differs from the stored value wherever the two must be told apart.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/resources/resource_fixture.h"

using namespace engine;

namespace {

class SettingsStoreTest : public testing_support::ResourceTest {
protected:
    // What a restart does to the store: the in-memory values are gone.
    static SettingsStore* restart() {
        // The old instance is gone after this, so a pointer taken earlier dangles; callers go on
        // with the returned one.
        SettingsStore::destroyInstance();
        return SettingsStore::getInstance();
    }
    std::string settingsFile() const { return writable + SettingsStore::kFileName; }
    std::string fileText() const {
        std::ifstream in(settingsFile());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SettingsStoreTest, FirstRunIsEmptyAndDefaultsApply) {
    SettingsStore* store = SettingsStore::getInstance();
    EXPECT_TRUE(store->getBoolForKey("MUSIC", true));
    EXPECT_TRUE(store->getBoolForKey("EFFECT", true));
    EXPECT_FALSE(store->hasKey("MUSIC"));
    EXPECT_FALSE(std::filesystem::exists(settingsFile())) << "reading alone writes nothing";
}

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setBoolForKey("MUSIC", false);
    store->setIntegerForKey("launches", -42);
    store->setFloatForKey("volume", 0.1f);
    // The angle brackets, the ampersand and the quotes have a meaning of their own in XML, so they
    // come back intact only if they are escaped on writing.
    store->setStringForKey("name", "Malin <Kundang> & \"ibu\"");

    store = restart();
    EXPECT_FALSE(store->getBoolForKey("MUSIC", true));
    EXPECT_EQ(store->getIntegerForKey("launches"), -42);
    // Compared exactly: 0.1f has no exact decimal or binary short form, so the file must hold
    // enough digits to give back the same float.
    EXPECT_EQ(store->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(store->getStringForKey("name"), "Malin <Kundang> & \"ibu\"");
    EXPECT_TRUE(store->getBoolForKey("EFFECT", true));
}

TEST_F(SettingsStoreTest, EveryChangeIsOnDiskAtOnce) {
    SettingsStore::getInstance()->setBoolForKey("MUSIC", false);
    // The store is still alive here, so the text can only have been written by the setter itself,
    // not on destruction.
    EXPECT_NE(fileText().find("MUSIC"), std::string::npos);
    SettingsStore::getInstance()->setBoolForKey("MUSIC", true);
    // Read by a second process, so to speak: the file alone tells.
    EXPECT_TRUE(restart()->getBoolForKey("MUSIC", false));
}

TEST_F(SettingsStoreTest, AnotherTypeUnderTheKeyGivesTheDefault) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setIntegerForKey("MUSIC", 1);
    EXPECT_TRUE(store->getBoolForKey("MUSIC", true));
    // Asked with both defaults: a stored 1 converted to true would pass the read above but fail
    // this one.
    EXPECT_FALSE(store->getBoolForKey("MUSIC", false));
    EXPECT_EQ(logLinesWith("holds a int, not a bool"), 2u);
    store->setBoolForKey("MUSIC", false);
    EXPECT_FALSE(restart()->getBoolForKey("MUSIC", true));
}

TEST_F(SettingsStoreTest, CorruptFilesReadAsEmptyAndAreKeptAside) {
    const char* corrupt[] = {"", "<settings><bool key=\"MUSIC\">fal", "not xml at all", "<other/>"};
    for (const char* text : corrupt) {
        SCOPED_TRACE(text);
        writeFile(settingsFile(), text);
        SettingsStore* store = restart();
        EXPECT_TRUE(store->getBoolForKey("MUSIC", true));
        EXPECT_FALSE(store->hasKey("MUSIC"));
        EXPECT_TRUE(std::filesystem::exists(settingsFile() + ".corrupt"));
        EXPECT_EQ(logLinesWith("is corrupt"), 1u);
        // Clears the log so that the next text again finds exactly one line about a corrupt file.
        Recorder::instance().clear();
        // The store goes on working and writes a good file again.
        store->setBoolForKey("MUSIC", false);
        EXPECT_FALSE(restart()->getBoolForKey("MUSIC", true));
    }
}

TEST_F(SettingsStoreTest, BadEntriesAreSkippedGoodOnesKept) {
    writeFile(settingsFile(),
              "<settings><bool key=\"MUSIC\">false</bool><bool key=\"EFFECT\">maybe</bool>"
              "<int key=\"n\">12abc</int><float key=\"f\">inf</float><bool>true</bool>"
              "<int key=\"big\">99999999999</int><int key=\"ok\">7</int></settings>");
    SettingsStore* store = SettingsStore::getInstance();
    EXPECT_FALSE(store->getBoolForKey("MUSIC", true));
    EXPECT_TRUE(store->getBoolForKey("EFFECT", true));
    // A number followed by other characters is refused as a whole; it is not read as 12.
    EXPECT_EQ(store->getIntegerForKey("n", 5), 5);
    EXPECT_EQ(store->getFloatForKey("f", 2.0f), 2.0f);
    // 99999999999 lies beyond 2147483647, the largest 32-bit int, so the entry is dropped rather
    // than cut down to fit.
    EXPECT_EQ(store->getIntegerForKey("big", 3), 3);
    EXPECT_EQ(store->getIntegerForKey("ok"), 7);
    // The five are the bool "maybe", "12abc", "inf", the bool without a key, and the int that is
    // too large.
    EXPECT_EQ(logLinesWith("skipped a bad"), 5u);
}

TEST_F(SettingsStoreTest, ACrashMidWriteLeavesThePreviousFile) {
    SettingsStore::getInstance()->setBoolForKey("MUSIC", false);
    // What a crash during the next write leaves: a half temporary file beside
    // the intact one.
    writeFile(settingsFile() + ".tmp-999-0", "<settings><bool key=\"MUSIC\">tr");
    // The default is true, so false proves that the intact file was read and the half-written one
    // beside it ignored.
    EXPECT_FALSE(restart()->getBoolForKey("MUSIC", true));
}

TEST_F(SettingsStoreTest, AnUnwritableFolderKeepsValuesForTheRun) {
    // The settings file's place is taken by a folder: saving fails.
    std::filesystem::create_directories(settingsFile());
    SettingsStore* store = SettingsStore::getInstance();
    store->setBoolForKey("MUSIC", false);
    EXPECT_FALSE(store->getBoolForKey("MUSIC", true));
    EXPECT_EQ(logLinesWith("kept for this run only"), 1u);
}

TEST_F(SettingsStoreTest, EmptyKeysAreRefused) {
    SettingsStore::getInstance()->setBoolForKey("", true);
    EXPECT_FALSE(SettingsStore::getInstance()->hasKey(""));
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

}  // namespace
