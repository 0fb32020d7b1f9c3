// Fields of the UI parts that name one of a fixed set of choices (an image's
// shape, a text's alignment). Content writes the choice as a text; a name
// that is not one of them is a content error when the file is read.
#pragma once

#include <array>
#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/field_value.h"

namespace engine {

enum class UiShape { Rect, Panel, Ring, Circle };
enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// The content names of each choice, and what the choice is of (for messages).
template <class E>
struct UiChoices;

template <>
struct UiChoices<UiShape> {
    static constexpr const char* what = "shape";
    static constexpr std::array<std::pair<std::string_view, UiShape>, 4> names{{
        {"rect", UiShape::Rect}, {"panel", UiShape::Panel}, {"ring", UiShape::Ring}, {"circle", UiShape::Circle}}};
};

template <>
struct UiChoices<TextAlign> {
    static constexpr const char* what = "alignment";
    static constexpr std::array<std::pair<std::string_view, TextAlign>, 3> names{{
        {"left", TextAlign::Left}, {"centre", TextAlign::Centre}, {"right", TextAlign::Right}}};
};

template <>
struct UiChoices<TextVerticalAlign> {
    static constexpr const char* what = "vertical alignment";
    static constexpr std::array<std::pair<std::string_view, TextVerticalAlign>, 3> names{{
        {"top", TextVerticalAlign::Top}, {"middle", TextVerticalAlign::Middle}, {"bottom", TextVerticalAlign::Bottom}}};
};

template <class E>
std::optional<E> parseUiChoice(std::string_view name) {
    for (const auto& [choiceName, value] : UiChoices<E>::names)
        if (choiceName == name) return value;
    return std::nullopt;
}

template <class E>
std::string_view uiChoiceName(E value) {
    for (const auto& [choiceName, choice] : UiChoices<E>::names)
        if (choice == value) return choiceName;
    assert(false && "a choice without a name");
    return {};
}

template <class E>
struct UiChoiceField {
    static constexpr FieldKind kind = FieldKind::Text;

    static void assign(E& member, const FieldValue& value, const ReferenceResolver&) {
        const std::optional<E> choice = parseUiChoice<E>(std::get<std::string>(value));
        assert(choice && "the value was checked when the file was read");
        member = *choice;
    }

    static std::string problem(const FieldValue& value) {
        const std::string& name = std::get<std::string>(value);
        if (parseUiChoice<E>(name)) return {};
        std::string known;
        for (const auto& [choiceName, choice] : UiChoices<E>::names)
            known += (known.empty() ? "" : ", ") + std::string(choiceName);
        return std::string("unknown ") + UiChoices<E>::what + " \"" + name + "\" (one of " + known + ")";
    }
};

template <> struct FieldTraits<UiShape> : UiChoiceField<UiShape> {};
template <> struct FieldTraits<TextAlign> : UiChoiceField<TextAlign> {};
template <> struct FieldTraits<TextVerticalAlign> : UiChoiceField<TextVerticalAlign> {};

}  // namespace engine
