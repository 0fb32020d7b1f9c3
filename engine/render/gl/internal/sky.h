// The skies: gradient skyboxes by name ("sky1" warm forest, "sky2" pale
// mountain, "sky3" red hill; any other name, "" included, the bright
// default sky of the menus), each with the sun light and ambient that go
// with it. The shader draws the gradient; skyColour is its CPU twin, which
// checks of a drawn frame use.
#pragma once

#include "engine/internal_only.h"

#include <string_view>

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"
#include "engine/render/render.h"

namespace engine {

struct SkyLook {
    Vec3 zenith;
    Vec3 horizon;
    Vec3 below;            // under the horizon (fog replaces it when on)
    Vec3 sunColour;        // the directional light
    Vec3 skyAmbient;       // light from above
    Vec3 groundAmbient;    // light bounced from below
    Vec3 lightDirection;   // where the light travels, normalised
};

SkyLook skyLookFor(std::string_view skybox);

// The sky's bands (frame_facts.h) after the scene's fog.
SkyBands skyBands(const SkyLook& look, const RenderSettings& settings);

}  // namespace engine
