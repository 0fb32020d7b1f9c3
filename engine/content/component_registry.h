// The component registry: every class a content file may name, with its
// factory, the fields a file may set and the operations a button may call.
// Content names classes, fields and operations exactly as the code does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/content/field_value.h"
#include "engine/scene/component.h"

namespace engine {

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void(Component&, const FieldValue&, const ReferenceResolver&)> assign;
    // For a text that names one of a fixed set of choices: what is wrong with
    // the value a file gives ("" when it will do), checked when the file is read.
    std::function<std::string(const FieldValue&)> check;
};

struct OperationInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, std::int32_t)> call;
};

class ComponentClass {
public:
    std::string name;
    // Scene-start (and step) order: lower values run first, then file order.
    int startOrder = 0;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ComponentClass& cls) : cls_(&cls) {}

    // `Owner` is T or a base of it, so inherited fields and operations register too.
    template <class M, class Owner>
    ClassBuilder& field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo info{std::move(name), FieldTraits<M>::kind,
                       [member](Component& c, const FieldValue& v, const ReferenceResolver& r) {
                           FieldTraits<M>::assign(static_cast<T&>(c).*member, v, r);
                       },
                       nullptr};
        if constexpr (requires(const FieldValue& v) { FieldTraits<M>::problem(v); })
            info.check = [](const FieldValue& v) { return FieldTraits<M>::problem(v); };
        cls_->fields.push_back(std::move(info));
        return *this;
    }
    // A field the class sets through a setter (so that it hears of changes).
    template <class V, class Owner>
    ClassBuilder& field(std::string name, void (Owner::*setter)(V)) {
        static_assert(std::is_base_of_v<Owner, T>);
        using Value = std::remove_cvref_t<V>;
        FieldInfo info{std::move(name), FieldTraits<Value>::kind,
                       [setter](Component& c, const FieldValue& v, const ReferenceResolver& r) {
                           Value value{};
                           FieldTraits<Value>::assign(value, v, r);
                           (static_cast<T&>(c).*setter)(value);
                       },
                       nullptr};
        if constexpr (requires(const FieldValue& v) { FieldTraits<Value>::problem(v); })
            info.check = [](const FieldValue& v) { return FieldTraits<Value>::problem(v); };
        cls_->fields.push_back(std::move(info));
        return *this;
    }
    template <class Owner>
    ClassBuilder& operation(std::string name, void (Owner::*fn)()) {
        static_assert(std::is_base_of_v<Owner, T>);
        cls_->operations.push_back(
            {std::move(name), false, [fn](Component& c, std::int32_t) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    template <class Owner>
    ClassBuilder& operation(std::string name, void (Owner::*fn)(std::int32_t)) {
        static_assert(std::is_base_of_v<Owner, T>);
        cls_->operations.push_back(
            {std::move(name), true, [fn](Component& c, std::int32_t arg) { (static_cast<T&>(c).*fn)(arg); }});
        return *this;
    }
    ClassBuilder& startOrder(int order) {
        cls_->startOrder = order;
        return *this;
    }

private:
    ComponentClass* cls_;
};

class ComponentRegistry {
public:
    template <class T>
    ClassBuilder<T> add(std::string name) {
        auto cls = std::make_unique<ComponentClass>();
        cls->name = std::move(name);
        cls->make = [] { return std::make_unique<T>(); };
        ComponentClass& added = insert(typeid(T), std::move(cls));
        ClassBuilder<T> builder(added);
        // A class that has fields or operations describes them itself, next to its code.
        if constexpr (requires { T::describe(builder); }) T::describe(builder);
        return builder;
    }

    const ComponentClass* find(std::string_view name) const;
    const ComponentClass* classOf(const Component& component) const;
    template <class T>
    const ComponentClass* classOf() const {
        auto it = byType_.find(typeid(T));
        return it == byType_.end() ? nullptr : it->second;
    }
    std::vector<const ComponentClass*> classes() const;

    // Calls an operation a button (or a script) names on a component.
    // Returns false when the class has no such operation.
    static bool call(Component& component, std::string_view operation, std::optional<std::int32_t> arg);

private:
    ComponentClass& insert(std::type_index type, std::unique_ptr<ComponentClass> cls);

    std::vector<std::unique_ptr<ComponentClass>> classes_;
    std::unordered_map<std::string, ComponentClass*> byName_;
    std::unordered_map<std::type_index, ComponentClass*> byType_;
};

}  // namespace engine
