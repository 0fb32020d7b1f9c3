/*
 * Wraps one input asset and hands out its map and move action as typed references. The constructor
 * parses the text and looks both up once; later calls go through the stored pointers, which point
 * into the asset and so live only as long as it does. Calls on the wrapper and on its
 * PlayerActions view first check that the asset still exists. Dispose() ends that state for good,
 * as nothing here builds the asset again.
 */
#include "game/input/player_controll.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "game/input/player_controll_asset.h"

namespace game {

namespace {

// What errors in the asset text are reported against.
constexpr const char* kAssetSource = "PlayerControll asset";

}  // namespace

PlayerControll::PlayerControll(engine::World& world) : PlayerControll(world, kPlayerControllAsset) {}

PlayerControll::PlayerControll(engine::World& world, std::string_view assetText)
    : asset_(engine::InputActionAsset::fromJson(assetText, engine::requireInputSystem(world), kAssetSource)) {
    // A failed lookup throws out of the constructor, and the asset already built is then freed
    // with asset_.
    m_Player = &asset_->actionMap("Player");
    m_Player_Move = &m_Player->action("Move");
}

PlayerControll::~PlayerControll() = default;

void PlayerControll::requireAsset() const {
    if (!asset_) throw std::logic_error("PlayerControll used after Dispose()");
}

// Gives a mutable asset from a const method, since a const unique_ptr does not make its target
// const.
engine::InputActionAsset& PlayerControll::liveAsset() const {
    requireAsset();
    return *asset_;
}

std::optional<engine::InputBinding> PlayerControll::bindingMask() const { return liveAsset().bindingMask(); }

void PlayerControll::bindingMask(std::optional<engine::InputBinding> mask) {
    liveAsset().setBindingMask(std::move(mask));
}

std::optional<engine::InputDeviceList> PlayerControll::devices() const { return liveAsset().devices(); }

void PlayerControll::devices(std::optional<engine::InputDeviceList> devices) {
    liveAsset().setDevices(std::move(devices));
}

const std::vector<engine::InputControlScheme>& PlayerControll::controlSchemes() const {
    return liveAsset().controlSchemes();
}

bool PlayerControll::Contains(const engine::InputAction& action) const { return liveAsset().contains(action); }

void PlayerControll::Enable() { liveAsset().enable(); }

void PlayerControll::Disable() { liveAsset().disable(); }

std::vector<engine::InputAction*> PlayerControll::GetEnumerator() const { return liveAsset().actions(); }

// The raw pointers are cleared with the asset so none dangles; a second call changes nothing.
void PlayerControll::Dispose() {
    asset_.reset();
    m_Player = nullptr;
    m_Player_Move = nullptr;
    m_PlayerActionsCallbackInterface = nullptr;
}

engine::InputAction& PlayerControll::PlayerActions::Move() const {
    m_Wrapper->requireAsset();
    return *m_Wrapper->m_Player_Move;
}

engine::InputActionMap& PlayerControll::PlayerActions::Get() const {
    m_Wrapper->requireAsset();
    return *m_Wrapper->m_Player;
}

// Move() runs first, so a disposed wrapper throws before any registration changes. The receiver's
// address is the key for adding and removing, and the old one is removed before the new one is
// added, so passing the same receiver twice does not double its callbacks.
void PlayerControll::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    engine::InputAction& move = Move();
    if (IPlayerActions* registered = m_Wrapper->m_PlayerActionsCallbackInterface) {
        move.started.remove(registered);
        move.performed.remove(registered);
        move.canceled.remove(registered);
    }
    m_Wrapper->m_PlayerActionsCallbackInterface = instance;
    if (!instance) return;
    // Holds the bare pointer, so the receiver must outlive its registration: pass null here before
    // destroying it.
    auto onMove = [instance](const engine::InputCallbackContext& context) { instance->OnMove(context); };
    move.started.add(instance, onMove);
    move.performed.add(instance, onMove);
    move.canceled.add(instance, onMove);
}

}  // namespace game
