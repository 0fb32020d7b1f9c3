#include "engine/render/gl/internal/particle_drawer.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kSparkWaist = 0.22f;  // a spark's diamonds are this narrow
constexpr float kFlakeAspect = 0.6f;  // a flake is this much taller than wide

struct Facing {
    Vec3 right;
    Vec3 up;
};

void triangle(SceneBatch& out, std::uint32_t colour, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 emissive(0.0f);
    out.push_back({a, emissive, colour});
    out.push_back({b, emissive, colour});
    out.push_back({c, emissive, colour});
}

void quad(SceneBatch& out, std::uint32_t colour, const Vec3& centre, const Vec3& x, const Vec3& y) {
    triangle(out, colour, centre - x - y, centre + x - y, centre + x + y);
    triangle(out, colour, centre - x - y, centre + x + y, centre - x + y);
}

void spark(SceneBatch& out, std::uint32_t colour, const Vec3& c, const Facing& f, float r) {
    const Vec3 x = f.right * r, y = f.up * r;
    for (const auto& [tip, waist] : {std::pair{x, y * kSparkWaist}, std::pair{y, x * kSparkWaist}}) {
        triangle(out, colour, c - tip, c - waist, c + tip);
        triangle(out, colour, c - tip, c + tip, c + waist);
    }
}

void puff(SceneBatch& out, std::uint32_t colour, const Vec3& c, const Facing& f, float r) {
    Vec3 previous = c + f.right * r;
    for (int k = 1; k <= 6; ++k) {
        const float a = static_cast<float>(k) * 60.0f * kDegrees;
        const Vec3 next = c + (f.right * std::cos(a) + f.up * std::sin(a)) * r;
        triangle(out, colour, c, previous, next);
        previous = next;
    }
}

void flake(SceneBatch& out, std::uint32_t colour, const Vec3& c, const Facing& f, float r, float angle) {
    const float a = angle * kDegrees;
    const Vec3 x = (f.right * std::cos(a) + f.up * std::sin(a)) * r;
    const Vec3 y = (f.up * std::cos(a) - f.right * std::sin(a)) * (r * kFlakeAspect);
    quad(out, colour, c, x, y);
}

}  // namespace

void buildParticleBatch(std::span<const Particle> particles, const CameraView& view, SceneBatch& out) {
    out.clear();
    const Facing facing{rightOf(view.rotation), upOf(view.rotation)};
    for (const Particle& p : particles) {
        const float r = 0.5f * p.size();
        if (r <= 0) continue;
        const std::uint32_t colour = packColour(p.colourNow());
        switch (p.shape) {
            case ParticleShape::Spark: spark(out, colour, p.position, facing, r); break;
            case ParticleShape::Puff: puff(out, colour, p.position, facing, r); break;
            case ParticleShape::Flake: flake(out, colour, p.position, facing, r, p.angle); break;
        }
    }
}

void describeParticles(std::span<const Particle> particles, const CameraView& view, std::vector<DrawnParticle>& out) {
    out.clear();
    const Vec3 up = upOf(view.rotation);
    for (const Particle& p : particles) {
        const auto centre = projectToWindow(view, p.position);
        const auto top = projectToWindow(view, p.position + up * (0.5f * p.size()));
        if (!centre || !top) continue;
        const Colour c = p.colourNow();
        out.push_back({*centre, glm::distance(*centre, *top), c});
    }
}

}  // namespace engine
