// Soft round shadows under wolves, towers and coins: a dark blob laid on
// the highest surface below each caster (found among the scene's box,
// plane and cylinder meshes), smaller and fainter the higher the caster is.
// A blob is a disc of rings whose corners carry its darkness, so the scene's
// own program draws it (unlit, blended) and its edge fades out as the
// corners' alpha blends across the rings.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"
#include "engine/render/gl/internal/scene_vertex.h"

namespace engine {

class SceneObject;

struct GroundPiece {
    glm::mat4 worldToUnit;  // into the piece's unit box
    glm::mat4 unitToWorld;
    const SceneObject* owner;
};

struct ShadowCaster {
    Vec3 foot;     // the bottom middle of the caster, world space
    float radius;  // of the blob when the caster stands on the ground
    const SceneObject* owner;
    // Higher above the ground than this casts nothing (a block stacked on another).
    float castsUpTo = 1e9f;
};

class BlobShadows {
public:
    void clear();
    void addGround(const GroundPiece& piece) { ground_.push_back(piece); }
    void addCaster(const ShadowCaster& caster) { casters_.push_back(caster); }

    // The blobs, one disc per caster over ground.
    const IndexedBatch& build();

    // The highest ground point straight below `from` (not on `skip` or under it).
    bool groundBelow(const Vec3& from, const SceneObject* skip, Vec3& hit) const;

private:
    std::vector<GroundPiece> ground_;
    std::vector<ShadowCaster> casters_;
    IndexedBatch blobs_;
};

}  // namespace engine
