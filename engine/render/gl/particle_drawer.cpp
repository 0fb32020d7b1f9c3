#include "engine/render/gl/internal/particle_drawer.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kSparkWaist = 0.22f;  // a spark's diamonds are this narrow
constexpr float kFlakeAspect = 0.6f;  // a flake is this much taller than wide
constexpr float kSparkTipAlpha = 0.6f;
constexpr int kPuffCorners = 8;

struct Facing {
    Vec3 right;
    Vec3 up;
};

// Corners in their own colours: a shape whose rim is clear of its middle
// fades out at its edge, as soft as a texture would make it.
void triangle(SceneBatch& out, std::uint32_t a, const Vec3& pa, std::uint32_t b, const Vec3& pb, std::uint32_t c,
              const Vec3& pc) {
    const Vec3 emissive(0.0f);
    out.push_back({pa, emissive, a});
    out.push_back({pb, emissive, b});
    out.push_back({pc, emissive, c});
}

std::uint32_t withAlpha(Colour c, float share) {
    c.a *= share;
    return packColour(c);
}

// Each diamond's tips fade to a little over half, so a spark glints rather than sits flat.
void spark(SceneBatch& out, const Colour& colour, const Vec3& c, const Facing& f, float r) {
    const std::uint32_t solid = packColour(colour), tip = withAlpha(colour, kSparkTipAlpha);
    const Vec3 x = f.right * r, y = f.up * r;
    for (const auto& [along, across] : {std::pair{x, y * kSparkWaist}, std::pair{y, x * kSparkWaist}}) {
        triangle(out, tip, c - along, solid, c - across, tip, c + along);
        triangle(out, tip, c - along, tip, c + along, solid, c + across);
    }
}

// Solid in the middle, clear at the rim.
void puff(SceneBatch& out, const Colour& colour, const Vec3& c, const Facing& f, float r) {
    const std::uint32_t middle = packColour(colour), rim = withAlpha(colour, 0);
    Vec3 previous = c + f.right * r;
    for (int k = 1; k <= kPuffCorners; ++k) {
        const float a = static_cast<float>(k) * 360.0f / kPuffCorners * kDegrees;
        const Vec3 next = c + (f.right * std::cos(a) + f.up * std::sin(a)) * r;
        triangle(out, middle, c, rim, previous, rim, next);
        previous = next;
    }
}

void flake(SceneBatch& out, const Colour& colour, const Vec3& c, const Facing& f, float r, float angle) {
    const std::uint32_t k = packColour(colour);
    const float a = angle * kDegrees;
    const Vec3 x = (f.right * std::cos(a) + f.up * std::sin(a)) * r;
    const Vec3 y = (f.up * std::cos(a) - f.right * std::sin(a)) * (r * kFlakeAspect);
    triangle(out, k, c - x - y, k, c + x - y, k, c + x + y);
    triangle(out, k, c - x - y, k, c + x + y, k, c - x + y);
}

}  // namespace

void buildParticleBatch(std::span<const Particle> particles, const CameraView& view, SceneBatch& out) {
    out.clear();
    const Facing facing{rightOf(view.rotation), upOf(view.rotation)};
    for (const Particle& p : particles) {
        const float r = 0.5f * p.size();
        if (r <= 0) continue;
        const Colour colour = p.colourNow();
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
