/*
 * Checks file access confined to two folders: an asset root that can only be read and a writable
 * folder that takes writes, removals and new folders. Relative names are looked up in the asset
 * root and then in the writable folder; absolute paths must lie in one of them. What decides is
 * the place a name really leads to once dots and symbolic links are followed, and a refused name
 * reads as absent. The tests also hold writes to being whole: a file is replaced completely or
 * left as it was, with no temporary file remaining, even with several threads writing.
 */
#include "engine/platform/file_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/resources/resource_fixture.h"

using namespace engine;

namespace {

class FileUtilsTest : public testing_support::ResourceTest {
protected:
    // Fetched anew on each call, so a test that destroys the instance is not left with a stale
    // pointer.
    FileUtils* files() { return FileUtils::getInstance(); }
};

TEST_F(FileUtilsTest, FoldersEndInSlash) {
    EXPECT_EQ(files()->getAssetRoot().back(), '/');
    EXPECT_EQ(files()->getWritablePath(), writable);
    // The setter adds the missing slash, which lets callers append a name directly to the folder.
    files()->setWritablePath(root + "/other");
    EXPECT_EQ(files()->getWritablePath(), root + "/other/");
}

TEST_F(FileUtilsTest, DefaultWritableFolderIsPerUser) {
    // Dropping the instance also drops the folder the fixture had set, so the new one falls back
    // to its default.
    FileUtils::destroyInstance();
    const std::string path = FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(path.back(), '/');
    EXPECT_NE(path.find("MeviKarsolan/"), std::string::npos) << path;
}

TEST_F(FileUtilsTest, ReadsPackagedFilesByRelativeName) {
    writeAsset("internal/note.txt", "hello");
    EXPECT_TRUE(files()->isFileExist("internal/note.txt"));
    EXPECT_EQ(files()->getFileSize("internal/note.txt"), 5);
    EXPECT_EQ(files()->getStringFromFile("internal/note.txt"), "hello");
    EXPECT_EQ(files()->fullPathForFilename("internal/note.txt"), assets + "internal/note.txt");
}

TEST_F(FileUtilsTest, MissingFilesReadAsAbsent) {
    EXPECT_FALSE(files()->isFileExist("internal/none.txt"));
    // The size of -1 marks a missing file, which the empty string on the next line cannot tell
    // from a file with nothing in it.
    EXPECT_EQ(files()->getFileSize("internal/none.txt"), -1);
    EXPECT_EQ(files()->getStringFromFile("internal/none.txt"), "");
    // An empty name must not resolve to a folder's own path.
    EXPECT_EQ(files()->fullPathForFilename(""), "");
    // A folder is not a file.
    std::filesystem::create_directories(assets + "sfx");
    EXPECT_FALSE(files()->isFileExist("sfx"));
    EXPECT_TRUE(files()->isDirectoryExist("sfx"));
}

TEST_F(FileUtilsTest, WritesGoToTheWritableFolderAndReadBack) {
    ASSERT_TRUE(files()->writeStringToFile("{\"ads\":[]}", "internal/ZRVAds.json"));
    EXPECT_TRUE(std::filesystem::exists(writable + "internal/ZRVAds.json"));
    // Readable by relative name (after the asset root) and by full path.
    EXPECT_EQ(files()->getStringFromFile("internal/ZRVAds.json"), "{\"ads\":[]}");
    EXPECT_EQ(files()->getStringFromFile(writable + "internal/ZRVAds.json"), "{\"ads\":[]}");
    EXPECT_TRUE(files()->removeFile(writable + "internal/ZRVAds.json"));
    EXPECT_FALSE(files()->isFileExist("internal/ZRVAds.json"));
    // Removing a file that is already gone reports false, so the result says whether something was
    // removed.
    EXPECT_FALSE(files()->removeFile("internal/ZRVAds.json"));
}

TEST_F(FileUtilsTest, WriteReplacesWholeFileAndLeavesNoTemporaryFiles) {
    ASSERT_TRUE(files()->writeStringToFile(std::string(1000, 'a'), "ad.json"));
    // The second text is shorter on purpose: writing 5 bytes over 1000 without cutting the file
    // would leave 995 old ones behind it.
    ASSERT_TRUE(files()->writeStringToFile("short", "ad.json"));
    EXPECT_EQ(files()->getStringFromFile(writable + "ad.json"), "short");
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writable)) {
        (void)entry;
        ++entries;
    }
    // Only ad.json may be there; a temporary file left by either write would raise the count.
    EXPECT_EQ(entries, 1u);
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(files()->writeStringToFile("old", "location.json"));
    // A folder where the temporary file's folder should be makes the write fail.
    std::filesystem::create_directories(writable + "blocked");
    // Here a plain file stands where the target's folder would have to be, so nothing can be
    // created below it.
    writeFile(writable + "blocked.txt", "x");
    EXPECT_FALSE(files()->writeStringToFile("new", "blocked.txt/inner.json"));
    // Renaming over a folder fails; the folder stays and nothing else changes.
    EXPECT_FALSE(files()->writeStringToFile("new", "blocked"));
    EXPECT_TRUE(std::filesystem::is_directory(writable + "blocked"));
    EXPECT_EQ(files()->getStringFromFile(writable + "location.json"), "old");
    std::size_t temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writable)) {
        // Each match adds one. Only the top level of the writable folder is searched, which is
        // where a leftover for "blocked" would lie.
        temporaries += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    EXPECT_EQ(temporaries, 0u);
}

TEST_F(FileUtilsTest, NamesThatClimbOutAreRefused) {
    writeFile(root + "/secret.txt", "secret");
    // All three end at the secret file beside the two folders. In the second, one step up cancels
    // "internal" and the next leaves the base folder; the third passes through the writable folder
    // by name and leaves it again, so merely touching an allowed folder is not enough.
    const char* escaping[] = {"../secret.txt", "internal/../../secret.txt", "../writable/../secret.txt"};
    for (const char* name : escaping) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files()->isFileExist(name));
        EXPECT_EQ(files()->getStringFromFile(name), "");
        EXPECT_FALSE(files()->writeStringToFile("x", name));
        EXPECT_FALSE(files()->removeFile(name));
    }
    EXPECT_EQ(files()->getStringFromFile(root + "/secret.txt"), "") << "absolute path outside both folders";
    EXPECT_FALSE(files()->writeStringToFile("x", root + "/secret.txt"));
    EXPECT_TRUE(std::filesystem::exists(root + "/secret.txt"));
    // At least one log line for each of the three names; the count is a lower bound because every
    // name is tried by several calls.
    EXPECT_GE(testing_support::ResourceTest::logLinesWith("refused"), 3u);
}

TEST_F(FileUtilsTest, NamesThatStayInsideAfterDotsAreFine) {
    writeAsset("fonts/Dimbo.ttf", "font");
    // The step up cancels "sfx", so the name ends at fonts/Dimbo.ttf, inside the asset root.
    EXPECT_TRUE(files()->isFileExist("sfx/../fonts/Dimbo.ttf"));
    EXPECT_TRUE(files()->isFileExist("./fonts//Dimbo.ttf"));
    // The writable folder's own absolute paths, even with a doubled slash.
    ASSERT_TRUE(files()->writeStringToFile("bg", writable + "/SceneRead/BGScene.png"));
    EXPECT_TRUE(files()->isFileExist(writable + "SceneRead/BGScene.png"));
}

TEST_F(FileUtilsTest, PackagedFilesCannotBeWrittenOrRemoved) {
    writeAsset("sfx/touch.ogg", "ogg");
    EXPECT_FALSE(files()->writeStringToFile("x", assets + "sfx/touch.ogg"));
    EXPECT_FALSE(files()->removeFile(assets + "sfx/touch.ogg"));
    // Read back to show that the refused write and removal left the packaged file untouched.
    EXPECT_EQ(files()->getStringFromFile("sfx/touch.ogg"), "ogg");
}

// Symbolic links are followed before the check: what counts is where a path
// really lands, so a link inside a folder cannot lead a read, write or removal
// out of it.
class FileUtilsLinkTest : public FileUtilsTest {
protected:
    void SetUp() override {
        // Must come first, as the links below are built from the folder paths the base fixture
        // sets up.
        FileUtilsTest::SetUp();
        // Lies beside the asset and writable folders, so whatever appears or vanishes here got out
        // through a link.
        outside = root + "/outside/";
        writeFile(outside + "victim.txt", "keep");
        writeFile(outside + "secret.txt", "secret");
        link(outside, writable + "linked");
        link(outside, assets + "internal");
        link(outside + "victim.txt", writable + "victim-link.txt");
        link(outside + "secret.txt", assets + "fonts/secret.ttf");
        // The target does not exist, so a check that resolves only existing paths would have
        // nothing to compare.
        link(root + "/nowhere", writable + "dangling");
        // A link to itself can never be resolved; such a name has to be refused rather than
        // followed forever or reported by an exception.
        link(writable + "loop", writable + "loop");
    }
    static void link(const std::string& target, const std::string& at) {
        // A link cannot be made in a folder that is not there, so the parent is created first.
        std::filesystem::create_directories(std::filesystem::path(at).parent_path());
        std::filesystem::create_symlink(target, at);
    }
    std::string outside;
};

TEST_F(FileUtilsLinkTest, WritesThroughALinkOutOfTheWritableFolderAreRefused) {
    struct Case {
        const char* name;
        const char* landsOutsideAt;  // relative to the outside folder; empty: nothing to look for
    };
    // For "linked/sub/new.json" the check looks for "sub", because creating the parent folder
    // outside would already be an escape even if the file itself were never written.
    const Case cases[] = {
        {"linked/new.json", "new.json"},
        {"linked/sub/new.json", "sub"},
        {"victim-link.txt", ""},
        {"dangling/new.json", ""},
        {"loop/new.json", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty path is how a refused name is reported.
        EXPECT_EQ(files()->fullPathForWriting(c.name), "");
        EXPECT_FALSE(files()->writeStringToFile("x", c.name));
        EXPECT_FALSE(files()->writeStringToFile("x", writable + c.name)) << "as an absolute path";
        EXPECT_FALSE(files()->createDirectory(std::string(c.name) + "/folder"));
        // Without this guard an empty entry would test the outside folder itself, which exists,
        // and fail.
        if (c.landsOutsideAt[0] != '\0') {
            EXPECT_FALSE(std::filesystem::exists(outside + c.landsOutsideAt));
        }
    }
    // Creating folders through the dangling link would have brought its target into being.
    EXPECT_FALSE(std::filesystem::exists(root + "/nowhere"));
    EXPECT_EQ(files()->getStringFromFile(outside + "victim.txt"), "") << "outside both folders";
    // Read with a plain stream, since the class under test refuses this path, as the line above
    // shows.
    std::ifstream victim(outside + "victim.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
}

TEST_F(FileUtilsLinkTest, RemovalThroughALinkOutOfTheWritableFolderIsRefused) {
    EXPECT_FALSE(files()->removeFile("linked/victim.txt"));
    EXPECT_FALSE(files()->removeFile(writable + "linked/victim.txt"));
    // Refused although deleting the link alone would spare its target: the name is judged by where
    // it leads.
    EXPECT_FALSE(files()->removeFile("victim-link.txt"));
    EXPECT_TRUE(std::filesystem::exists(outside + "victim.txt"));
}

TEST_F(FileUtilsLinkTest, ReadsThroughALinkOutOfTheAssetFolderAreRefused) {
    // The first two leave through links in the asset folder. The third is found only in the
    // writable folder, so the second place a relative read looks is checked as well.
    const char* names[] = {"internal/secret.txt", "fonts/secret.ttf", "linked/secret.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files()->isFileExist(name));
        EXPECT_EQ(files()->getStringFromFile(name), "");
        EXPECT_EQ(files()->fullPathForFilename(assets + name), "");
    }
    // A link to a real folder does not count as a folder when it leads outside.
    EXPECT_FALSE(files()->isDirectoryExist("internal"));
    EXPECT_GE(logLinesWith("refused"), 3u);
}

TEST_F(FileUtilsLinkTest, LinksThatStayInsideTheirFoldersAreFine) {
    writeAsset("sfx/touch.ogg", "ogg");
    link(assets + "sfx", assets + "sounds");
    EXPECT_EQ(files()->getStringFromFile("sounds/touch.ogg"), "ogg");
    // The folders themselves may be reached through links.
    link(writable, root + "/writable-link");
    link(assets, root + "/assets-link");
    // The base folder has to be resolved like the names in it. Otherwise a file resolved to the
    // real writable folder would never match the link's path, and every write would be refused.
    files()->setWritablePath(root + "/writable-link");
    files()->setAssetRoot(root + "/assets-link");
    EXPECT_TRUE(files()->writeStringToFile("ad", "internal/ZRVAds.json"));
    // Written through the link and read by the real path, so both spellings reach the same file.
    EXPECT_EQ(files()->getStringFromFile(writable + "internal/ZRVAds.json"), "ad");
    EXPECT_EQ(files()->getStringFromFile("sfx/touch.ogg"), "ogg");
    EXPECT_TRUE(files()->removeFile("internal/ZRVAds.json"));
}

TEST_F(FileUtilsTest, PathsAreComparedByWholeFolderNames) {
    // A sibling whose name starts with the writable folder's is outside it.
    writeFile(root + "/writable-other/ad.json", "other");
    // As plain text this path begins with the writable folder's name, so comparing characters
    // without the closing slash would let it in; comparing whole folder names does not.
    EXPECT_FALSE(files()->writeStringToFile("x", root + "/writable-other/ad.json"));
    EXPECT_EQ(files()->getStringFromFile(root + "/writable-other/ad.json"), "");
    EXPECT_FALSE(files()->removeFile(root + "/writable-other/ad.json"));
    // The folder itself is no file of it.
    EXPECT_FALSE(files()->writeStringToFile("x", writable));
}

TEST_F(FileUtilsTest, NamesHoldingANulByteAreRefused) {
    // Cut at its NUL, the first name below would be exactly this file, so a shortened lookup would
    // find it and fail the test.
    writeAsset("internal/a", "asset");
    // The lengths are given because a string built from a literal alone stops at the first NUL: 10
    // characters, the NUL and 5 more make 16.
    const std::string names[] = {std::string("internal/a\0.json", 16), std::string("a\0/../../../x", 13),
                                 writable + std::string("ad\0", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        EXPECT_FALSE(files()->isFileExist(name));
        EXPECT_EQ(files()->getStringFromFile(name), "");
        EXPECT_FALSE(files()->writeStringToFile("x", name));
        EXPECT_FALSE(files()->removeFile(name));
        EXPECT_FALSE(files()->createDirectory(name));
    }
    EXPECT_EQ(files()->getStringFromFile("internal/a"), "asset");
    EXPECT_TRUE(std::filesystem::is_empty(writable)) << "nothing written under a shortened name";
    // The log shows the whole name, the NUL spelt out.
    EXPECT_GE(logLinesWith("internal/a\\0.json"), 1u);
}

TEST_F(FileUtilsTest, DataRoundTripsBinaryBytes) {
    // Zero bytes catch code that stops at a NUL, and 10 and 13 catch any translation of line ends.
    const std::vector<unsigned char> bytes{0, 1, 255, 0, 10, 13};
    ASSERT_TRUE(files()->writeDataToFile(bytes, "adicon0.png"));
    EXPECT_EQ(files()->getDataFromFile(writable + "adicon0.png"), bytes);
    EXPECT_EQ(files()->getFileSize(writable + "adicon0.png"), 6);
}

TEST_F(FileUtilsTest, CreateDirectoryInsideTheWritableFolder) {
    EXPECT_TRUE(files()->createDirectory("internal"));
    EXPECT_TRUE(std::filesystem::is_directory(writable + "internal"));
    EXPECT_FALSE(files()->createDirectory("../outside"));
    // A refused folder must not have been created on the way to the refusal.
    EXPECT_FALSE(std::filesystem::exists(root + "/outside"));
}

TEST_F(FileUtilsTest, WritersOnSeveralThreadsNeverMixTheirFiles) {
    // Downloads write from their own threads; each write lands whole.
    std::vector<std::string> texts;
    // Each text is one letter repeated 20000 times, so a file mixed from two writers, or cut
    // short, equals none of the four.
    for (char c : std::string("abcd")) texts.push_back(std::string(20000, c));
    std::vector<std::thread> writers;
    for (const std::string& text : texts) {
        // The reference stays valid because the list is complete before the first thread starts
        // and outlives them all through the joins below.
        writers.emplace_back([this, &text] {
            for (int i = 0; i < 30; ++i) EXPECT_TRUE(files()->writeStringToFile(text, "internal/ZRVAds.json"));
        });
    }
    for (std::thread& writer : writers) writer.join();
    const std::string result = files()->getStringFromFile(writable + "internal/ZRVAds.json");
    // Which thread writes last is left open, so any one of the four texts is right as long as it
    // is whole.
    EXPECT_NE(std::find(texts.begin(), texts.end(), result), texts.end()) << "a mixed or cut file";
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writable + "internal")) {
        (void)entry;
        ++entries;
    }
    // After 120 writes to one name only the file itself remains, with no writer's temporary file
    // beside it.
    EXPECT_EQ(entries, 1u);
}

}  // namespace
