// What a renderer reads of a world to draw one frame, gathered in one
// place: every object (for the camera and the meshes), the canvases in
// draw order, the looks (render settings and models), the particles, the
// clock, the fade, the device language and what the platform stand-ins
// show. A backend draws from this and needs nothing of the world's face.
#pragma once

#include <optional>
#include <vector>

#include "engine/device/debug_log.h"
#include "engine/device/device.h"
#include "engine/services/ads/ad_simulator.h"

namespace engine {

class ParticlePool;
class SceneLooks;
class SceneObject;
class UiCanvas;
class World;

struct FrameSource {
    // Every object in creation order, hidden ones and ones being destroyed
    // included: a renderer skips what is not shown.
    const std::vector<SceneObject*>& objects;
    std::vector<UiCanvas*> canvases;  // the shown canvases, back to front
    const SceneLooks& looks;
    const ParticlePool* particles;  // none when the world has no particle system
    double seconds;                 // the scaled clock, for models that move by themselves
    float frameSeconds;             // this frame's scaled time
    DebugLog& log;                  // where a renderer says once what it cannot draw
    Language language;              // the stand-ins' words and face
    float fadeOpacity;              // the scene fade's cover, 0 when none
    std::optional<ShownAdvert> advert;  // the advert simulator's advert on screen
    bool reviewDialogShown;
};

// The world's frame as it stands between ticks (the looks must be installed).
FrameSource frameSourceOf(World& world);

}  // namespace engine
