// Makes the game world on a thread of its own while the window and the
// renderer start on this one: content, the save store and the first scene
// need no GL, and opening the window takes longest. The first scene is
// loaded only once the window is open, so a launch that finds no display
// starts nothing in the save.
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {
class World;
}

namespace desktop {

class WorldStart {
public:
    using Make = std::function<std::unique_ptr<engine::World>()>;
    using Begin = std::function<void(engine::World&)>;

    // `begin` (may be empty) loads the first scene once the window is open.
    WorldStart(Make make, Begin begin);
    // Without a window the scene is never loaded; waits for the thread.
    ~WorldStart();
    WorldStart(const WorldStart&) = delete;
    WorldStart& operator=(const WorldStart&) = delete;

    // The window is open: the first scene may load.
    void windowOpened();
    // Waits for the world, its first scene loaded; rethrows what making it
    // threw (a content error, a save store that cannot be read).
    std::unique_ptr<engine::World> take();

private:
    std::promise<bool> windowOpen_;
    bool told_ = false;
    std::future<std::unique_ptr<engine::World>> world_;
};

}  // namespace desktop
