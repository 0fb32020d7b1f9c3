#include "engine/services/analytics/upload_address.h"

namespace engine {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The host of "scheme://host[:port][/path]", or "" when there is userinfo.
std::string_view hostOf(std::string_view rest) {
    const std::size_t end = rest.find_first_of(":/?#");
    const std::string_view host = rest.substr(0, end);
    return host.find('@') == std::string_view::npos ? host : std::string_view{};
}

}  // namespace

std::string uploadAddressProblem(std::string_view url) {
    if (url.empty()) return "the address is empty";
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return "the address holds a space or control character";
    if (url.find('@') != std::string_view::npos) return "the address holds a user name (\"@\")";
    if (startsWith(url, "https://")) {
        if (hostOf(url.substr(8)).empty()) return "the address names no host";
        return {};
    }
    if (startsWith(url, "http://")) {
        const std::string_view host = hostOf(url.substr(7));
        if (host == "127.0.0.1" || host == "localhost") return {};
        return "only https:// addresses are taken (plain http:// only to 127.0.0.1 or localhost)";
    }
    return "only https:// addresses are taken";
}

}  // namespace engine
