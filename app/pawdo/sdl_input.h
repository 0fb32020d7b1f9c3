// Feeds SDL's events into the game: arrow keys to the keyboard device, the
// left stick of any game controller to the gamepad device, mouse presses
// and touches through the pointer router (buttons, the on-screen stick),
// window focus to the world, focus, minimising and the app's background to
// the app loop's pause (which takes the tap that resumes play), F11 to
// fullscreen and the close button to quit.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/pawdo/pointer_router.h"
#include "app/sim/app_pause.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {
class World;
}

namespace desktop {

class Window;

class SdlInput {
public:
    // `pause` is the app loop's: told when the app goes away and comes back.
    SdlInput(Window& window, engine::World& world, sim::AppPause& pause);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Takes every waiting event; then the sticks of this frame.
    void poll();
    bool quitRequested() const { return quit_; }
    const PointerRouter& pointers() const { return pointers_; }
    // Scene changes let go of what the pointers held.
    void sceneChanged() { pointers_.releaseAll(); }
    // Told of every focus change the window passes to the world (a recorder).
    void onFocusChange(std::function<void(bool)> listener) { focusListener_ = std::move(listener); }
    // The app goes away for `reason` or comes back (SDL's window and app
    // events, and the page's own in the browser); going away lets go of
    // what the pointers and keys held.
    void away(sim::AwayReason reason, bool away);

private:
    void handle(const SDL_Event& event);
    void key(const SDL_Event& event, bool down);
    void windowEvent(std::uint8_t event);
    void focus(bool focused);
    // A press while paused goes to the pause (it may resume play) and no further.
    bool pauseTakes();
    engine::Vec2 canvasPoint(engine::Vec2 windowPoints) const;
    void readControllers();

    Window* window_;
    engine::World* world_;
    sim::AppPause* pause_;
    PointerRouter pointers_;
    std::vector<SDL_GameController*> controllers_;
    bool quit_ = false;
    std::function<void(bool)> focusListener_;
};

}  // namespace desktop
