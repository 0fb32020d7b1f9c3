// Sends one request body to an address: the platform's HTTP client behind
// the analytics upload (libcurl on the desktop). Called on the upload's
// worker thread only.
#pragma once

#include <atomic>
#include <string>

namespace engine {

struct PostResult {
    bool acknowledged = false;  // the collector answered 2xx: it has the lines
    std::string problem;        // else what went wrong, for the log
};

class HttpPoster {
public:
    virtual ~HttpPoster() = default;
    // POSTs `body` (JSON lines) to `url`. Gives up soon after `stop` is set.
    virtual PostResult post(const std::string& url, const std::string& body, const std::atomic<bool>& stop) = 0;
};

}  // namespace engine
