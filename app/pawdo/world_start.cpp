/*
 * Builds the world through std::async and holds the task at a promise, which windowOpened() and
 * take() settle with true, the destructor with false.
 */
#include "app/pawdo/world_start.h"

#include "engine/world/world.h"

namespace desktop {

WorldStart::WorldStart(Make make, Begin begin) {
    std::shared_future<bool> windowOpen = windowOpen_.get_future().share();
    world_ = std::async(std::launch::async, [make = std::move(make), begin = std::move(begin), windowOpen] {
        std::unique_ptr<engine::World> world = make();
        if (windowOpen.get() && begin) begin(*world);
        return world;
    });
}

WorldStart::~WorldStart() {
    // Before the future's own destructor, which waits for the thread.
    if (!told_) windowOpen_.set_value(false);
}

void WorldStart::windowOpened() {
    if (told_) return;
    told_ = true;
    windowOpen_.set_value(true);
}

std::unique_ptr<engine::World> WorldStart::take() {
    // The task may be blocked on the promise, so it is settled before get(), which would otherwise
    // wait forever.
    windowOpened();
    return world_.get();
}

}  // namespace desktop
