// Procedural models as the renderer sees them: a registry that maps a
// mesh's model name to a builder of primitives, and a model's animator clip
// names to poses. The game fills it when its world is made; the renderer
// only reads it. Everything here is plain data and GLM, with no GL, so
// headless programs build and check models too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"

namespace engine {

// The unit primitives models are built from, each filling the box from
// -0.5 to 0.5 on every axis (cylinders, cones and hemispheres stand along
// y; the plane lies at y = 0 facing up).
enum class Primitive {
    Box,
    Sphere,
    Cylinder,      // with both caps
    Tube,          // a cylinder's side only (a capsule's middle)
    Hemisphere,    // the upper half of a sphere, flat side at y = -0.5, radius 0.5, height 1
    Cone,          // base at y = -0.5, apex at y = 0.5
    Pyramid,       // a four-sided cone, faceted (ears, flames)
    Plane,
    Disc,          // a flat circle at y = 0 facing up
    // The rounded forms characters are built from: smooth, and coarser than
    // Sphere so that a whole creature of them stays cheap.
    Ellipsoid,     // an ellipsoid touching the box's six faces
    Capsule,       // along y: a tube with round ends, each end a fifth of the height
                   // (so the ends are round when it is two and a half times as tall as wide)
    CoarseEllipsoid,  // the two above, coarser still: for creatures drawn small and many
    CoarseCapsule,
    Ring,          // a thin torus lying flat: outer edge on the box's sides, the tube a
                   // twentieth of the width thick (round when the box is a twentieth as tall as wide)
    Count
};

// An emissive part is drawn unlit (flames, glowing things).
enum class Lighting { Lit, Emissive };

struct ModelPart {
    Primitive primitive = Primitive::Box;
    glm::mat4 partToWorld{1.0f};  // the unit primitive to world space
    Colour colour;                // alpha below 1 draws it see-through
    Lighting lighting = Lighting::Lit;
};

// Matrix helpers for building models out of parts.
glm::mat4 partMatrix(const Vec3& centre, const Vec3& size);
glm::mat4 translation(const Vec3& offset);
glm::mat4 scaling(const Vec3& size);
glm::mat4 rotationDegrees(const Vec3& eulerDegrees);
Vec3 transformPoint(const glm::mat4& m, const Vec3& p);
// How far apart two points are once transformed.
float reach(const glm::mat4& m, const Vec3& from, const Vec3& to);
// The unit Capsule laid from `from` to `to` (the middles of its two round
// ends), `radius` thick: a limb between two joints.
glm::mat4 capsuleBetween(const Vec3& from, const Vec3& to, float radius);

// Where a mesh's model goes: its object's world matrix and the box the
// mesh's `center` and `size` give in the object's own space. Models that
// stand on the ground have their feet at `center` and rise `size.y` above
// it, as a character stands on its object's origin; floating ones are
// centred on `center`. Models that must not be squashed keep their own
// proportions and are as large as fits the box.
struct ModelPlacement {
    glm::mat4 objectToWorld{1.0f};
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
};

// Whether `center` is the model's feet or its middle.
enum class Pivot { Feet, Middle };

// Which sides of the box a model must fit: all three, or only its width and
// height (a creature seen from behind; its length follows from its shape).
enum class Fit { Box, WidthAndHeight };

// The unit box (-0.5 to 0.5) stretched onto the mesh's box.
glm::mat4 fillBox(const ModelPlacement& placement, Pivot pivot = Pivot::Middle);

// Model units to world: a model whose floor is y = 0, centred on x and z,
// `extent` across, scaled uniformly to fit the mesh's box and set on its floor.
glm::mat4 fitOnFloor(const ModelPlacement& placement, const Vec3& extent, Pivot pivot, Fit fit = Fit::Box);

// The uniform scale fitOnFloor uses.
float fitScale(const ModelPlacement& placement, const Vec3& extent, Fit fit = Fit::Box);

// The bounds (as a unit box) of a model fitted with fitOnFloor.
glm::mat4 fittedBounds(const ModelPlacement& placement, const Vec3& extent, Pivot pivot, Fit fit = Fit::Box);

// The box round parts (each one's unit box, world space), as a unit box:
// the bounds of a model whose shape moves too much for a fixed box.
glm::mat4 boundsAround(const std::vector<ModelPart>& parts);

// A model's pose: channels whose meaning belongs to the model (a leg's
// swing, the jaw). A change of clip crossfades channel by channel.
inline constexpr std::size_t kModelPoseChannels = 24;

struct ModelPose {
    std::array<float, kModelPoseChannels> channels{};
};

// Moves a pose part of the way to another (0 stays, 1 arrives).
ModelPose easeTowards(const ModelPose& from, const ModelPose& to, float amount);

// `normalizedTime` runs 0 to 1 through the clip (a looping clip wraps).
using PoseFunction = std::function<ModelPose(float normalizedTime)>;

// What a builder draws a model from this frame.
struct ModelInput {
    ModelPlacement placement;
    Colour colour{1, 1, 1, 1};  // the mesh's material colour
    std::int32_t look = 0;      // the mesh's look: which of the model's colour schemes
    double seconds = 0;         // the world's time, for spinning and flickering
    ModelPose pose;             // from the animator's clip (the rest pose without one)
};

// A soft round shadow under a model standing on the ground.
struct ShadowBlob {
    Vec3 foot;     // the bottom middle of the model, world space
    float radius;  // of the blob while the model stands on the ground
};

struct BuiltModel {
    std::vector<ModelPart> parts;
    glm::mat4 bounds{1.0f};            // the model's bounds as a unit box, world space
    std::optional<ShadowBlob> shadow;  // drawn when the mesh casts shadows

    void clear();
    void add(Primitive primitive, const glm::mat4& partToWorld, const Colour& colour,
             Lighting lighting = Lighting::Lit);
};

using ModelBuilder = std::function<void(const ModelInput& input, BuiltModel& out)>;

// What a mesh is to the scene, which decides how it is drawn. Characters,
// props and pieces have an outline and a rim light, so they stand out from
// the scenery around them; the flat solid tops of scenery take the blob
// shadows. A piece is a loose thing the physics tips and rolls about (a
// tower's blocks, a crate, a ball): it casts a blob of its own size, takes
// none, and fades with the fellow pieces under its parent when they hide
// the camera's target.
enum class MeshRole { Scenery, Prop, Character, Piece };

struct ModelDefinition {
    ModelBuilder build;
    MeshRole role = MeshRole::Scenery;  // what every mesh naming the model is
    PoseFunction restPose;  // for an empty or unknown clip; none when no animator moves the model
    std::map<std::string, PoseFunction, std::less<>> clipPoses;

    bool isPosed() const { return restPose || !clipPoses.empty(); }
    // The pose of a clip `normalizedTime` (clamped to 0..1) through it.
    ModelPose poseFor(std::string_view clip, float normalizedTime) const;
};

class ModelRegistry {
public:
    // Adds poses to a model as it is registered.
    class Entry {
    public:
        explicit Entry(ModelDefinition& definition) : definition_(&definition) {}
        Entry& restPose(PoseFunction pose);
        Entry& pose(std::string clip, PoseFunction pose);

    private:
        ModelDefinition* definition_;
    };

    // A name registered twice is a programming error.
    Entry add(std::string name, ModelBuilder build);
    // Sets what a registered model is to the scene (an unknown name is a
    // programming error).
    void setRole(std::string_view name, MeshRole role);
    // None for a name nobody registered.
    const ModelDefinition* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, ModelDefinition, std::less<>> models_;
};

}  // namespace engine
