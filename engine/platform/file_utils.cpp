#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::unique_ptr<FileUtils> g_instance;

const char* const kAppFolderName = "MeviKarsolan/";

// Absolute, lexically normal, ending in "/".
std::string normalizeFolder(const std::string& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(folder.empty() ? "." : folder), ec);
    if (ec) p = fs::path(folder);
    std::string text = p.lexically_normal().string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

// Where a path really lands: links and dots resolved in the part that exists,
// the part still to be made (a new file, new folders) appended as written.
// Empty when that cannot be known: a link to nowhere, a loop, no permission.
fs::path realLocation(const fs::path& absolute) {
    fs::path existing = absolute.lexically_normal();
    fs::path rest;
    for (;;) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(existing, ec);
        if (status.type() != fs::file_type::not_found) {
            if (ec || status.type() == fs::file_type::none) return fs::path();
            break;
        }
        if (!existing.has_relative_path()) return fs::path();
        rest = rest.empty() ? existing.filename() : existing.filename() / rest;
        existing = existing.parent_path();
    }
    std::error_code ec;
    fs::path real = fs::canonical(existing, ec);
    if (ec) return fs::path();
    return rest.empty() ? real : real / rest;
}

// True when the path's components start with all of the folder's and go on.
bool isInsideFolder(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (const fs::path& part : folder) {
        if (part.empty()) break;  // the folder's trailing "/"
        if (p == path.end() || *p != part) return false;
        ++p;
    }
    return p != path.end() && !p->empty();
}

// True when the path, wherever its links lead, lies inside the folder (wherever its own lead).
bool landsInside(const std::string& path, const std::string& folder) {
    const fs::path real = realLocation(path);
    const fs::path realFolder = realLocation(folder);
    return !real.empty() && !realFolder.empty() && isInsideFolder(real, realFolder);
}

// The name joined to the folder and normalised; empty when the result leaves it.
std::string joinInside(const std::string& folder, const std::string& name) {
    const std::string joined = (fs::path(folder) / fs::path(name)).lexically_normal().string();
    return isInsideFolder(joined, folder) ? joined : std::string();
}

// The name as a log line can show it whole.
std::string printable(const std::string& name) {
    std::string text;
    for (char c : name) {
        if (c == '\0') {
            text += "\\0";
        } else {
            text += c;
        }
    }
    return text;
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return normalizeFolder(std::string(dataHome) + "/" + kAppFolderName);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return normalizeFolder(std::string(home) + "/.local/share/" + kAppFolderName);
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    return normalizeFolder((temp / kAppFolderName).string());
}

std::string defaultAssetRoot() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) cwd = "/";
    return normalizeFolder((cwd / "assets").string());
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

void logRefused(const std::string& name) {
    log("FileUtils: refused \"%s\": it leaves the asset and writable folders", printable(name).c_str());
}

// The system's calls end a name at its first NUL, so such a name would not be the one checked.
bool holdsNul(const std::string& name) { return name.find('\0') != std::string::npos; }

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!g_instance) g_instance.reset(new FileUtils());
    return g_instance.get();
}

void FileUtils::destroyInstance() { g_instance.reset(); }

FileUtils::FileUtils() : assetRoot_(defaultAssetRoot()), writablePath_(defaultWritablePath()) {}

void FileUtils::setAssetRoot(const std::string& folder) { assetRoot_ = normalizeFolder(folder); }

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = normalizeFolder(folder); }

std::string FileUtils::resolveForReading(const std::string& name) const {
    if (name.empty()) return std::string();
    auto readable = [this](const std::string& path) {
        return landsInside(path, assetRoot_) || landsInside(path, writablePath_);
    };
    if (holdsNul(name)) {
        log("FileUtils: refused \"%s\": a name holds no NUL byte", printable(name).c_str());
        return std::string();
    }
    const fs::path p(name);
    if (p.is_absolute()) {
        const std::string path = p.lexically_normal().string();
        if (readable(path)) return path;
        logRefused(name);
        return std::string();
    }
    const std::string asset = joinInside(assetRoot_, name);
    if (asset.empty()) {
        logRefused(name);
        return std::string();
    }
    // A link that leads out refuses the name; it does not fall through to the writable folder.
    std::error_code ec;
    std::string found = asset;
    if (!fs::exists(fs::symlink_status(asset, ec))) {
        const std::string written = joinInside(writablePath_, name);
        if (!written.empty() && fs::exists(fs::symlink_status(written, ec))) found = written;
    }
    if (readable(found)) return found;
    logRefused(name);
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    const std::string path = resolveForReading(name);
    return isRegularFile(path) ? path : std::string();
}

std::string FileUtils::fullPathForWriting(const std::string& name) const {
    if (name.empty()) return std::string();
    const fs::path p(name);
    std::string path;
    if (holdsNul(name)) {
        // Refused below.
    } else if (p.is_absolute()) {
        path = p.lexically_normal().string();
    } else {
        path = joinInside(writablePath_, name);
    }
    if (!path.empty() && !landsInside(path, writablePath_)) path.clear();
    if (path.empty()) {
        log("FileUtils: refused to write \"%s\": it leaves the writable folder", printable(name).c_str());
    }
    return path;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::isDirectoryExist(const std::string& name) const {
    const std::string path = resolveForReading(name);
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

long long FileUtils::getFileSize(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return -1;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("FileUtils: cannot read \"%s\"", path.c_str());
        return std::string();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string text = getStringFromFile(name);
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& name) {
    return writeBytes(text.data(), text.size(), name);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& name) {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), name);
}

bool FileUtils::writeBytes(const char* data, std::size_t size, const std::string& name) {
    const std::string target = fullPathForWriting(name);
    if (target.empty()) return false;
    const fs::path folder = fs::path(target).parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        logWarning("FileUtils: cannot make the folder of \"%s\": %s", target.c_str(), ec.message().c_str());
        return false;
    }

    static std::atomic<unsigned> counter{0};
    const std::string temp =
        target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        logWarning("FileUtils: cannot write \"%s\": %s", target.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        logWarning("FileUtils: cannot write \"%s\": %s", target.c_str(), std::strerror(writeError));
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temp.c_str());
        logWarning("FileUtils: cannot replace \"%s\": %s", target.c_str(), std::strerror(renameError));
        return false;
    }
    syncFolder(folder.string());
    return true;
}

bool FileUtils::removeFile(const std::string& name) {
    const std::string path = fullPathForWriting(name);
    if (!isRegularFile(path)) return false;
    std::error_code ec;
    const bool removed = fs::remove(path, ec);
    if (ec) log("FileUtils: cannot remove \"%s\": %s", path.c_str(), ec.message().c_str());
    return removed && !ec;
}

bool FileUtils::createDirectory(const std::string& name) {
    const std::string path = fullPathForWriting(name);
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        log("FileUtils: cannot make the folder \"%s\": %s", path.c_str(), ec.message().c_str());
        return false;
    }
    return fs::is_directory(path, ec);
}

}  // namespace engine
