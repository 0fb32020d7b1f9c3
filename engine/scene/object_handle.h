// A handle to a scene object: a slot index and the generation the slot had
// when the object was made. A destroyed object's handle reads as none, so
// references held across frames never dangle.
#pragma once

#include <cstdint>

namespace engine {

struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation

    bool isNone() const { return generation == 0; }
    friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

}  // namespace engine
