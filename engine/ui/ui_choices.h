// The UI parts' fields that name one of a fixed set of choices (an image's
// shape, a text's alignment), with their content names.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/content/choice_field.h"

namespace engine {

enum class UiShape { Rect, Panel, Ring, Circle };
enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

template <>
struct Choices<UiShape> {
    static constexpr const char* what = "shape";
    static constexpr std::array<std::pair<std::string_view, UiShape>, 4> names{{
        {"rect", UiShape::Rect}, {"panel", UiShape::Panel}, {"ring", UiShape::Ring}, {"circle", UiShape::Circle}}};
};

template <>
struct Choices<TextAlign> {
    static constexpr const char* what = "alignment";
    static constexpr std::array<std::pair<std::string_view, TextAlign>, 3> names{{
        {"left", TextAlign::Left}, {"centre", TextAlign::Centre}, {"right", TextAlign::Right}}};
};

template <>
struct Choices<TextVerticalAlign> {
    static constexpr const char* what = "vertical alignment";
    static constexpr std::array<std::pair<std::string_view, TextVerticalAlign>, 3> names{{
        {"top", TextVerticalAlign::Top}, {"middle", TextVerticalAlign::Middle}, {"bottom", TextVerticalAlign::Bottom}}};
};

template <> struct FieldTraits<UiShape> : ChoiceField<UiShape> {};
template <> struct FieldTraits<TextAlign> : ChoiceField<TextAlign> {};
template <> struct FieldTraits<TextVerticalAlign> : ChoiceField<TextVerticalAlign> {};

}  // namespace engine
