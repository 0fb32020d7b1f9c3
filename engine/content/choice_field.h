// Fields that name one of a fixed set of choices (a mesh's shape, an
// image's shape, a text's alignment). Content writes the choice as a text;
// a name that is not one of them is a content error when the file is read.
// A module lists an enum's names by specialising Choices<E>:
//   template <> struct Choices<E> { static constexpr const char* what = "...";
//                                   static constexpr std::array<std::pair<std::string_view, E>, N> names{...}; };
// and makes the field with `template <> struct FieldTraits<E> : ChoiceField<E> {};`.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/field_value.h"

namespace engine {

// The content names of each choice, and what the choice is of (for messages).
template <class E>
struct Choices;

template <class E>
std::optional<E> parseChoice(std::string_view name) {
    for (const auto& [choiceName, value] : Choices<E>::names)
        if (choiceName == name) return value;
    return std::nullopt;
}

template <class E>
std::string_view choiceName(E value) {
    for (const auto& [name, choice] : Choices<E>::names)
        if (choice == value) return name;
    assert(false && "a choice without a name");
    return {};
}

template <class E>
struct ChoiceField {
    static constexpr FieldKind kind = FieldKind::Text;

    static void assign(E& member, const FieldValue& value, const ReferenceResolver&) {
        const std::optional<E> choice = parseChoice<E>(std::get<std::string>(value));
        assert(choice && "the value was checked when the file was read");
        member = *choice;
    }

    static std::string problem(const FieldValue& value) {
        const std::string& name = std::get<std::string>(value);
        if (parseChoice<E>(name)) return {};
        std::string known;
        for (const auto& [choiceName, choice] : Choices<E>::names)
            known += (known.empty() ? "" : ", ") + std::string(choiceName);
        return std::string("unknown ") + Choices<E>::what + " \"" + name + "\" (one of " + known + ")";
    }
};

}  // namespace engine
