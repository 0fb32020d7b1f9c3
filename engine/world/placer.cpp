#include "engine/world/internal/placer.h"

#include <sstream>

#include "engine/content/content_error.h"
#include "engine/world/world.h"

namespace engine {

// Where the references of a part of the file are read from: the root of a
// placed template, or the top level of a scene file.
struct Placer::Scope : ReferenceResolver {
    SceneObject* root = nullptr;                  // template: paths start below it
    const std::vector<SceneObject*>* top = nullptr;  // scene: paths start among these
    std::string file;
    mutable std::string place;

    ObjectRef resolve(const ObjectPath& path) const override {
        if (path.none) return {};
        std::vector<std::string> names;
        std::stringstream stream(path.path);
        for (std::string part; std::getline(stream, part, '/');)
            if (!part.empty()) names.push_back(part);
        SceneObject* found = root;
        std::size_t first = 0;
        if (!root) {
            found = nullptr;
            for (SceneObject* candidate : *top)
                if (!names.empty() && candidate->name() == names[0]) { found = candidate; break; }
            first = 1;
        }
        for (std::size_t i = first; found && i < names.size(); ++i) found = found->findChild(names[i]);
        if (!found) throw ContentError(ContentErrorKind::DanglingReference, file, place, "dangling reference \"" + path.path + "\"");
        return found->ref();
    }
};

Placer::Placer(World& world, const ContentFile& file) : world_(world), file_(file) {}

Placer::~Placer() = default;

void Placer::placeScene() {
    Scope& scope = *scopes_.emplace_back(std::make_unique<Scope>());
    // Points at the list still being filled, so a field can refer to a root that comes later in
    // the file.
    scope.top = &roots_;
    scope.file = file_.path;
    for (const ObjectDef& def : file_.roots) roots_.push_back(&build(def, nullptr, &scope));
    assignFields();
}

SceneObject& Placer::placeTemplate(SceneObject* parent) {
    ObjectDef rootDef = file_.roots.front();
    rootDef.referenceRoot = true;
    SceneObject& root = build(rootDef, parent, nullptr);
    roots_.push_back(&root);
    // Must run before this function returns: pending_ points at component definitions inside the
    // local rootDef.
    assignFields();
    return root;
}

SceneObject& Placer::build(const ObjectDef& def, SceneObject* parent, const Scope* scope) {
    SceneObject& object = world_.newObject(def.name, parent, false);
    // From here down, references resolve against this object instead of the enclosing scope, so
    // paths inside a nested template stay within it.
    if (def.referenceRoot) {
        Scope& own = *scopes_.emplace_back(std::make_unique<Scope>());
        own.root = &object;
        own.file = def.file;
        scope = &own;
    }
    object.setTag(def.tag);
    object.transform().setLocalPosition(def.position);
    object.transform().setLocalRotation(def.rotation);
    object.transform().setLocalScale(def.scale);
    object.shownSelf_ = def.shown;
    object.shownInTree_ = def.shown && (!parent || parent->isShown());
    for (const ComponentDef& componentDef : def.components) {
        Component& component = object.attach(componentDef.cls->make());
        pending_.push_back({&component, &componentDef, scope});
    }
    for (const ObjectDef& child : def.children) build(child, &object, scope);
    return object;
}

void Placer::assignFields() {
    for (const PendingComponent& pending : pending_) {
        for (const FieldDef& field : pending.def->fields) {
            // Recorded before each assignment, so the error for a dangling reference names the
            // field being set.
            pending.scope->place = field.place;
            field.field->assign(*pending.component, field.value, *pending.scope);
        }
    }
    pending_.clear();
}

void Placer::bringToLife() {
    for (SceneObject* root : roots_) world_.bringToLife(*root);
}

}  // namespace engine
