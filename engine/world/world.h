// The world: owns the clock, the save store, the device facts, the content,
// the scene fade loader, the loaded scene and the kept-alive objects, and
// runs the steps of every component in a fixed order each tick.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/core/generational_slots.h"
#include "engine/core/listeners.h"
#include "engine/device/debug_log.h"
#include "engine/device/device.h"
#include "engine/scene/object_host.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/scene_object.h"
#include "engine/world/engine_system.h"
#include "engine/world/scene_fader.h"
#include "engine/world/time.h"

namespace engine {

class AnimationSystem;
class InputSystem;
class Mixer;
class NavigationSystem;
class ParticleSystem;
class PhysicsSystem;
class RoutineRunner;
class SaveStore;
class SceneLooks;

// The engine systems that components call on, each set by its module's
// install function when the game world is made. A slot is empty when its
// module is not installed (bare test worlds).
struct CoreSystems {
    PhysicsSystem* physics = nullptr;
    NavigationSystem* navigation = nullptr;
    InputSystem* input = nullptr;
    Mixer* audio = nullptr;
    AnimationSystem* animation = nullptr;
    RoutineRunner* routines = nullptr;
    ParticleSystem* particles = nullptr;
    SceneLooks* looks = nullptr;  // render settings and the model registry
};

// A wiring mistake, not bad data: reports which system is missing and aborts.
[[noreturn]] void missingSystem(std::string_view name);

// The system in `slot`, for a caller that cannot work without it.
template <class T>
T& requireSystem(T* slot, std::string_view name) {
    if (!slot) missingSystem(name);
    return *slot;
}

struct WorldSetup {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;  // where the save store lives
    const ComponentRegistry* registry = nullptr;
    std::uint32_t randomSeed = 1;
};

// Objects report to the world through ObjectHost, which only the world
// hands them.
class World final : private ObjectHost {
public:
    explicit World(WorldSetup setup);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- objects ---
    // A new, empty, shown object; components added to it are created at once.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    SceneObject* get(ObjectHandle handle) const override;
    // Among shown objects only; an object being destroyed is not found.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // Among every object, hidden ones included (tools ask whether an object
    // exists but is hidden); an object being destroyed is not found.
    SceneObject* findIncludingHidden(std::string_view name) const;
    // Deferred to the end of the current step; the object takes no further steps.
    void destroy(SceneObject& object);
    // The object (moved to the top of the tree) survives scene loads.
    void keepAlive(SceneObject& object);
    // Places a template by name; throws ContentError when it is missing or broken.
    SceneObject& place(std::string_view templateName, const Vec3& position, const Quat& rotation,
                       SceneObject* parent = nullptr);
    std::size_t objectCount() const { return objects_.size(); }
    // Every object in creation order, hidden ones and ones being destroyed
    // included (engine systems that gather scenery walk it).
    const std::vector<SceneObject*>& objects() const { return objects_; }

    // Objects whose pose changed (moved themselves, or one above them did)
    // since the last call, in the order they first changed; their marks are
    // cleared. The physics takes them once per step to sync only what moved.
    std::vector<ObjectHandle> takeMovedObjects();

    // --- scenes ---
    // Replaces the scene at once; use at a safe point (start-up, tools). Components
    // ask for scene changes through fadeToScene.
    void loadScene(std::string_view name);
    void fadeToScene(std::string scene, float seconds) { fader_.fadeTo(std::move(scene), seconds); }
    const std::string& sceneName() const { return sceneName_; }
    SceneFader& fader() { return fader_; }
    void addSceneListener(std::function<void(const std::string&)> listener) {
        sceneListeners_.push_back(std::move(listener));
    }
    // Lets go of loaded content that nothing uses any more.
    void releaseUnusedResources();

    // --- steps ---
    void tick(float frameSeconds);
    // Heard at the start of every tick, before any system reads the input
    // devices, and at its end, after the store's commit: where a recorder
    // takes what the player holds and a replay feeds it back.
    enum class TickPhase { Start, End };
    [[nodiscard]] Subscription listenToTicks(std::function<void(const TickPhase&)> listener) {
        return tickListeners_.add(std::move(listener));
    }
    // Runs the scene-start steps that are due (tools call it after loadScene).
    void runSceneStarts();
    void setFocus(bool focused);
    bool hasFocus() const { return focused_; }
    bool isCovered() const;
    // What is wrong with the tree of objects and the lists of components, one
    // line per problem (none when all is well); meant for between steps.
    // Debug builds check it after every flush of destroyed objects.
    std::vector<std::string> structureProblems() const;

    // --- what the world hands to components ---
    Time& time() { return time_; }
    SaveStore& store() { return *store_; }
    DebugLog& log() override { return log_; }
    Device& device() { return device_; }
    ContentLibrary& content() { return content_; }
    const ComponentRegistry& registry() const { return *registry_; }

    // State that belongs to a class rather than to one component (a keep-alive
    // class's instance), kept per world so a rebuilt world starts clean.
    template <class T>
    T& classWide() {
        auto& slot = classWide_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Platform services (adverts, analytics, ...) by interface, so tests and
    // the desktop build plug in their adapters. An adapter that also needs
    // the tick's hooks is an EngineSystem and runs as one.
    template <class Interface, class Impl>
    Impl& addService(std::unique_ptr<Impl> impl) {
        Impl& added = *impl;
        services_[typeid(Interface)] = static_cast<Interface*>(&added);
        if constexpr (std::is_base_of_v<EngineSystem, Impl>) {
            systems_.push_back(std::move(impl));
        } else {
            ownedServices_.push_back(std::shared_ptr<Impl>(std::move(impl)));
        }
        return added;
    }
    template <class Interface>
    Interface* service() const {
        auto it = services_.find(typeid(Interface));
        return it == services_.end() ? nullptr : static_cast<Interface*>(it->second);
    }

    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }
    CoreSystems& coreSystems() { return coreSystems_; }
    const CoreSystems& coreSystems() const { return coreSystems_; }

private:
    friend class SceneObject;
    friend class Placer;

    SceneObject& newObject(std::string name, SceneObject* parent, bool live);
    void componentAttached(Component& component) override;
    void createComponent(Component& component);
    void bringToLife(SceneObject& root);
    void shownChanged(SceneObject& object, bool nowShown) override;
    void queueStart(Component& component);
    void mergeNewComponents();
    std::array<std::vector<Component*>*, 4> stepLists();
    template <class Step>
    void runStep(std::vector<Component*>& order, Component::StepKind kind, Step step);
    bool steps(const Component& component) const;
    void physicsStep();
    void frameSteps();
    void objectMoved(SceneObject& object) override { moved_.push_back(object.handle()); }
    void markDestroyed(SceneObject& object);
    void flushDestroyed();
    void deleteObject(SceneObject& object);
    void checkStructure() const;  // asserts on structureProblems(); nothing without asserts
    static bool stepsBefore(const Component* a, const Component* b);

    const ComponentRegistry* registry_;
    ContentLibrary content_;
    DebugLog log_;
    std::unique_ptr<SaveStore> store_;  // committed at the end of every tick
    Device device_;
    Time time_;
    SceneFader fader_;
    std::string sceneName_;
    double physicsAccumulator_ = 0;
    bool focused_ = true;
    bool wasCovered_ = false;
    bool inStep_ = false;

    GenerationalSlots<std::unique_ptr<SceneObject>> slots_;  // unique_ptr: objects are held by pointer
    std::vector<SceneObject*> objects_;        // live objects in creation order
    // Created components by (start order, creation order), one list per
    // kind of step; a component whose class has no such step leaves it.
    std::vector<Component*> physicsOrder_, frameOrder_, afterFrameOrder_, focusOrder_;
    std::vector<Component*> newComponents_;    // created since the last step began
    std::vector<Component*> startQueue_;
    std::vector<Component*> waitingForEnable_;  // due to start once enabled
    std::vector<ObjectHandle> moved_;           // marked moved since the physics last took them
    std::uint64_t nextSequence_ = 1;
    bool destroyPending_ = false;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    CoreSystems coreSystems_;  // each also in systems_, which owns it
    std::vector<std::function<void(const std::string&)>> sceneListeners_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> classWide_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<std::shared_ptr<void>> ownedServices_;
    Listeners<TickPhase> tickListeners_;
};


}  // namespace engine
