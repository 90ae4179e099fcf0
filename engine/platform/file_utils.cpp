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

bool isInsideFolder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0;
}

// The name joined to the folder and normalised; empty when the result leaves it.
std::string joinInside(const std::string& folder, const std::string& name) {
    const std::string joined = (fs::path(folder) / fs::path(name)).lexically_normal().string();
    return isInsideFolder(joined, folder) ? joined : std::string();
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
    log("FileUtils: refused \"%s\": it leaves the asset and writable folders", name.c_str());
}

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
    const fs::path p(name);
    if (p.is_absolute()) {
        const std::string path = p.lexically_normal().string();
        if (isInsideFolder(path, assetRoot_) || isInsideFolder(path, writablePath_)) return path;
        logRefused(name);
        return std::string();
    }
    const std::string asset = joinInside(assetRoot_, name);
    if (asset.empty()) {
        logRefused(name);
        return std::string();
    }
    std::error_code ec;
    if (fs::exists(asset, ec)) return asset;
    const std::string written = joinInside(writablePath_, name);
    if (!written.empty() && fs::exists(written, ec)) return written;
    return asset;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    const std::string path = resolveForReading(name);
    return isRegularFile(path) ? path : std::string();
}

std::string FileUtils::fullPathForWriting(const std::string& name) const {
    if (name.empty()) return std::string();
    const fs::path p(name);
    std::string path;
    if (p.is_absolute()) {
        path = p.lexically_normal().string();
        if (!isInsideFolder(path, writablePath_)) path.clear();
    } else {
        path = joinInside(writablePath_, name);
    }
    if (path.empty()) log("FileUtils: refused to write \"%s\": it leaves the writable folder", name.c_str());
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
        log("FileUtils: cannot make the folder of \"%s\": %s", target.c_str(), ec.message().c_str());
        return false;
    }

    static std::atomic<unsigned> counter{0};
    const std::string temp =
        target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("FileUtils: cannot write \"%s\": %s", target.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        log("FileUtils: cannot write \"%s\": %s", target.c_str(), std::strerror(writeError));
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temp.c_str());
        log("FileUtils: cannot replace \"%s\": %s", target.c_str(), std::strerror(renameError));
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
