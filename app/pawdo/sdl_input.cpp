#include "app/pawdo/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "app/pawdo/window.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/world/world.h"

namespace desktop {

namespace {

constexpr PointerId kMousePointer = 0;

// The mask drops the sign and the top bits, and adding 1 keeps fingers clear of the mouse's id 0:
// finger 0 becomes pointer 1.
PointerId fingerPointer(SDL_FingerID finger) { return 1 + (finger & 0x7FFFFFFFFFFF); }

bool arrowFor(SDL_Scancode code, engine::Arrow& arrow) {
    switch (code) {
        case SDL_SCANCODE_UP: arrow = engine::Arrow::Up; return true;
        case SDL_SCANCODE_DOWN: arrow = engine::Arrow::Down; return true;
        case SDL_SCANCODE_LEFT: arrow = engine::Arrow::Left; return true;
        case SDL_SCANCODE_RIGHT: arrow = engine::Arrow::Right; return true;
        default: return false;
    }
}

// SDL's range is -32768 to 32767, so full travel the negative way comes out a hair below -1.
float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f;
}

}  // namespace

SdlInput::SdlInput(Window& window, engine::World& world, sim::AppPause& pause)
    : window_(&window), world_(&world), pause_(&pause), pointers_(world) {
    // Touches are handled as touches; SDL's copies of them as mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Events come first, so the virtual stick is fed from where the pointers are after this frame's
// moves.
void SdlInput::poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    readControllers();
    pointers_.feedVirtualStick();
}

engine::Vec2 SdlInput::canvasPoint(engine::Vec2 windowPoints) const {
    // Goes from window points to drawable pixels to canvas units. The middle step matters on
    // high-density displays, where a point covers more than one pixel.
    return engine::fitCanvas(window_->drawablePixels()).toCanvas(window_->pointsToPixels(windowPoints));
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT: windowEvent(e.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND: away(sim::AwayReason::Background, true); break;
        case SDL_APP_DIDENTERFOREGROUND: away(sim::AwayReason::Background, false); break;
        case SDL_KEYDOWN:
            // F11 works paused too; a held key's repeats are no new press.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 || e.key.repeat || !pauseTakes()) key(e, true);
            break;
        case SDL_KEYUP: key(e, false); break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(controllers_, [&](SDL_GameController* c) {
                const bool gone = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which;
                if (gone) SDL_GameControllerClose(c);
                return gone;
            });
            break;
        case SDL_CONTROLLERBUTTONDOWN: pauseTakes(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !pauseTakes())
                pointers_.down(kMousePointer, canvasPoint({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                pointers_.move(kMousePointer, canvasPoint({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                pointers_.up(kMousePointer, canvasPoint({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const engine::Vec2 at = canvasPoint(engine::Vec2(e.tfinger.x, e.tfinger.y) * window_->pointSize());
            const PointerId id = fingerPointer(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN && !pauseTakes()) pointers_.down(id, at);
            if (e.type == SDL_FINGERMOTION) pointers_.move(id, at);
            if (e.type == SDL_FINGERUP) pointers_.up(id, at);
            break;
        }
        default: break;
    }
}

void SdlInput::key(const SDL_Event& e, bool down) {
    // Key repeats are skipped, or holding F11 would flip the window back and forth.
    if (down && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) window_->toggleFullscreen();
    engine::Arrow arrow;
    if (arrowFor(e.key.keysym.scancode, arrow)) engine::requireInputSystem(*world_).devices().keyboard().setKey(arrow, down);
}

void SdlInput::windowEvent(std::uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focus(true);
            away(sim::AwayReason::Unfocused, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focus(false);
            away(sim::AwayReason::Unfocused, true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: away(sim::AwayReason::Minimised, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: away(sim::AwayReason::Minimised, false); break;
        default: break;
    }
}

// Going away lets go of what the pointers and keys held, so nothing is
// still pressed when play resumes.
void SdlInput::away(sim::AwayReason reason, bool away) {
    if (away) {
        pointers_.releaseAll();
        engine::requireInputSystem(*world_).devices().keyboard().releaseAll();
    }
    pause_->setAway(reason, away, sim::isPlayScene(world_->sceneName()));
}

// A press the pause takes, the pointer router never sees: its release and
// moves find nothing held and do nothing.
bool SdlInput::pauseTakes() { return pause_->takeTap(); }

// A covered game has lost focus already and gets it back when uncovered.
void SdlInput::focus(bool focused) {
    // Held input is let go even when the game is covered, because the key and button releases may
    // go to another window and would leave it stuck.
    if (!focused) {
        pointers_.releaseAll();
        engine::requireInputSystem(*world_).devices().keyboard().releaseAll();
    }
    if (world_->isCovered()) return;
    // The listener hears of the change before the world acts on it, and neither is told while the
    // game is covered.
    if (focusListener_) focusListener_(focused);
    world_->setFocus(focused);
}

// Of several controllers, the stick pushed furthest steers.
void SdlInput::readControllers() {
    engine::Vec2 strongest(0.0f);
    for (SDL_GameController* c : controllers_) {
        // SDL's y axis grows downwards, so it is negated to make a push upwards positive.
        const engine::Vec2 raw(axis(c, SDL_CONTROLLER_AXIS_LEFTX), -axis(c, SDL_CONTROLLER_AXIS_LEFTY));
        // On a tie the controller opened earlier keeps the lead.
        if (glm::length(raw) > glm::length(strongest)) strongest = raw;
    }
    // Written even when no controller is left, so unplugging one in mid-push brings the stick back
    // to zero.
    engine::requireInputSystem(*world_).devices().gamepad().setLeftStick(strongest);
}

}  // namespace desktop
