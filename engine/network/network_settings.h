// Settings of the network services. Each transfer takes the values in force
// when it starts; changing them later does not touch running transfers.
#pragma once

#include <cstddef>

namespace engine {

// What a reply is for; each kind has a size limit of its own.
enum class ReplyKind {
    Picture,    // an advertiser icon or a promotion picture
    Catalogue,  // the cross-promotion catalogue
    AdReply,    // an ad server's reply, the geo lookup, an impression's answer
    WebPage,    // a page for the web view
};

// Bytes of one reply body by kind; a larger reply fails as TooLarge. File
// downloads go to disk as they arrive, so only the other replies are held in
// memory, each within its kind's limit.
struct ReplyLimits {
    std::size_t picture = 4u * 1024u * 1024u;
    std::size_t catalogue = 4u * 1024u * 1024u;
    std::size_t adReply = 256u * 1024u;
    std::size_t webPage = 2u * 1024u * 1024u;

    std::size_t of(ReplyKind kind) const {
        switch (kind) {
            case ReplyKind::Picture: return picture;
            case ReplyKind::Catalogue: return catalogue;
            case ReplyKind::AdReply: return adReply;
            case ReplyKind::WebPage: return webPage;
        }
        return adReply;
    }
};

struct NetworkSettings {
    // Real milliseconds.
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    ReplyLimits replyLimits;
    // Replies held in memory at once (all kinds together); a transfer that
    // would pass it waits until others have been handed over or cancelled.
    std::size_t maxBufferedTransfers = 8;
    // Virtual seconds between a transfer's start and the frame that hands
    // over its outcome; 0 means the next frame.
    double latency = 0.0;
    // Off: the clock is virtual, and a frame whose due transfer has not
    // finished in real time waits for it, at most its timeouts (runs are
    // repeatable). On (a phone, a real window): outcomes are handed over at
    // the first frame after they come, and no frame waits for the network.
    // The phone's load entry turns it on.
    bool realTimeClock = false;
    // On: no connection is made; every transfer fails as Offline.
    bool offline = false;
};

}  // namespace engine
