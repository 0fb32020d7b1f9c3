// Input actions: the action asset built from its text form, its maps and
// actions, their bindings and notifications, and the interfaces a wrapper
// around an asset implements. The devices they read are in input_devices.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_devices.h"
#include "engine/math/math.h"

namespace engine {

struct ActionBindings;
class InputAction;
class InputActionAsset;
class InputActionMap;
class InputSystem;


// An action asset's plain data as its text form writes it: bindings, control
// schemes, and the definitions of actions and maps before they are built.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;  // binding groups, separated by ';'
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

// A binding mask keeps the bindings whose path equals the mask's path (when
// it has one) and that share a group with the mask's groups (when it has any).
bool matchesBindingMask(const InputBinding& binding, const InputBinding& mask);

struct InputDeviceRequirement {
    std::string devicePath;
    bool isOptional = false;
    bool isOR = false;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> devices;
};

struct InputActionDefinition {
    std::string name;
    std::string type;
    std::string id;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
};

struct InputActionMapDefinition {
    std::string name;
    std::string id;
    std::vector<InputActionDefinition> actions;
    std::vector<InputBinding> bindings;
};

struct InputActionAssetDefinition {
    std::string name;
    std::vector<InputActionMapDefinition> maps;
    std::vector<InputControlScheme> controlSchemes;
};

// What an action's notification hands its handlers: the action, the phase
// it has just entered and its value at that moment.
// Disabled -> (enable) Waiting -> (actuated) Started -> Performed (again at
// every change of value) -> (released, or disabled while held) Canceled ->
// Waiting.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Disabled;
    Vec2 value{0.0f};

    Vec2 readValue() const { return value; }
    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
};

// The handlers of one action notification (started, performed or canceled).
// A handler is added under a key, the receiver it calls, so whoever added it
// can take it off again; added twice under one key, it is removed twice.
class InputNotification {
public:
    using Handler = std::function<void(const InputCallbackContext&)>;

    void add(const void* key, Handler handler) { handlers_.push_back({key, std::move(handler)}); }
    // Removes the handler added last under `key`; false when there is none.
    bool remove(const void* key);
    // To the handlers as they were when sending began, so a handler may add
    // or remove handlers.
    void send(const InputCallbackContext& context) const;
    std::size_t size() const { return handlers_.size(); }

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

// One action of an action map: a 2D value read from its bindings, enabled
// and disabled, with started, performed and canceled notifications. Polling
// (readValue) sees the devices as they are now; the notifications follow
// the value as the input system updates the action once per tick.
class InputAction {
public:
    InputAction(InputActionMap& map, InputActionDefinition definition, std::unique_ptr<const ActionBindings> bindings);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return definition_.name; }
    const std::string& id() const { return definition_.id; }
    const std::string& type() const { return definition_.type; }
    const std::string& expectedControlType() const { return definition_.expectedControlType; }
    const std::string& processors() const { return definition_.processors; }
    const std::string& interactions() const { return definition_.interactions; }
    InputActionMap& actionMap() const { return map_; }

    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    void enable();
    // An action disabled while actuated sends canceled first.
    void disable();
    InputActionPhase phase() const { return phase_; }

    // The value from the devices now: exactly (0, 0) while no bound control
    // is actuated, and while the action is disabled.
    Vec2 readValue() const;

    InputNotification started;
    InputNotification performed;
    InputNotification canceled;

    // Moves the phase on from the current value, sending notifications.
    void update();

private:
    void send(const InputNotification& notification, InputActionPhase phase, Vec2 value);

    InputActionMap& map_;
    InputActionDefinition definition_;
    std::unique_ptr<const ActionBindings> bindings_;  // what each binding reads, resolved
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vec2 lastValue_{0.0f};  // the value last performed
};

// A named set of actions and the bindings they read, inside an asset.
class InputActionMap {
public:
    // Checks and resolves the map's bindings; throws InputAssetError, placed
    // at `place` ("/maps/0") inside `source`.
    InputActionMap(InputActionAsset& asset, InputActionMapDefinition definition, const std::string& place,
                   const std::string& source);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return asset_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    std::vector<InputAction*> actions() const;

    InputAction* findAction(std::string_view name) const;
    // Throws InputAssetError when the map has no such action.
    InputAction& action(std::string_view name) const;

    // Whether any of its actions is enabled.
    bool enabled() const;
    void enable();
    void disable();
    void update();

private:
    InputActionAsset& asset_;
    std::string name_;
    std::string id_;
    std::string place_;
    std::vector<InputBinding> bindings_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

// An action asset: the action maps built from one asset text, the binding
// mask and device list that limit what drives them, and the control
// schemes the text declares. It reads the devices of the input system it
// was built for and is updated by it every tick while it lives.
class InputActionAsset {
public:
    // Builds an asset from its text form (JSON). A broken text throws
    // InputAssetError naming `source`, the place in the text and the problem.
    static std::unique_ptr<InputActionAsset> fromJson(std::string_view text, InputSystem& system, std::string source);

    InputActionAsset(InputActionAssetDefinition definition, InputSystem& system, std::string source);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    // What error messages name the asset by (where its text came from).
    const std::string& source() const { return source_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }

    std::vector<InputActionMap*> actionMaps() const;
    InputActionMap* findActionMap(std::string_view name) const;
    // Throws InputAssetError when the asset has no such map.
    InputActionMap& actionMap(std::string_view name) const;
    // Every action of every map, map by map.
    std::vector<InputAction*> actions() const;
    bool contains(const InputAction& action) const;

    void enable();
    void disable();

    // None: every binding may drive its action.
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void setBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
    // None: every device may drive the actions.
    const std::optional<InputDeviceList>& devices() const { return devices_; }
    void setDevices(std::optional<InputDeviceList> devices) { devices_ = std::move(devices); }

    const InputDevices& inputDevices() const;
    // The input system's tick: phases and notifications of every action.
    void update();

private:
    InputSystem& system_;
    std::string name_;
    std::string source_;
    std::vector<InputControlScheme> controlSchemes_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::optional<InputBinding> bindingMask_;
    std::optional<InputDeviceList> devices_;
    bool updating_ = false;
};

// The interfaces a wrapper around an action asset implements: the
// collection of its actions (all forwarded to the asset) and disposal.
// The operations keep the names the game's wrapper is known by.
class InputActionCollection {
public:
    virtual ~InputActionCollection() = default;

    virtual std::optional<InputBinding> bindingMask() const = 0;
    virtual void bindingMask(std::optional<InputBinding> mask) = 0;
    virtual std::optional<InputDeviceList> devices() const = 0;
    virtual void devices(std::optional<InputDeviceList> devices) = 0;
    virtual const std::vector<InputControlScheme>& controlSchemes() const = 0;
    virtual bool Contains(const InputAction& action) const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // The actions of the collection, to iterate over.
    virtual std::vector<InputAction*> GetEnumerator() const = 0;
};

class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
