// An engine part that runs beside the components (physics, animators, the
// sound mixer, the advert simulator, a renderer). The world calls these
// hooks at fixed points of its tick; each system keeps its own state.
#pragma once

namespace engine {

class World;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Every tick, also while the game is covered (an advert's own clock).
    virtual void advanceUnscaled(World&, float /*unscaledSeconds*/) {}
    // After the components' physics step: simulation, trigger and collision notices.
    virtual void afterPhysicsStep(World&) {}
    // After the frame and after-frame steps, with the scaled frame time.
    virtual void afterFrame(World&, float /*seconds*/) {}
    // Service handlers, delivered on the main thread between frames.
    virtual void deliverCallbacks(World&) {}
    virtual void render(World&) {}
    virtual void beforeSceneUnload(World&) {}
    virtual void afterSceneLoad(World&) {}
    // True while something (a shown advert) covers the game: no steps run.
    virtual bool coversGame() const { return false; }
};

}  // namespace engine
