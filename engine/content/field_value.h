// The typed values a content file may give a component field, and how each
// member type of a component maps to one of them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object_ref.h"

namespace engine {

enum class FieldKind {
    Int, Float, Bool, Text, Vector2, Vector3, Colour, Reference,
    IntList, FloatList, TextList, Vec3List, ReferenceList, Calls,
};

const char* describe(FieldKind kind);  // "an integer", "a list of 3D vectors", ...

// A reference to another object of the same file, as a path of names from
// the file's top level (scene) or from the template's root ("" is the root).
struct ObjectPath {
    std::string path;
    bool none = false;  // written as null: the field stays without an object
};

class ComponentClass;
struct OperationInfo;

// An operation a button calls, as the file names it: the object, its
// component class, the operation and the integer it passes (if it takes one).
struct CallDef {
    ObjectPath object;
    const ComponentClass* cls = nullptr;
    const OperationInfo* operation = nullptr;
    std::int32_t arg = 0;
};

// The same, bound to a placed object.
struct BoundCall {
    ObjectRef object;
    const ComponentClass* cls = nullptr;
    const OperationInfo* operation = nullptr;
    std::int32_t arg = 0;

    // Calls the operation; false when the object or its component is gone.
    bool invoke() const;
};

using FieldValue = std::variant<std::int32_t, float, bool, std::string, Vec2, Vec3, Colour, ObjectPath,
                                std::vector<std::int32_t>, std::vector<float>, std::vector<std::string>,
                                std::vector<Vec3>, std::vector<ObjectPath>, std::vector<CallDef>>;

// Turns a reference path into an object while a file is placed.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual ObjectRef resolve(const ObjectPath& path) const = 0;
};

template <class M>
struct FieldTraits;

template <class M>
struct PlainField {
    static void assign(M& member, const FieldValue& value, const ReferenceResolver&) {
        member = std::get<M>(value);
    }
};

template <> struct FieldTraits<std::int32_t> : PlainField<std::int32_t> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldTraits<float> : PlainField<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldTraits<bool> : PlainField<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldTraits<std::string> : PlainField<std::string> { static constexpr FieldKind kind = FieldKind::Text; };
template <> struct FieldTraits<Vec2> : PlainField<Vec2> { static constexpr FieldKind kind = FieldKind::Vector2; };
template <> struct FieldTraits<Vec3> : PlainField<Vec3> { static constexpr FieldKind kind = FieldKind::Vector3; };
template <> struct FieldTraits<Colour> : PlainField<Colour> { static constexpr FieldKind kind = FieldKind::Colour; };
template <> struct FieldTraits<std::vector<std::int32_t>> : PlainField<std::vector<std::int32_t>> { static constexpr FieldKind kind = FieldKind::IntList; };
template <> struct FieldTraits<std::vector<float>> : PlainField<std::vector<float>> { static constexpr FieldKind kind = FieldKind::FloatList; };
template <> struct FieldTraits<std::vector<std::string>> : PlainField<std::vector<std::string>> { static constexpr FieldKind kind = FieldKind::TextList; };
template <> struct FieldTraits<std::vector<Vec3>> : PlainField<std::vector<Vec3>> { static constexpr FieldKind kind = FieldKind::Vec3List; };

template <>
struct FieldTraits<ObjectRef> {
    static constexpr FieldKind kind = FieldKind::Reference;
    static void assign(ObjectRef& member, const FieldValue& value, const ReferenceResolver& resolver) {
        member = resolver.resolve(std::get<ObjectPath>(value));
    }
};

template <>
struct FieldTraits<std::vector<ObjectRef>> {
    static constexpr FieldKind kind = FieldKind::ReferenceList;
    static void assign(std::vector<ObjectRef>& member, const FieldValue& value, const ReferenceResolver& resolver) {
        member.clear();
        for (const ObjectPath& path : std::get<std::vector<ObjectPath>>(value)) member.push_back(resolver.resolve(path));
    }
};

template <>
struct FieldTraits<std::vector<BoundCall>> {
    static constexpr FieldKind kind = FieldKind::Calls;
    static void assign(std::vector<BoundCall>& member, const FieldValue& value, const ReferenceResolver& resolver) {
        member.clear();
        for (const CallDef& call : std::get<std::vector<CallDef>>(value))
            member.push_back({resolver.resolve(call.object), call.cls, call.operation, call.arg});
    }
};

// A reference to a component: the file names its object, which must carry one.
template <class T>
struct FieldTraits<ComponentRef<T>> {
    static constexpr FieldKind kind = FieldKind::Reference;
    static void assign(ComponentRef<T>& member, const FieldValue& value, const ReferenceResolver& resolver) {
        ObjectRef object = resolver.resolve(std::get<ObjectPath>(value));
        member = ComponentRef<T>(object ? object->template getComponent<T>() : nullptr);
    }
};

}  // namespace engine
