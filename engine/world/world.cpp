#include "engine/world/world.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/save/save.h"
#include "engine/world/internal/placer.h"

namespace engine {

namespace {

// Marks the world as inside a step for one scope. A component that throws
// (a content error met mid-run) leaves the step through here too, so the
// world never stays "in a step": it could then flush and tear down nothing.
class InStep {
public:
    explicit InStep(bool& flag) : flag_(flag) { flag_ = true; }
    // Clears the flag instead of restoring its old value, so these scopes must not nest: the end
    // of an inner one would declare the outer step over.
    ~InStep() { flag_ = false; }
    InStep(const InStep&) = delete;
    InStep& operator=(const InStep&) = delete;

private:
    bool& flag_;
};

// Start order decides first and the attach sequence breaks ties, so (0, 9) comes before (1, 2).
// Sequences are unique, which makes the order the same on every run of the same attachments.
auto stepKey(const Component* c) {
    const ComponentClass* cls = c->componentClass();
    return std::pair(cls ? cls->startOrder : 0, c->sequence());
}

}  // namespace

bool World::stepsBefore(const Component* a, const Component* b) { return stepKey(a) < stepKey(b); }

World::World(WorldSetup setup)
    : registry_(setup.registry),
      content_(setup.contentDir, *setup.registry),
      store_(SaveStore::open(setup.dataDir, log_)) {
    assert(registry_ && "a world needs a registry");
    device_.random.seed(setup.randomSeed);
}

World::~World() {
    // Components may call into systems as they go, so objects go first.
    for (SceneObject* object : objects_) markDestroyed(*object);
    flushDestroyed();
    coreSystems_ = {};
    systems_.clear();
    store_->commit();  // while the services live: what waits for the save (analytics lines) goes out with it
    ownedServices_.clear();
    store_->commit();
}

// --- objects ---------------------------------------------------------------

SceneObject& World::newObject(std::string name, SceneObject* parent, bool live) {
    const std::uint32_t index = slots_.acquire();
    std::unique_ptr<SceneObject>& held = slots_[index];
    held = std::make_unique<SceneObject>(*this, static_cast<ObjectHost&>(*this),
                                         slots_.handleOf<ObjectHandle>(index), std::move(name));
    SceneObject& object = *held;
    object.live_ = live;
    objects_.push_back(&object);
    if (parent) object.setParent(parent, false);
    return object;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) { return newObject(std::move(name), parent, true); }

SceneObject* World::get(ObjectHandle handle) const { return slots_.get(handle); }

SceneObject* World::find(std::string_view name) const {
    // The list is in creation order, so among objects of the same name the oldest match wins.
    for (SceneObject* object : objects_)
        if (object->live_ && object->isShown() && !object->isDestroyed() && object->name() == name) return object;
    return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (SceneObject* object : objects_)
        if (object->live_ && object->isShown() && !object->isDestroyed() && object->hasTag(tag)) return object;
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : objects_)
        if (object->live_ && object->isShown() && !object->isDestroyed() && object->hasTag(tag)) found.push_back(object);
    return found;
}

SceneObject* World::findIncludingHidden(std::string_view name) const {
    for (SceneObject* object : objects_)
        if (object->live_ && !object->isDestroyed() && object->name() == name) return object;
    return nullptr;
}

std::vector<ObjectHandle> World::takeMovedObjects() {
    std::vector<ObjectHandle> moved;
    moved.swap(moved_);
    // Handles are kept instead of pointers because an object may be gone by now; get then gives
    // null and there is no mark to clear.
    for (ObjectHandle handle : moved)
        if (SceneObject* object = get(handle)) object->moved_ = false;
    return moved;
}

void World::destroy(SceneObject& object) { markDestroyed(object); }

void World::keepAlive(SceneObject& object) {
    // loadScene spares only top-level objects that carry the flag; left under a parent, this one
    // would be destroyed along with it.
    if (object.parent()) object.setParent(nullptr, true);
    object.keptAlive_ = true;
}

SceneObject& World::place(std::string_view templateName, const Vec3& position, const Quat& rotation,
                          SceneObject* parent) {
    const ContentFile& file = content_.templateFile(templateName);
    Placer placer(*this, file);
    SceneObject& root = placer.placeTemplate(parent);
    // Set before bringToLife, so onCreate already sees the requested pose. It replaces the root's
    // position and rotation from the file, while the file's scale stays.
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    placer.bringToLife();
    return root;
}

// --- creation and start ----------------------------------------------------

void World::componentAttached(Component& component) {
    component.class_ = registry_->classOf(component);
    component.sequence_ = nextSequence_++;
    SceneObject& object = component.object();
    // Otherwise creation waits: bringToLife does it for objects still being placed, and
    // shownChanged for hidden ones when they are first shown.
    if (object.live_ && object.isShown() && !object.isDestroyed()) createComponent(component);
}

void World::createComponent(Component& component) {
    // Set before the hook runs, so a show or bringToLife reached from inside onCreate does not
    // create the component again.
    component.created_ = true;
    newComponents_.push_back(&component);
    component.onCreate();
    // onCreate may have hidden or destroyed its own object. A hidden one gets onShown and its
    // queued start from shownChanged when it is shown again.
    if (!component.object().isShown() || component.object().isDestroyed()) return;
    component.onShown();
    queueStart(component);
}

void World::bringToLife(SceneObject& root) {
    // Set even on a hidden object, since shownChanged ignores objects that are not live and could
    // then never create its components later.
    root.live_ = true;
    if (root.isShown()) {
        // Walked by index because onCreate may add components and move the vector. Those are
        // created as they are attached, so the created_ check passes over them.
        for (std::size_t i = 0; i < root.components_.size() && !root.isDestroyed(); ++i)
            if (!root.components_[i]->created_) createComponent(*root.components_[i]);
    }
    // A copy, because creation hooks may add or move children during the walk.
    const std::vector<SceneObject*> children = root.children();
    for (SceneObject* child : children) bringToLife(*child);
}

// Covers this object's components only. The first showing creates a component, which also calls
// onShown and queues its start; later showings call onShown and queue the start only if it has not
// happened yet.
void World::shownChanged(SceneObject& object, bool nowShown) {
    if (!object.live_ || object.isDestroyed()) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!nowShown) {
            if (component.created_) component.onHidden();
        } else if (!component.created_) {
            createComponent(component);
        } else {
            component.onShown();
            queueStart(component);
        }
    }
}

void World::queueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.push_back(&component);
}

// Starts every queued component that is shown and enabled, in step order. Disabled ones are parked
// in waitingForEnable_ and looked at again on the next call.
void World::runSceneStarts() {
    assert(!inStep_);
    for (auto it = waitingForEnable_.begin(); it != waitingForEnable_.end();) {
        if ((*it)->isEnabled()) {
            startQueue_.push_back(*it);
            it = waitingForEnable_.erase(it);
        } else {
            ++it;
        }
    }
    {
        const InStep inStep(inStep_);
        // A start may create components that queue starts of their own; they run in a further
        // batch of this same call. The sorting holds within a batch, not across batches.
        while (!startQueue_.empty()) {
            std::vector<Component*> batch = std::move(startQueue_);
            startQueue_.clear();
            std::sort(batch.begin(), batch.end(), stepsBefore);
            for (Component* component : batch) {
                // Cleared even when the component is skipped below, so that a hidden one can be
                // queued again once it is shown.
                component->startQueued_ = false;
                const SceneObject& object = component->object();
                // The started_ check matters because a component waiting to be enabled can be
                // queued a second time by a hide and show; it must still start only once.
                if (object.isDestroyed() || !object.isShown() || component->started_) continue;
                if (!component->isEnabled()) {
                    waitingForEnable_.push_back(component);
                    continue;
                }
                component->started_ = true;
                component->onSceneStart();
            }
        }
    }
    // Outside the scope above, because a flush does nothing while inStep_ is set.
    flushDestroyed();
}

// --- steps -------------------------------------------------------------------

void World::mergeNewComponents() {
    if (newComponents_.empty()) return;
    std::sort(newComponents_.begin(), newComponents_.end(), stepsBefore);
    for (std::vector<Component*>* order : stepLists()) {
        // Both halves are sorted, so one merge keeps the list in order: (0, 1), (5, 2) and a new
        // (0, 7) become (0, 1), (0, 7), (5, 2). Appending alone would not do, as a component
        // attached early may be created late, when its object is first shown.
        const auto middle = order->insert(order->end(), newComponents_.begin(), newComponents_.end());
        std::inplace_merge(order->begin(), middle, order->end(), stepsBefore);
    }
    newComponents_.clear();
}

std::array<std::vector<Component*>*, 4> World::stepLists() {
    return {&physicsOrder_, &frameOrder_, &afterFrameOrder_, &focusOrder_};
}

bool World::steps(const Component& component) const {
    const SceneObject& object = component.object();
    return component.started_ && component.isEnabled() && object.isShown() && !object.isDestroyed();
}

template <class Step>
void World::runStep(std::vector<Component*>& order, Component::StepKind kind, Step step) {
    mergeNewComponents();
    // Components made during the step wait in newComponents_, and destroyed
    // ones stay until the flush, so the list does not change while walked.
    bool stepless = false;
    {
        const InStep inStep(inStep_);
        for (std::size_t i = 0; i < order.size(); ++i) {
            Component& component = *order[i];
            // Asked right before each call, so a component that an earlier one has just disabled,
            // hidden or destroyed is passed over in this same step.
            if (!steps(component)) continue;
            step(component);
            stepless = stepless || component.hasNoStep(kind);
        }
    }
    // A class without this step never gains one: it leaves the list for good.
    if (stepless) std::erase_if(order, [kind](const Component* c) { return c->hasNoStep(kind); });
}

void World::physicsStep() {
    // Repeated for every physics step, so components created in the previous one start before they
    // are stepped.
    runSceneStarts();
    runStep(physicsOrder_, Component::StepKind::Physics, [](Component& c) { c.onPhysicsStep(); });
    {
        // Objects destroyed from trigger and collision notices stay in memory until the flush
        // below, so systems can finish their own walks.
        const InStep inStep(inStep_);
        for (const auto& system : systems_) system->afterPhysicsStep(*this);
    }
    ++time_.physicsSteps;
    flushDestroyed();
}

void World::frameSteps() {
    runSceneStarts();
    runStep(frameOrder_, Component::StepKind::Frame, [](Component& c) { c.onFrame(); });
    // Flushed here so that after-frame steps do not run beside objects destroyed during the frame
    // step.
    flushDestroyed();
    runStep(afterFrameOrder_, Component::StepKind::AfterFrame, [](Component& c) { c.onAfterFrame(); });
    flushDestroyed();
    for (const auto& system : systems_) system->afterFrame(*this, time_.frameSeconds);
    flushDestroyed();
    // The load sits here because no step is running, which loadScene asserts. The new scene's
    // starts wait for the next runSceneStarts, normally in the following tick.
    if (auto scene = fader_.advance(time_.frameSeconds)) {
        loadScene(*scene);
        fader_.sceneLoaded();
    }
}

bool World::isCovered() const {
    return std::any_of(systems_.begin(), systems_.end(), [](const auto& s) { return s->coversGame(); });
}

void World::tick(float frameSeconds) {
    assert(!inStep_ && "tick called from inside a step");
    tickListeners_.notify(TickPhase::Start);
    // A stall of 1 s counts as a third of a second, for the unscaled clocks too; at time scale 1
    // that is at most 17 physics steps. Negative input counts as 0.
    frameSeconds = std::clamp(frameSeconds, 0.0f, Time::kMaxFrame);
    time_.unscaledFrameSeconds = frameSeconds;
    time_.unscaledSeconds += frameSeconds;
    device_.clock.advance(frameSeconds);
    for (const auto& system : systems_) system->advanceUnscaled(*this, frameSeconds);

    // Asked after advanceUnscaled, so a system whose cover ends on its own clock gives the game
    // back in this same tick.
    const bool covered = isCovered();
    // Components hear of focus only when the covered state changes, not on every tick.
    if (covered != wasCovered_) {
        wasCovered_ = covered;
        setFocus(!covered);
    }
    // While covered, scaled time, physics and frames stand still, but callbacks, rendering and the
    // save commit below go on.
    if (!covered) {
        time_.frameSeconds = frameSeconds * time_.timeScale;
        time_.seconds += time_.frameSeconds;
        runSceneStarts();
        physicsAccumulator_ += time_.frameSeconds;
        // A scaled frame of 0.05 s runs two steps and carries 0.01 s to the next tick. The small
        // slack keeps rounding from putting off a step that is due.
        while (physicsAccumulator_ >= static_cast<double>(Time::kPhysicsStep) - 1e-7) {
            physicsAccumulator_ -= static_cast<double>(Time::kPhysicsStep);
            physicsStep();
        }
        frameSteps();
        ++time_.frames;
    }
    for (const auto& system : systems_) system->deliverCallbacks(*this);
    // Callbacks may destroy objects; they are removed before anything is rendered.
    flushDestroyed();
    for (const auto& system : systems_) system->render(*this);
    store_->commit();
    tickListeners_.notify(TickPhase::End);
}

void World::setFocus(bool focused) {
    focused_ = focused;
    runStep(focusOrder_, Component::StepKind::Focus, [focused](Component& c) { c.onFocusChange(focused); });
    flushDestroyed();
}

// --- destruction -------------------------------------------------------------

void World::markDestroyed(SceneObject& object) {
    // Marking covers the whole subtree, so an object already marked needs no second walk.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyPending_ = true;
    for (SceneObject* child : object.children()) markDestroyed(*child);
}

void World::flushDestroyed() {
    if (inStep_) return;  // the step in progress flushes when it ends
    while (destroyPending_) {
        destroyPending_ = false;
        std::vector<SceneObject*> dying;
        for (SceneObject* object : objects_)
            if (object->destroyPending_) dying.push_back(object);
        {
            // Keeps a flush reached from an onDestroy hook from deleting objects this loop still
            // has to visit.
            const InStep inStep(inStep_);
            for (SceneObject* object : dying)
                for (const auto& component : object->components_)
                    if (component->created_) component->onDestroy();
        }
        auto dead = [](const Component* c) { return c->object().isDestroyed(); };
        // The lists hold plain pointers, so they must drop the dead components before deleteObject
        // frees them.
        for (std::vector<Component*>* order : stepLists()) std::erase_if(*order, dead);
        std::erase_if(newComponents_, dead);
        std::erase_if(startQueue_, dead);
        std::erase_if(waitingForEnable_, dead);
        std::erase_if(objects_, [](const SceneObject* o) { return o->isDestroyed(); });
        // Unlink from surviving parents before anything is deleted: a dying
        // child must not look at its parent once that is gone.
        for (SceneObject* object : dying) {
            SceneObject* parent = object->parent_;
            if (parent && !parent->destroyPending_) std::erase(parent->children_, object);
        }
        for (SceneObject* object : dying) deleteObject(*object);
        // Without a physics to take them, handles of the dead would pile up.
        std::erase_if(moved_, [this](ObjectHandle handle) { return !get(handle); });
        checkStructure();
    }
}

void World::deleteObject(SceneObject& object) { slots_.release(object.handle().index); }

// --- scenes ------------------------------------------------------------------

void World::loadScene(std::string_view name) {
    assert(!inStep_ && "scenes are loaded between steps");
    content_.startScene();
    const ContentFile& file = content_.scene(name);  // a broken scene throws before anything is unloaded
    for (const auto& system : systems_) system->beforeSceneUnload(*this);
    for (SceneObject* object : objects_)
        if (!object->parent() && !object->isKeptAlive()) markDestroyed(*object);
    flushDestroyed();
    sceneName_ = std::string(name);
    Placer placer(*this, file);
    placer.placeScene();
    placer.bringToLife();
    for (const auto& system : systems_) system->afterSceneLoad(*this);
    for (const auto& listener : sceneListeners_) listener(sceneName_);
}

void World::releaseUnusedResources() { content_.releaseUnused(); }

void missingSystem(std::string_view name) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "this world has no %.*s system: install it when the world is made\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace engine
