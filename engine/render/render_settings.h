// What a scene asks of the renderer besides its objects: the sky and the
// fog. Components set them (the stage loader picks them by stage number);
// a renderer reads them every frame.
#pragma once

#include <string>

#include "engine/math/math.h"

namespace engine {

struct RenderSettings {
    std::string skybox;           // name of a sky definition, "" for the default sky
    bool fog = false;
    Colour fogColour{0.5f, 0.5f, 0.5f, 1.0f};
};

}  // namespace engine
