#include "engine/render/gl/internal/primitives.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <numbers>

namespace engine {

namespace {

// Segments round and stacks from pole to pole, by level of detail (full,
// medium, coarse): round primitives drawn small on screen lose facets that
// would be a pixel or two wide there.
constexpr int kRoundSegments[] = {16, 10, 8};
constexpr int kSphereStacks[] = {10, 6, 4};
constexpr int kHemisphereStacks[] = {5, 3, 2};
// The character forms are coarser, as a creature is a few dozen of them:
// 300 vertices an ellipsoid, 240 a capsule: a wolf of some forty forms is
// about 11 thousand, and smooth normals round off the facets.
constexpr int kFormSegments[] = {10, 10, 8};
constexpr int kEllipsoidStacks[] = {6, 6, 4};
constexpr int kCapsuleEndStacks[] = {2, 2, 1};
constexpr int kCoarseSegments = 8;  // 144 vertices an ellipsoid, 96 a capsule
constexpr int kCoarseEllipsoidStacks = 4;
constexpr int kCoarseCapsuleEndStacks = 1;
constexpr float kCapsuleEnd = 0.2f;  // each round end's height, of the capsule's 1
constexpr int kRingSegments[] = {24, 16, 12};
constexpr int kRingTubeSegments[] = {6, 5, 4};
constexpr float kRingTube = 0.025f;  // the tube's radius, of the ring's width 1
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Adds a triangle wound so that its face points along the normals given,
// whatever order the corners came in (GL culls by winding).
void addTriangle(PrimitiveGeometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc) {
    if (glm::dot(glm::cross(b - a, c - a), na + nb + nc) < 0) {
        std::swap(b, c);
        std::swap(nb, nc);
    }
    g.positions.insert(g.positions.end(), {a, b, c});
    g.normals.insert(g.normals.end(), {na, nb, nc});
}

void addFlatTriangle(PrimitiveGeometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, outward) < 0) n = -n;
    addTriangle(g, a, b, c, n, n, n);
}

void addFlatQuad(PrimitiveGeometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    addFlatTriangle(g, a, b, c, outward);
    addFlatTriangle(g, a, c, d, outward);
}

Vec3 ring(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

float segmentAngle(int i, int segments) {
    return kTau * static_cast<float>(i) / static_cast<float>(segments);
}

PrimitiveGeometry box() {
    PrimitiveGeometry g;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            Vec3 n(0.0f);
            n[axis] = side * 2;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto corner = [&](float a, float b) {
                Vec3 p(0.0f);
                p[axis] = side;
                p[u] = a;
                p[v] = b;
                return p;
            };
            addFlatQuad(g, corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f), n);
        }
    }
    return g;
}

// A surface of revolution about y from a profile of (radius, y, normal) points.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;  // (outward, up)
};

void revolve(PrimitiveGeometry& g, const std::vector<ProfilePoint>& profile, int segments) {
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const ProfilePoint& lo = profile[k];
        const ProfilePoint& hi = profile[k + 1];
        for (int i = 0; i < segments; ++i) {
            const float a0 = segmentAngle(i, segments), a1 = segmentAngle(i + 1, segments);
            auto normal = [](const ProfilePoint& p, float a) {
                return glm::normalize(Vec3(p.normal.x * std::cos(a), p.normal.y, p.normal.x * std::sin(a)));
            };
            const Vec3 p00 = ring(a0, lo.radius, lo.y), p01 = ring(a1, lo.radius, lo.y);
            const Vec3 p10 = ring(a0, hi.radius, hi.y), p11 = ring(a1, hi.radius, hi.y);
            if (lo.radius > 1e-5f)
                addTriangle(g, p00, p01, p11, normal(lo, a0), normal(lo, a1), normal(hi, a1));
            if (hi.radius > 1e-5f)
                addTriangle(g, p00, p11, p10, normal(lo, a0), normal(hi, a1), normal(hi, a0));
        }
    }
}

void cap(PrimitiveGeometry& g, float y, float facing, int segments) {
    const Vec3 n(0, facing, 0);
    for (int i = 0; i < segments; ++i)
        addTriangle(g, Vec3(0, y, 0), ring(segmentAngle(i, segments), 0.5f, y),
                    ring(segmentAngle(i + 1, segments), 0.5f, y), n, n, n);
}

PrimitiveGeometry tube(int segments) {
    PrimitiveGeometry g;
    revolve(g, {{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}}, segments);
    return g;
}

PrimitiveGeometry cylinder(int segments) {
    PrimitiveGeometry g = tube(segments);
    cap(g, 0.5f, 1, segments);
    cap(g, -0.5f, -1, segments);
    return g;
}

// Half of an ellipsoid: base radius 0.5 at y = -0.5, top at y = 0.5.
PrimitiveGeometry hemisphere(int segments, int stacks) {
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= stacks; ++k) {
        const float theta = 0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(stacks);
        const float r = 0.5f * std::cos(theta), y = -0.5f + std::sin(theta);
        profile.push_back({r, y, glm::normalize(Vec2(4.0f * r, y + 0.5f))});
    }
    PrimitiveGeometry g;
    revolve(g, profile, segments);
    return g;
}

PrimitiveGeometry cone(int segments) {
    const Vec2 slope = glm::normalize(Vec2(1.0f, 0.5f));
    PrimitiveGeometry g;
    revolve(g, {{0.5f, -0.5f, slope}, {0.0f, 0.5f, slope}}, segments);
    cap(g, -0.5f, -1, segments);
    return g;
}

PrimitiveGeometry pyramid() {
    PrimitiveGeometry g;
    const Vec3 apex(0, 0.5f, 0);
    const Vec3 corners[4] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const Vec3& a = corners[i];
        const Vec3& b = corners[(i + 1) % 4];
        addFlatTriangle(g, a, b, apex, (a + b) * 0.5f);
    }
    addFlatQuad(g, corners[0], corners[1], corners[2], corners[3], Vec3(0, -1, 0));
    return g;
}

PrimitiveGeometry ellipsoid(int segments, int stacks) {
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= stacks; ++k) {
        const float theta = std::numbers::pi_v<float> * (1.0f - static_cast<float>(k) / static_cast<float>(stacks));
        const Vec2 n(std::sin(theta), std::cos(theta));
        profile.push_back({0.5f * n.x, 0.5f * n.y, n});
    }
    PrimitiveGeometry g;
    revolve(g, profile, segments);
    return g;
}

// The round ends are half-ellipsoids 0.5 across and kCapsuleEnd tall; the
// profile runs from the bottom tip over the straight side to the top tip.
PrimitiveGeometry capsule(int segments, int endStacks) {
    const float side = 0.5f - kCapsuleEnd;
    auto end = [side](float phi, float facing) {
        const float r = 0.5f * std::cos(phi), y = facing * (side + kCapsuleEnd * std::sin(phi));
        const Vec2 n = glm::normalize(Vec2(std::cos(phi) / 0.5f, facing * std::sin(phi) / kCapsuleEnd));
        return ProfilePoint{r, y, n};
    };
    std::vector<ProfilePoint> profile;
    const float quarter = 0.5f * std::numbers::pi_v<float>;
    const float step = quarter / static_cast<float>(endStacks);
    for (int k = endStacks; k >= 0; --k) profile.push_back(end(step * static_cast<float>(k), -1));
    for (int k = 0; k <= endStacks; ++k) profile.push_back(end(step * static_cast<float>(k), 1));
    PrimitiveGeometry g;
    revolve(g, profile, segments);
    return g;
}

// A torus about y whose tube is round across the ring and stretched to the
// box's full height, so a box a twentieth as tall as wide gives a round tube.
PrimitiveGeometry torus(int segments, int tubeSegments) {
    const float middle = 0.5f - kRingTube;
    auto point = [=](int i, int j, Vec3& normal) {
        const float a = segmentAngle(i, segments), phi = segmentAngle(j, tubeSegments);
        const Vec2 n = glm::normalize(Vec2(std::cos(phi) / kRingTube, std::sin(phi) / 0.5f));
        normal = Vec3(n.x * std::cos(a), n.y, n.x * std::sin(a));
        return ring(a, middle + kRingTube * std::cos(phi), 0.5f * std::sin(phi));
    };
    PrimitiveGeometry g;
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < tubeSegments; ++j) {
            Vec3 n00, n10, n01, n11;
            const Vec3 p00 = point(i, j, n00), p10 = point(i + 1, j, n10);
            const Vec3 p01 = point(i, j + 1, n01), p11 = point(i + 1, j + 1, n11);
            addTriangle(g, p00, p10, p11, n00, n10, n11);
            addTriangle(g, p00, p11, p01, n00, n11, n01);
        }
    }
    return g;
}

PrimitiveGeometry plane() {
    PrimitiveGeometry g;
    addFlatQuad(g, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, Vec3(0, 1, 0));
    return g;
}

PrimitiveGeometry disc(int segments) {
    PrimitiveGeometry g;
    cap(g, 0.0f, 1, segments);
    return g;
}

// The builders above list triangles corner after corner; corners built
// alike (the same position and normal, as neighbouring facets of a round
// surface share them) become one.
PrimitiveGeometry indexed(const PrimitiveGeometry& triangles) {
    PrimitiveGeometry g;
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, std::uint32_t> seen;
    for (std::size_t i = 0; i < triangles.positions.size(); ++i) {
        const Vec3& p = triangles.positions[i];
        const Vec3& n = triangles.normals[i];
        const auto key = std::make_pair(std::array<float, 3>{p.x, p.y, p.z}, std::array<float, 3>{n.x, n.y, n.z});
        auto [it, added] = seen.emplace(key, static_cast<std::uint32_t>(g.positions.size()));
        if (added) {
            g.positions.push_back(p);
            g.normals.push_back(n);
        }
        g.indices.push_back(it->second);
    }
    return g;
}

}  // namespace

PrimitiveSet::PrimitiveSet() {
    for (std::size_t level = 0; level < kDetailLevels; ++level) {
        auto at = [&](Primitive p) -> PrimitiveGeometry& { return shapes_[level][static_cast<std::size_t>(p)]; };
        const int round = kRoundSegments[level];
        at(Primitive::Box) = box();
        at(Primitive::Sphere) = ellipsoid(round, kSphereStacks[level]);
        at(Primitive::Cylinder) = cylinder(round);
        at(Primitive::Tube) = tube(round);
        at(Primitive::Hemisphere) = hemisphere(round, kHemisphereStacks[level]);
        at(Primitive::Cone) = cone(round);
        at(Primitive::Pyramid) = pyramid();
        at(Primitive::Plane) = plane();
        at(Primitive::Disc) = disc(round);
        at(Primitive::Ellipsoid) = ellipsoid(kFormSegments[level], kEllipsoidStacks[level]);
        at(Primitive::Capsule) = capsule(kFormSegments[level], kCapsuleEndStacks[level]);
        at(Primitive::CoarseEllipsoid) = ellipsoid(kCoarseSegments, kCoarseEllipsoidStacks);
        at(Primitive::CoarseCapsule) = capsule(kCoarseSegments, kCoarseCapsuleEndStacks);
        at(Primitive::Ring) = torus(kRingSegments[level], kRingTubeSegments[level]);
        for (PrimitiveGeometry& g : shapes_[level]) g = indexed(g);
    }
}

}  // namespace engine
