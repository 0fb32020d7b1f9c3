// Where analytics lines are uploaded to, when they are: the address the
// player or developer configured, checked. Only https:// addresses are
// taken, and plain http:// to this machine (127.0.0.1 or localhost) for
// tests and a collector of one's own. The world holds an UploadTarget as a
// service while an upload runs, so the privacy page can say where lines go.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct UploadTarget {
    std::string url;
};

// "" when `url` may be uploaded to; else what is wrong with it.
std::string uploadAddressProblem(std::string_view url);

}  // namespace engine
