// The move input wrapper every player controller makes for itself: builds
// the move action asset from its embedded text, finds the map "Player" and
// its action "Move", and offers them under typed names. Controllers poll
// Player().Move().readValue() every physics step; a receiver of the map's
// callbacks can be registered with SetCallbacks.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input_actions.h"

namespace engine {
class World;
}

namespace game {

// Receives the callbacks of the map "Player": OnMove gets the started,
// performed and canceled notifications of the action "Move".
class IPlayerActions {
public:
    virtual void OnMove(const engine::InputCallbackContext& context) = 0;

protected:
    ~IPlayerActions() = default;
};

class PlayerControll : public engine::InputActionCollection, public engine::Disposable {
public:
    // Builds the asset from the embedded text for the world's input devices.
    // A text without the map "Player" or its action "Move", or broken in any
    // other way, throws engine::InputAssetError.
    explicit PlayerControll(engine::World& world);
    // The same from another asset text (tests check how broken texts fail).
    PlayerControll(engine::World& world, std::string_view assetText);
    ~PlayerControll() override;
    PlayerControll(const PlayerControll&) = delete;
    PlayerControll& operator=(const PlayerControll&) = delete;

    // None once disposed.
    engine::InputActionAsset* asset() const { return asset_.get(); }

    // The map "Player" and its action, presented for one wrapper.
    struct PlayerActions {
        PlayerControll* m_Wrapper;

        explicit PlayerActions(PlayerControll& wrapper) : m_Wrapper(&wrapper) {}
        engine::InputAction& Move() const;
        engine::InputActionMap& Get() const;
        operator engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().enable(); }
        void Disable() const { Get().disable(); }
        bool enabled() const { return Get().enabled(); }
        // Moves the callbacks from the receiver registered so far to
        // `instance` (none: to nobody).
        void SetCallbacks(IPlayerActions* instance) const;
    };
    PlayerActions Player() { return PlayerActions(*this); }

    // Forwarded to the asset. After Dispose() they throw std::logic_error, a
    // failure the controllers catch where they enable and disable.
    std::optional<engine::InputBinding> bindingMask() const override;
    void bindingMask(std::optional<engine::InputBinding> mask) override;
    std::optional<engine::InputDeviceList> devices() const override;
    void devices(std::optional<engine::InputDeviceList> devices) override;
    const std::vector<engine::InputControlScheme>& controlSchemes() const override;
    bool Contains(const engine::InputAction& action) const override;
    void Enable() override;
    void Disable() override;
    std::vector<engine::InputAction*> GetEnumerator() const override;
    // Destroys the asset; its actions and the callbacks on them go with it.
    void Dispose() override;

private:
    void requireAsset() const;
    engine::InputActionAsset& liveAsset() const;

    std::unique_ptr<engine::InputActionAsset> asset_;
    engine::InputActionMap* m_Player = nullptr;
    IPlayerActions* m_PlayerActionsCallbackInterface = nullptr;
    engine::InputAction* m_Player_Move = nullptr;
};

}  // namespace game
