#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The four corners of each face, by corner bits, in order around the face.
constexpr std::array<std::array<int, 4>, 6> kFaces = {{
    {0, 2, 6, 4},  // -x
    {1, 3, 7, 5},  // +x
    {0, 1, 5, 4},  // -y
    {2, 3, 7, 6},  // +y
    {0, 1, 3, 2},  // -z
    {4, 5, 7, 6},  // +z
}};

// True when the box's own up edges are vertical, so its top and bottom are level.
bool isUpright(const std::array<Vec3, 8>& corners) {
    const Vec3 up = corners[2] - corners[0];
    const float length = glm::length(up);
    return length > 0.0f && std::abs(up.y) >= length * 0.9999f;
}

}  // namespace

void NavGeometry::bounds(Vec3& min, Vec3& max) const {
    min = Vec3(0.0f);
    max = Vec3(0.0f);
    bool first = true;
    auto grow = [&](const Vec3& p) {
        min = first ? p : glm::min(min, p);
        max = first ? p : glm::max(max, p);
        first = false;
    };
    for (const NavPrism& prism : prisms)
        for (const Vec2& p : prism.outline) {
            grow(Vec3(p.x, prism.low, p.y));
            grow(Vec3(p.x, prism.high, p.y));
        }
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) grow(Vec3(vertices[i], vertices[i + 1], vertices[i + 2]));
}

void NavGeometry::addBox(const std::array<Vec3, 8>& corners) {
    if (!isUpright(corners)) {
        addTriangleBox(corners);
        return;
    }
    NavPrism prism;
    prism.low = corners[0].y;
    prism.high = corners[0].y;
    for (const Vec3& c : corners) {
        prism.low = std::min(prism.low, c.y);
        prism.high = std::max(prism.high, c.y);
    }
    for (int corner : kFaces[2]) prism.outline.emplace_back(corners[corner].x, corners[corner].z);
    prisms.push_back(std::move(prism));
}

void NavGeometry::addAxisAlignedBox(const Vec3& min, const Vec3& max) {
    NavPrism prism;
    prism.outline = {{min.x, min.z}, {max.x, min.z}, {max.x, max.z}, {min.x, max.z}};
    prism.low = min.y;
    prism.high = max.y;
    prisms.push_back(std::move(prism));
}

void NavGeometry::addTriangleBox(const std::array<Vec3, 8>& corners) {
    const int base = vertexCount();
    Vec3 centre(0.0f);
    for (const Vec3& c : corners) {
        vertices.insert(vertices.end(), {c.x, c.y, c.z});
        centre += c / 8.0f;
    }
    for (const auto& face : kFaces) {
        const Vec3 outward = (corners[face[0]] + corners[face[1]] + corners[face[2]] + corners[face[3]]) / 4.0f - centre;
        for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
            int a = face[tri[0]], b = face[tri[1]], c = face[tri[2]];
            // Recast reads a triangle's up side from cross(b - a, c - a): make it face outward,
            // so a top face counts as ground and a bottom face does not (mirrored boxes too).
            const Vec3 normal = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
            if (glm::dot(normal, outward) < 0.0f) std::swap(b, c);
            triangles.insert(triangles.end(), {base + a, base + b, base + c});
        }
    }
}

}  // namespace engine
