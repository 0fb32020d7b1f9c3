// Content as parsed and checked once: the objects a scene or template file
// describes, with their components' field values. Placing a def builds
// scene objects from it without touching JSON again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/field_value.h"
#include "engine/math/math.h"

namespace engine {

// How deeply objects may nest in a scene or template, counting the objects
// of the templates it places: deep enough for any stage, and a bound on the
// recursion of everything that walks a tree (loading, placing, showing).
inline constexpr int kMaxObjectDepth = 256;

struct FieldDef {
    const FieldInfo* field = nullptr;
    FieldValue value;
    std::string place;  // JSON path, for errors found while placing
};

struct ComponentDef {
    const ComponentClass* cls = nullptr;
    std::vector<FieldDef> fields;
    std::string place;
};

struct ObjectDef {
    std::string name;
    std::string tag = "Untagged";
    bool shown = true;
    Vec3 position{0, 0, 0};
    Quat rotation = kIdentityRotation;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
    int height = 1;  // levels of objects from this one down: 1 without children
    // Set on the root of a placed template: references below it are read
    // from this object, not from the top of the file that placed it.
    bool referenceRoot = false;
    std::string file;  // the file that described this object, for errors
};

// One parsed file: a scene (several top-level objects) or a template (one).
struct ContentFile {
    std::string name;
    std::string path;
    std::vector<ObjectDef> roots;
};

}  // namespace engine
