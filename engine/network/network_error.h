// How a transfer of the network services can end, in words the trace and
// the handlers share. Every failure has one of these; the message beside it
// is for people (it may name ports and timings, so it stays out of the trace).
#pragma once

#include <string>

namespace engine {

enum class NetworkError {
    None,
    Offline,         // the network is switched off (the player's default)
    BadAddress,      // not an http or https address (an empty server base, say)
    BadTarget,       // the storage path leaves the writable folder
    ConnectFailed,   // refused, unreachable, or the host name is unknown
    Timeout,         // the connect or total timeout passed
    HttpStatus,      // the server answered, but not with 2xx
    Truncated,       // the connection closed before the whole body came
    TooLarge,        // the reply passed the size limit
    WriteFailed,     // the downloaded file could not be stored
    TransferFailed,  // anything else (TLS, protocol)
};

// "offline", "address", "target", "connect", "timeout", "http_error", "truncated",
// "too_large", "write", "transfer"; "none" for success.
const char* networkErrorName(NetworkError error);

struct TransferFailure {
    NetworkError error = NetworkError::None;
    long httpStatus = 0;  // 0 when no answer came
    std::string message;
};

}  // namespace engine
