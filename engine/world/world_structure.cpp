// The world's own check of its structure: the tree of objects and the lists
// of components agree with each other. Debug builds run it after every
// flush of destroyed objects, so a fault shows where it is made, not where
// it later crashes.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "engine/world/world.h"

namespace engine {

namespace {

std::string named(const SceneObject& object) { return "\"" + object.name() + "\""; }

}  // namespace

// Gathers each fault as a line of text instead of stopping at the first; an empty result means
// that no check failed. Nothing is repaired or changed on the way.
std::vector<std::string> World::structureProblems() const {
    std::vector<std::string> problems;
    // Filling this set finds duplicates; once full, it is what the later checks of parents,
    // children and component owners look in.
    std::unordered_set<const SceneObject*> listed;
    for (const SceneObject* object : objects_)
        if (!listed.insert(object).second) problems.push_back(named(*object) + " is in the object list twice");

    // Empty slots do not count: four slots with one empty hold 3 objects, so a list of 4 is
    // reported.
    std::size_t held = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) held += slots_[i] ? 1 : 0;
    if (held != objects_.size())
        problems.push_back(std::to_string(held) + " objects are held but " + std::to_string(objects_.size()) +
                           " are listed");

    for (const SceneObject* object : objects_) {
        if (object->destroyPending_) problems.push_back(named(*object) + " is destroyed but still listed");
        if (get(object->handle()) != object) problems.push_back(named(*object) + " is not found by its handle");
        if (const SceneObject* parent = object->parent_) {
            // The link must hold from both ends, and once: a count of 0 means the parent does not
            // know this child, 2 that it lists it twice.
            if (!listed.count(parent)) problems.push_back(named(*object) + " has a parent that is not listed");
            else if (std::count(parent->children_.begin(), parent->children_.end(), object) != 1)
                problems.push_back(named(*object) + " is not once among its parent's children");
        }
        for (const SceneObject* child : object->children_)
            if (!listed.count(child) || child->parent_ != object)
                problems.push_back(named(*object) + " lists a child that is not its own");
        // A chain without a loop has fewer ancestors than there are objects, so the climb is cut
        // off just past that number. With 3 objects, two of them each other's parent, up reaches
        // 4, the loop ends and 4 > 3 is reported.
        std::size_t up = 0;
        for (const SceneObject* at = object->parent_; at && up <= objects_.size(); at = at->parent_) ++up;
        if (up > objects_.size()) problems.push_back(named(*object) + " is its own ancestor");
        for (const auto& component : object->components_)
            if (&component->object() != object) problems.push_back(named(*object) + " holds another object's component");
    }

    // Every created component of a listed object steps once of each kind: in
    // that kind's step order, or among the new ones that join every order
    // when the next step begins; it leaves an order only for a step its
    // class does not have.
    std::unordered_map<const Component*, int> waiting;
    // Counted by pointer, so a component queued twice shows as 2. The same map later tells whether
    // a component absent from an order is still waiting to join it.
    for (const Component* component : newComponents_) ++waiting[component];
    for (const auto& [component, count] : waiting)
        if (!listed.count(&component->object()) || count != 1 || !component->created_)
            problems.push_back("a new component is not a created one of a listed object, once");
    const std::pair<const std::vector<Component*>*, Component::StepKind> orders[] = {
        {&physicsOrder_, Component::StepKind::Physics}, {&frameOrder_, Component::StepKind::Frame},
        {&afterFrameOrder_, Component::StepKind::AfterFrame}, {&focusOrder_, Component::StepKind::Focus}};
    for (const auto& [order, kind] : orders) {
        std::unordered_map<const Component*, int> stepping;
        for (std::size_t i = 0; i < order->size(); ++i) {
            const Component* component = (*order)[i];
            ++stepping[component];
            // Only a component that belongs before its predecessor is a fault, so ties may stand
            // either way round. The position reported is that of the later one.
            if (i > 0 && stepsBefore(component, (*order)[i - 1]))
                problems.push_back("a step order is not sorted at " + std::to_string(i));
            // A component that is in an order and also among the new ones would stand in that
            // order twice once the new ones join.
            if (!listed.count(&component->object()))
                problems.push_back("a component of an object that is not listed is in a step order");
            else if (!component->created_ || waiting.count(component))
                problems.push_back("a component of " + named(component->object()) +
                                   " is in a step order but not created, or also new");
        }
        for (const auto& [component, count] : stepping)
            if (count != 1) problems.push_back("a component is in a step order " + std::to_string(count) + " times");
        // The search from the objects' side finds what the order itself cannot show: a component
        // left out. Being absent is allowed while it is new or when its class has no step of this
        // kind.
        for (const SceneObject* object : objects_)
            for (const auto& component : object->components_)
                if (component->created_ && !stepping.count(component.get()) && !waiting.count(component.get()) &&
                    !component->hasNoStep(kind))
                    problems.push_back("a created component of " + named(*object) + " is missing from a step order");
    }

    // Only the owner is checked for these two queues, not whether a component is queued twice.
    for (const auto* queue : {&startQueue_, &waitingForEnable_})
        for (const Component* component : *queue)
            if (!listed.count(&component->object()))
                problems.push_back("a component of an object that is not listed waits to start");
    return problems;
}

// With NDEBUG defined the body is empty and costs nothing. Otherwise the whole list is printed
// before the assert, which ends the program at the first failure.
void World::checkStructure() const {
#ifndef NDEBUG
    const std::vector<std::string> problems = structureProblems();
    for (const std::string& problem : problems) std::fprintf(stderr, "world structure: %s\n", problem.c_str());
    // The text is a non-null pointer and so counts as true: it appears in the assert's message
    // without affecting the condition.
    assert(problems.empty() && "the world's structure is broken (see the lines above)");
#endif
}

}  // namespace engine
