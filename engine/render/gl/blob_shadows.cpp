#include "engine/render/gl/internal/blob_shadows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr float kReachAbove = 0.6f;   // ground this far above the foot still counts (a slope, a step)
constexpr float kFadeHeight = 5.0f;   // a caster this high casts nothing
constexpr float kRestStrength = 0.55f;  // the blob's darkness under a caster on the ground
constexpr float kLowestScale = 0.45f;   // how small the blob gets at kFadeHeight

// A caster in the air leaves a smaller, fainter blob the higher it is, as
// the contact shadow of a jump does: its height reads at a glance.
float shadowStrength(float height) {
    const float left = std::clamp(1.0f - height / kFadeHeight, 0.0f, 1.0f);
    return kRestStrength * left * left;
}

float shadowScale(float height) {
    return glm::mix(1.0f, kLowestScale, std::clamp(height / kFadeHeight, 0.0f, 1.0f));
}

bool isUnder(const SceneObject* object, const SceneObject* ancestor) {
    for (const SceneObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Where a ray enters the unit box, as a ray parameter; none when it misses.
bool enterUnitBox(const Vec3& origin, const Vec3& direction, float& t) {
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        if (std::abs(d) < 1e-9f) {
            if (o < -0.5f - 1e-4f || o > 0.5f + 1e-4f) return false;
            continue;
        }
        float t0 = (-0.5f - o) / d, t1 = (0.5f - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
    }
    if (near > far || far < 0) return false;
    t = std::max(near, 0.0f);
    return true;
}

}  // namespace

void BlobShadows::clear() {
    ground_.clear();
    casters_.clear();
    vertices_.clear();
}

bool BlobShadows::groundBelow(const Vec3& from, const SceneObject* skip, Vec3& hit) const {
    const Vec3 start = from + Vec3(0, kReachAbove, 0);
    bool found = false;
    for (const GroundPiece& piece : ground_) {
        if (skip && isUnder(piece.owner, skip)) continue;
        const Vec3 o = Vec3(piece.worldToUnit * glm::vec4(start, 1.0f));
        const Vec3 d = Vec3(piece.worldToUnit * glm::vec4(0, -1, 0, 0));
        float t = 0;
        if (!enterUnitBox(o, d, t)) continue;
        const Vec3 point = Vec3(piece.unitToWorld * glm::vec4(o + d * t, 1.0f));
        if (point.y > start.y + 1e-3f) continue;
        if (!found || point.y > hit.y) hit = point;
        found = true;
    }
    return found;
}

const std::vector<ShadowVertex>& BlobShadows::build() {
    vertices_.clear();
    for (const ShadowCaster& caster : casters_) {
        Vec3 ground;
        if (!groundBelow(caster.foot, caster.owner, ground)) continue;
        const float height = std::max(0.0f, caster.foot.y - ground.y);
        if (height > caster.castsUpTo) continue;
        const float strength = shadowStrength(height);
        if (strength <= 0.01f) continue;
        const float r = caster.radius * shadowScale(height);
        const Vec3 c = ground + Vec3(0, 0.03f, 0);
        const ShadowVertex a{c + Vec3(-r, 0, -r), {-1, -1, strength}};
        const ShadowVertex b{c + Vec3(r, 0, -r), {1, -1, strength}};
        const ShadowVertex d{c + Vec3(r, 0, r), {1, 1, strength}};
        const ShadowVertex e{c + Vec3(-r, 0, r), {-1, 1, strength}};
        vertices_.insert(vertices_.end(), {a, d, b, a, e, d});
    }
    return vertices_;
}

}  // namespace engine
