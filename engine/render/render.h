// The render module's face: what a scene asks of whatever draws it. Meshes
// say what an object looks like (a primitive shape in a material colour, or
// a procedural model by name from the model registry), render settings give
// the palette (sky, light, outlines) and the fog, and the overlay layouts
// place the desktop stand-ins for platform screens. Headless runs keep all of it as data; a renderer
// backend (render/gl) reads it every frame. The render module knows no game
// models: the game registers them (engine/render/models.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/choice_field.h"
#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/render/models.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class ComponentRegistry;
class SceneObject;
class World;

// --- meshes ---

enum class MeshShape { Box, Sphere, Cylinder, Capsule, Cone, Plane };

// Content writes the shape and the role by name; a misspelt one stops loading.
template <>
struct Choices<MeshShape> {
    static constexpr const char* what = "shape";
    static constexpr std::array<std::pair<std::string_view, MeshShape>, 6> names{{
        {"box", MeshShape::Box}, {"sphere", MeshShape::Sphere}, {"cylinder", MeshShape::Cylinder},
        {"capsule", MeshShape::Capsule}, {"cone", MeshShape::Cone}, {"plane", MeshShape::Plane}}};
};
template <> struct FieldTraits<MeshShape> : ChoiceField<MeshShape> {};

template <>
struct Choices<MeshRole> {
    static constexpr const char* what = "role";
    static constexpr std::array<std::pair<std::string_view, MeshRole>, 4> names{{
        {"scenery", MeshRole::Scenery}, {"prop", MeshRole::Prop}, {"character", MeshRole::Character},
        {"piece", MeshRole::Piece}}};
};
template <> struct FieldTraits<MeshRole> : ChoiceField<MeshRole> {};

class Mesh : public Component {
public:
    static void describe(ClassBuilder<Mesh>& d);

    MeshShape shape = MeshShape::Box;  // ignored when `model` is set
    // A registered procedural model by name, "" for the primitive shape. A
    // name nobody registered draws as the shape, with one log line.
    std::string model;
    // The model's look: which of the model's colour schemes, 0 for its first.
    std::int32_t look = 0;
    Colour colour{0.8f, 0.8f, 0.8f, 1.0f};
    // The box the shape fills, in the object's own units and space. Models
    // may keep their proportions inside it; standing models have their feet
    // at `center`, floating ones are centred on it (see ModelPlacement).
    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};
    bool castsShadow = true;
    // What the shape is to the scene (see MeshRole): whether it is outlined,
    // takes shadows or casts a piece's blob. A mesh naming a registered
    // model is what the model was registered as.
    MeshRole role = MeshRole::Scenery;
};

void registerRenderParts(ComponentRegistry& registry);

// The meshes of an object and of everything under it, hidden ones too, in
// the object's own space, added to one model's parts (a mesh naming a
// registered model adds that model in its rest pose): what a UI model view
// needs to show a piece of placed content just as the scene draws it.
void addMeshParts(World& world, const SceneObject& root, BuiltModel& out);

// --- the scene's sky, light and fog ---

// How a scene is lit and coloured: the sky's gradient, a hemisphere ambient
// (light from the sky above, bounced light from the ground below), a key
// light, a rim light on the edges of characters and props, the shade of
// their outlines and how far the fog reaches. Colours are linear RGB, 0 to 1.
struct ScenePalette {
    Vec3 zenith{0.27f, 0.58f, 0.95f};   // the sky straight up
    Vec3 horizon{0.80f, 0.92f, 1.00f};
    Vec3 below{0.55f, 0.66f, 0.55f};    // under the horizon (fog replaces it when on)
    Vec3 skyAmbient{0.40f, 0.44f, 0.50f};
    Vec3 groundAmbient{0.21f, 0.22f, 0.21f};
    Vec3 keyColour{0.80f, 0.77f, 0.70f};
    // Where the key light travels (need not be normalised): from above,
    // behind the stage camera and to its left, so faces towards the camera
    // are lit and shadows fall forward-right.
    Vec3 keyDirection{0.45f, -0.85f, 0.38f};
    Vec3 rimColour{0.45f, 0.45f, 0.42f};
    Vec3 outlineShade{0.22f, 0.20f, 0.26f};  // multiplies a part's colour on its outline
    float fogStart = 24;  // distance from the camera where fog begins
    float fogEnd = 120;   // and where it is complete
};

// Components set them (the stage loader picks them by stage number); a
// renderer reads them every frame.
struct RenderSettings {
    std::string skybox;           // the sky the scene asked for by name (reported with a frame)
    ScenePalette palette;         // what the sky, the light and the fog look like
    bool fog = false;
    Colour fogColour{0.5f, 0.5f, 0.5f, 1.0f};
};

// --- where the stand-ins for platform screens sit on the canvas ---

// The advert simulator's full-screen advert and the review dialog: the
// renderer paints them here and the desktop build's input hit-tests the
// same boxes.
struct AdvertLayout {
    UiBox card;
    UiBox closeButton;
    UiBox countdown;    // the ring with the seconds left
    UiBox progressBar;
};

struct ReviewDialogLayout {
    UiBox panel;
    UiBox stars;
    UiBox notNowButton;
    UiBox submitButton;
};

AdvertLayout advertLayout();
ReviewDialogLayout reviewDialogLayout();

}  // namespace engine
