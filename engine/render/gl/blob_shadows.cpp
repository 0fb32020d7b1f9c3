#include "engine/render/gl/internal/blob_shadows.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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

// The blob's darkness from its middle out: flat to a quarter of its radius,
// then falling away smoothly to nothing at its edge.
constexpr int kBlobSegments = 8;
constexpr float kRingRadii[] = {0.25f, 0.5f, 0.75f, 1.0f};
constexpr float kRingDarkness[] = {1.0f, 0.74f, 0.26f, 0.0f};
constexpr Colour kShadowColour{0.05f, 0.04f, 0.08f, 1};

void addBlob(IndexedBatch& out, const Vec3& centre, float radius, float strength) {
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    auto corner = [&](const Vec3& at, float darkness) {
        Colour c = kShadowColour;
        c.a = strength * darkness;
        out.vertices.push_back({at, Vec3(0.0f), packColour(c)});
    };
    corner(centre, 1);
    for (std::size_t ring = 0; ring < std::size(kRingRadii); ++ring) {
        for (int i = 0; i < kBlobSegments; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kBlobSegments;
            corner(centre + Vec3(std::cos(angle), 0, std::sin(angle)) * (radius * kRingRadii[ring]), kRingDarkness[ring]);
        }
    }
    auto at = [&](std::size_t ring, int i) {  // ring 0 is the first ring round the middle
        return first + 1 + static_cast<std::uint32_t>(ring * kBlobSegments) + static_cast<std::uint32_t>(i % kBlobSegments);
    };
    for (int i = 0; i < kBlobSegments; ++i) out.indices.insert(out.indices.end(), {first, at(0, i), at(0, i + 1)});
    for (std::size_t ring = 0; ring + 1 < std::size(kRingRadii); ++ring) {
        for (int i = 0; i < kBlobSegments; ++i)
            out.indices.insert(out.indices.end(), {at(ring, i), at(ring + 1, i), at(ring + 1, i + 1), at(ring, i),
                                                   at(ring + 1, i + 1), at(ring, i + 1)});
    }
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
    blobs_.clear();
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

const IndexedBatch& BlobShadows::build() {
    blobs_.clear();
    for (const ShadowCaster& caster : casters_) {
        Vec3 ground;
        if (!groundBelow(caster.foot, caster.owner, ground)) continue;
        const float height = std::max(0.0f, caster.foot.y - ground.y);
        if (height > caster.castsUpTo) continue;
        const float strength = shadowStrength(height);
        if (strength <= 0.01f) continue;
        addBlob(blobs_, ground + Vec3(0, 0.03f, 0), caster.radius * shadowScale(height), strength);
    }
    return blobs_;
}

}  // namespace engine
