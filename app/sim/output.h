// pawdo-sim's output: one JSON object a line on stdout.
#pragma once

#include <nlohmann/json.hpp>

namespace sim {

inline void emit(const nlohmann::ordered_json& event) {
    std::printf("%s\n", event.dump().c_str());
    std::fflush(stdout);
}

}  // namespace sim
