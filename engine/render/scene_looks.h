// The world's looks: the render settings the loaded scene asked for (sky,
// palette, fog) and the model registry meshes name. The game fills the
// registry as it makes the world and components set the settings; a
// renderer reads both every frame. Installed like the other core systems,
// so the world itself knows nothing of rendering.
#pragma once

#include "engine/render/models.h"
#include "engine/render/render.h"
#include "engine/world/engine_system.h"

namespace engine {

class World;

class SceneLooks : public EngineSystem {
public:
    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }
    ModelRegistry& models() { return models_; }
    const ModelRegistry& models() const { return models_; }

    // The sky, light and fog belong to the scene that set them: the next
    // one starts from the defaults and sets its own.
    void beforeSceneUnload(World&) override { settings_ = RenderSettings{}; }

private:
    RenderSettings settings_;
    ModelRegistry models_;
};

// Adds the looks to the world (its core system `looks`).
SceneLooks& installSceneLooks(World& world);

// The world's looks, for callers that cannot work without them (stops with
// the system's name when they were not installed).
SceneLooks& sceneLooks(World& world);
const SceneLooks& sceneLooks(const World& world);

}  // namespace engine
