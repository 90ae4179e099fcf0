/*
 * Serves a folder over HTTP on the loopback address and makes chosen paths misbehave on request.
 * start() binds the port and leaves the accept loop to listener_; pool threads then run the GET
 * handler, which counts the request, looks up its fault and acts on it or sends a file. Handlers
 * and test threads share the faults, counters and stop flag under mutex_, and two condition
 * variables wake the waiting handlers. refusingUrl() stands apart, with a socket of its own.
 */
#include "host/test_server/loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace host {

namespace {

// A hanging answer gives up by itself after this long, so a forgotten
// server never keeps a test program alive.
constexpr std::chrono::seconds kLongestHang{30};
constexpr std::chrono::milliseconds kLate{200};
// A held, hanging or endless answer occupies its thread throughout, so this also bounds how many
// can be pending at once.
constexpr std::size_t kThreads = 64;

// The match is case-sensitive: "a.PNG" goes out as application/octet-stream. The type also decides
// whether the handler replaces "{{base}}" in the body.
std::string contentTypeFor(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".html" || extension == ".htm") return "text/html; charset=utf-8";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string folder) : folder_(std::move(folder)) {}

// stop() joins listener_ first, because destroying a thread that is still joinable ends the
// program.
LoopbackServer::~LoopbackServer() {
    stop();
    if (refusingSocket_ >= 0) ::close(refusingSocket_);
}

std::string LoopbackServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

bool LoopbackServer::isRunning() const { return server_ && server_->is_running(); }

void LoopbackServer::setFault(const std::string& path, Fault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_[path] = fault;
}

void LoopbackServer::clearFaults() {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// An exact entry wins even when it is None: with Hang on the empty path and None on "/ad", "/ad"
// is served and other paths hang.
LoopbackServer::Fault LoopbackServer::faultFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = faults_.find(path);
    if (it == faults_.end()) it = faults_.find(std::string());
    return it == faults_.end() ? Fault::None : it->second;
}

std::string LoopbackServer::fileFor(const std::string& requestPath) const {
    std::error_code ec;
    const fs::path root = fs::canonical(folder_, ec);
    // System calls end a name at a NUL, so the path checked here and the one opened could differ.
    if (ec || requestPath.find('\0') != std::string::npos) return std::string();
    // Joining an absolute path would discard root, hence relative_path(). The weak form also
    // accepts a path that does not exist.
    fs::path candidate = fs::weakly_canonical(root / fs::path(requestPath).relative_path(), ec);
    if (ec) return std::string();
    // Symbolic links and ".." are resolved first, so this catches every way out.
    const std::string rootText = root.string() + "/";
    const std::string text = candidate.string();
    // The slash ending rootText matters: with root "/srv/www", the sibling "/srv/www2/a" would
    // pass a bare prefix test. The root itself has no such slash, so it is compared separately.
    if (text != root.string() && text.compare(0, rootText.size(), rootText) != 0) return std::string();
    if (fs::is_directory(candidate, ec)) {
        for (const char* index : {"index.html", "index.json"}) {
            if (fs::is_regular_file(candidate / index, ec)) return (candidate / index).string();
        }
        return std::string();
    }
    return fs::is_regular_file(candidate, ec) ? text : std::string();
}

bool LoopbackServer::start(int port, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) {
        error = "no folder at \"" + folder_ + "\"";
        return false;
    }
    if (server_) {
        error = "the server runs already";
        return false;
    }
    {
        // Clears the flag left by an earlier stop(); otherwise held and late answers would end
        // with 503 at once.
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    // Headers and body go out in separate writes; without this a reused
    // connection waits for the client's delayed acknowledgement each time.
    // An idle kept-alive connection holds a thread; enough of them for a
    // catalogue's worth of pictures at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One second idle frees the thread that a kept-alive connection holds.
    server_->set_keep_alive_timeout(1);
    // The callback below fills this in while the port is being bound, before start() returns, so
    // capturing a local by reference works.
    int listening = -1;
    server_->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        listening = socket;
    });
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++requests_;
        }
        const Fault fault = faultFor(request.path);
        if (fault == Fault::Hold) {
            std::unique_lock<std::mutex> lock(mutex_);
            // Waiting for the counter to change, not for the fault to clear, lets this answer go
            // even if the test sets Hold again before the thread wakes. If it was 3 on entry,
            // release() makes it 4 and the file is served below.
            const std::uint64_t release = releases_;
            ++held_;
            heldChanged_.notify_all();
            const bool released = heldChanged_.wait_for(lock, kLongestHang, [&] { return stopped_ || releases_ != release; });
            --held_;
            if (stopped_ || !released) {
                response.status = 503;
                return;
            }
        }
        if (fault == Fault::Endless) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](std::size_t, httplib::DataSink& sink) {
                                                      static const std::string chunk(64 * 1024, '\0');
                                                      // Checked before each chunk, since a client that
                                                      // keeps reading would otherwise keep this thread
                                                      // busy and block stop().
                                                      if (isStopped()) return false;
                                                      return sink.write(chunk.data(), chunk.size());
                                                  });
            return;
        }
        if (fault == Fault::Hang || fault == Fault::Late) {
            std::unique_lock<std::mutex> lock(mutex_);
            const std::chrono::milliseconds wait = fault == Fault::Hang ? kLongestHang : kLate;
            // Late normally times out here and goes on to serve the file; Hang ends in 503 either
            // way.
            const bool stopped = stopping_.wait_for(lock, wait, [this] { return stopped_; });
            if (stopped || fault == Fault::Hang) {
                response.status = 503;
                return;
            }
        }
        const std::string file = fault == Fault::NotFound ? std::string() : fileFor(request.path);
        std::string body;
        if (file.empty() || !readFile(file, body)) {
            response.status = 404;
            response.set_content("not found\n", "text/plain");
            return;
        }
        // Pictures and unknown types are sent byte for byte.
        if (contentTypeFor(file).rfind("image/", 0) != 0 && contentTypeFor(file) != "application/octet-stream") {
            const std::string marker = "{{base}}";
            for (std::size_t at = body.find(marker); at != std::string::npos; at = body.find(marker, at)) {
                body.replace(at, marker.size(), baseUrl());
                // Continues after the inserted address. On port 8080 the 8-character marker
                // becomes 21 characters, so the body grows by 13.
                at += baseUrl().size();
            }
        }
        if (fault == Fault::CutShort) {
            // At least 2 is announced, so even an empty or one-byte body falls short: 10 bytes
            // announce 10 and send 5, 1 byte announces 2 and sends none.
            const std::size_t whole = std::max<std::size_t>(body.size(), 2);
            response.set_content_provider(whole, contentTypeFor(file),
                                          [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size() / 2);
                                              return false;  // closes the connection mid-body
                                          });
            return;
        }
        response.set_content(body, contentTypeFor(file));
    });

    const int bound = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                                : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        server_.reset();
        return false;
    }
    // Set before the listener thread exists, because handlers read it through baseUrl() without
    // the lock.
    port_ = bound;
    // The library listens with a backlog of 5; a catalogue's pictures at once
    // would overflow it and wait a second for the connection to be retried.
    if (listening >= 0) ::listen(listening, SOMAXCONN);
    listener_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // stop() before the accept loop runs would leave it running for good.
    while (!server_->is_running()) std::this_thread::yield();
    return true;
}

void LoopbackServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++releases_;
        // Entries become None instead of being erased, so a released path still overrides a fault
        // on the empty path.
        for (auto& fault : faults_) {
            if (fault.second == Fault::Hold) fault.second = Fault::None;
        }
    }
    heldChanged_.notify_all();
}

bool LoopbackServer::awaitHeld(std::size_t count, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return heldChanged_.wait_for(lock, limit, [&] { return held_ >= count; });
}

bool LoopbackServer::isStopped() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopped_;
}

// The flag and both wake-ups come before the library's stop, because the join waits for handlers
// to finish. The server is destroyed only after the join, as the listener thread uses a raw
// pointer to it. Without a running server this does nothing.
void LoopbackServer::stop() {
    if (!server_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    heldChanged_.notify_all();
    server_->stop();
    if (listener_.joinable()) listener_.join();
    server_.reset();
}

// The first call binds a port picked by the system and never listens on it; later calls return the
// same address.
std::string LoopbackServer::refusingUrl() {
    if (refusingSocket_ < 0) {
        refusingSocket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof address;
        if (refusingSocket_ < 0 || ::bind(refusingSocket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(refusingSocket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            if (refusingSocket_ >= 0) ::close(refusingSocket_);
            refusingSocket_ = -1;
            return "http://127.0.0.1:1";  // a privileged port nobody serves here
        }
        refusingPort_ = ntohs(address.sin_port);
    }
    return "http://127.0.0.1:" + std::to_string(refusingPort_);
}

}  // namespace host

#if defined(__SANITIZE_THREAD__)
// The Debian build of cpp-httplib is not instrumented, so ThreadSanitizer
// cannot see its own synchronisation (its static locals, its buffers handed
// between pool threads) and reports races inside it that are not there.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n"
           "race:libcpp-httplib.so\n";
}
#endif
