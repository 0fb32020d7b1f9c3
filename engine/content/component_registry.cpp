/*
 * Looks up component classes, and their fields and operations, and runs operations by name or
 * through a bound call. The registry owns each class description and indexes it both by content
 * name and by C++ type. Lookups that find nothing return null, and calls that find no match return
 * false, so callers must check the result.
 */
#include "engine/content/component_registry.h"

#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>

namespace engine {

// The pointer leads into the `fields` vector, so registering another field on this class may
// invalidate it.
const FieldInfo* ComponentClass::field(std::string_view fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ComponentClass::operation(std::string_view operationName) const {
    auto it = std::find_if(operations.begin(), operations.end(),
                           [&](const OperationInfo& o) { return o.name == operationName; });
    return it == operations.end() ? nullptr : &*it;
}

// The maps hold plain pointers into objects owned by classes_. Those stay put when the vector
// grows, because only the unique_ptrs move. The assert is gone in builds with NDEBUG, where a
// repeated name would replace the earlier map entry.
ComponentClass& ComponentRegistry::insert(std::type_index type, std::unique_ptr<ComponentClass> cls) {
    assert(!byName_.count(cls->name) && "a component class is registered twice");
    ComponentClass& added = *cls;
    byName_[added.name] = &added;
    byType_[type] = &added;
    classes_.push_back(std::move(cls));
    return added;
}

const ComponentClass* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentClass* ComponentRegistry::classOf(const Component& component) const {
    // typeid gives the object's dynamic type, so a class derived from a registered one is not
    // found unless registered itself.
    auto it = byType_.find(typeid(component));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentClass*> ComponentRegistry::classes() const {
    std::vector<const ComponentClass*> all;
    for (const auto& cls : classes_) all.push_back(cls.get());
    return all;
}

bool ComponentRegistry::call(Component& component, std::string_view operation, std::optional<std::int32_t> arg) {
    const ComponentClass* cls = component.componentClass();
    const OperationInfo* op = cls ? cls->operation(operation) : nullptr;
    if (!op) return false;
    // A missing argument becomes 0; operations that take none ignore it.
    op->call(component, arg.value_or(0));
    return true;
}

}  // namespace engine

namespace engine {

// Calls the first component of the class on the target and stops there, even if the object has
// several. Classes are compared by address, so `cls` must be the same description the component
// reports.
bool BoundCall::invoke() const {
    SceneObject* target = object.get();
    if (!target || !operation) return false;
    for (const auto& component : target->components()) {
        if (component->componentClass() == cls) {
            operation->call(*component, arg);
            return true;
        }
    }
    return false;
}

const char* describe(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "an integer";
        case FieldKind::Float: return "a number";
        case FieldKind::Bool: return "true or false";
        case FieldKind::Text: return "a text";
        case FieldKind::Vector2: return "a 2D vector [x, y]";
        case FieldKind::Vector3: return "a 3D vector [x, y, z]";
        case FieldKind::Colour: return "a colour [r, g, b, a]";
        case FieldKind::Reference: return "a reference {\"ref\": \"path\"} or null";
        case FieldKind::IntList: return "a list of integers";
        case FieldKind::FloatList: return "a list of numbers";
        case FieldKind::TextList: return "a list of texts";
        case FieldKind::Vec3List: return "a list of 3D vectors";
        case FieldKind::ReferenceList: return "a list of references";
        case FieldKind::Calls: return "a list of calls {\"object\", \"class\", \"operation\", \"arg\"}";
    }
    // Reached only by a value outside the listed kinds. Having no default case lets compilers warn
    // when a new kind is left out.
    return "a value";
}

}  // namespace engine
