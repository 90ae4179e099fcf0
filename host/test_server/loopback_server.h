// LoopbackServer: a small HTTP server on 127.0.0.1 for the tests and the
// player (`--serve DIR`), so the app can be run against a local catalogue,
// ad reply and pictures.
//
// It serves the files of one folder: the request path (without its query) is
// a path below the folder; a folder answers with its "index.html" or
// "index.json". A path that leaves the folder, or names nothing, answers 404.
// A path can be told to misbehave instead: answer 404, hang (answer nothing
// until the server stops, so a client's timeout ends it), cut the body short
// (announce the whole length, send half, close), or answer late (after a
// fifth of a second), hold its answer until the test releases it (`release`),
// or answer with an endless body (`Endless`: zeros without a length, until
// the client stops reading). `refusingUrl` gives an address whose connections are
// refused. In ".json", ".html" and ".txt" files the text "{{base}}" is served
// as the server's own base address, so a fixture reply can point at pictures
// on the same server whatever its port.
//
// Threads: the server answers on its own threads. Faults and counts may be
// set and read from any thread; start and stop belong to one thread. `stop`
// (and the destructor) ends hanging and late answers first.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host {

class LoopbackServer {
public:
    enum class Fault { None, NotFound, Hang, CutShort, Late, Hold, Endless };

    explicit LoopbackServer(std::string folder);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Listens on 127.0.0.1 at `port` (0: any free port). False (with a
    // reason in `error`) when the folder is missing or the port is taken.
    bool start(int port, std::string& error);
    void stop();
    bool isRunning() const;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT", no trailing "/".
    std::string baseUrl() const;

    // The fault for an exact request path ("/ad"); the empty path stands for
    // every path without a fault of its own.
    void setFault(const std::string& path, Fault fault);
    void clearFaults();

    // Requests received so far, served or not.
    std::size_t requestCount() const;

    // Lets every held answer go out (and later requests of a held path go
    // out at once, until the fault is set again).
    void release();
    // Waits until `count` requests are held, at most `limit`; true when they are.
    bool awaitHeld(std::size_t count, std::chrono::milliseconds limit);

    // An address on this machine where nothing listens: a port bound but not
    // listening, kept while the server lives, so a connection is refused.
    std::string refusingUrl();

private:
    Fault faultFor(const std::string& path) const;
    bool isStopped() const;
    // Full path of the file a request path names; empty when none.
    std::string fileFor(const std::string& requestPath) const;

    std::string folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
    int port_ = 0;
    int refusingSocket_ = -1;
    int refusingPort_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    std::condition_variable heldChanged_;
    bool stopped_ = false;
    std::map<std::string, Fault> faults_;
    std::size_t requests_ = 0;
    std::size_t held_ = 0;
    std::uint64_t releases_ = 0;
};

}  // namespace host
