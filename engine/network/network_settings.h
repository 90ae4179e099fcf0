// Settings of the network services. Each transfer takes the values in force
// when it starts; changing them later does not touch running transfers.
#pragma once

#include <cstddef>

namespace engine {

struct NetworkSettings {
    // Real milliseconds.
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    // Bytes of one reply body; a larger reply fails as TooLarge.
    std::size_t maxReplyBytes = 16u * 1024u * 1024u;
    // Virtual seconds between a transfer's start and the frame that hands
    // over its outcome; 0 means the next frame.
    double latency = 0.0;
    // Off: the clock is virtual, and a frame whose due transfer has not
    // finished in real time waits for it (runs are repeatable). On (a real
    // window): outcomes are handed over at the first frame after they come.
    bool realTimeClock = false;
    // On: no connection is made; every transfer fails as Offline.
    bool offline = false;
};

}  // namespace engine
