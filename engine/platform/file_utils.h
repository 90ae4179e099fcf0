// Where the app's files live.
//
// Packaged files ("tpack/", "internal/", "native_data/", "sfx/", "fonts/") are
// read from the asset root; files the app writes go to the writable folder.
// Both folder paths end in "/".
//
// The rule that matters: a path built from a name never leaves its folder.
// A relative name is resolved under the asset root, then under the writable
// folder (reads) or under the writable folder only (writes); a name that
// climbs out ("../x", "a/../../x") is refused with a log line. An absolute
// path is accepted for reading when it lies inside either folder and for
// writing only inside the writable folder. "Inside" is decided on where the
// path really lands, symbolic links followed (for a file still to be made:
// its nearest existing folder), folder name by folder name, so a link in a
// folder cannot lead out of it. A name holding a NUL byte is refused: the
// system would act on a shorter name than the one checked.
//
// Writes are atomic: the data goes to a temporary file beside the target,
// which is flushed to disk and then renamed over it, so a crash leaves either
// the old file or the new one, never half of one.
//
// The folders are set at start-up, before other threads run; after that the
// file operations may be used from any thread (downloads write from theirs).
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance; the next getInstance starts from the defaults.
    static void destroyInstance();

    // Defaults: "<working folder>/assets/" and a per-user data folder
    // ($XDG_DATA_HOME or ~/.local/share, then "MeviKarsolan/").
    void setAssetRoot(const std::string& folder);
    const std::string& getAssetRoot() const { return assetRoot_; }
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return writablePath_; }

    // Full path of an existing file for reading; empty when the file is
    // missing or the name is refused.
    std::string fullPathForFilename(const std::string& name) const;
    // Full path a write of this name goes to; empty when refused.
    std::string fullPathForWriting(const std::string& name) const;

    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;
    // Size in bytes; -1 when the file is missing.
    long long getFileSize(const std::string& name) const;
    // Whole file; empty when missing or unreadable (logged).
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

    // Atomic write under the writable folder; missing parent folders are
    // made. False (logged) when the name is refused or the disk says no.
    bool writeStringToFile(const std::string& text, const std::string& name);
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& name);
    // Removes a file of the writable folder; false when there was none.
    bool removeFile(const std::string& name);
    bool createDirectory(const std::string& name);

private:
    FileUtils();
    bool writeBytes(const char* data, std::size_t size, const std::string& name);
    // Normalised absolute path of a name for reading, existing or not; empty when refused.
    std::string resolveForReading(const std::string& name) const;

    std::string assetRoot_;
    std::string writablePath_;
};

}  // namespace engine
