// Inside of the world: builds scene objects from a parsed file. All objects
// and components of the file are made first, then their fields are set
// (references resolve to objects of the same file), and only then do their
// creation steps run, so a component's creation sees its fields set.
#pragma once

#define PAWDO_INTERNAL_OF world
#include "engine/internal_only.h"

#include <memory>
#include <vector>

#include "engine/content/object_def.h"

namespace engine {

class World;
class SceneObject;

class Placer {
public:
    Placer(World& world, const ContentFile& file);
    ~Placer();

    void placeScene();
    SceneObject& placeTemplate(SceneObject* parent);
    // Runs the creation steps of everything placed, in file order.
    void bringToLife();

private:
    struct Scope;
    struct PendingComponent {
        Component* component;
        const ComponentDef* def;
        const Scope* scope;
    };

    SceneObject& build(const ObjectDef& def, SceneObject* parent, const Scope* scope);
    void assignFields();

    World& world_;
    const ContentFile& file_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<SceneObject*> roots_;
    std::vector<PendingComponent> pending_;
};

}  // namespace engine
