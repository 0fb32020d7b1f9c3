// The desktop's HTTP client for the analytics upload: libcurl, POSTing JSON
// lines. It follows no redirects and speaks https, or http to this machine
// only (the address was checked before; curl is told the same).
#pragma once

#include "engine/services/analytics/http_poster.h"

namespace desktop {

class CurlPoster final : public engine::HttpPoster {
public:
    engine::PostResult post(const std::string& url, const std::string& body, const std::atomic<bool>& stop) override;
};

}  // namespace desktop
