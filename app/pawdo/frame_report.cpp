#include "app/pawdo/frame_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/render.h"
#include "engine/render/scene_looks.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"
#include "game/looks/register_looks.h"

namespace desktop {

namespace {

using nlohmann::ordered_json;

ordered_json boxJson(const engine::PixelBox& b) { return {b.min.x, b.min.y, b.max.x, b.max.y}; }

ordered_json colourJson(const engine::Vec3& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.x), byte(c.y), byte(c.z)};
}

// The right and bottom edges are outside: in a window 1280 wide the last pixel column is 1279.
bool inside(const engine::Vec2& p, const engine::Vec2& size) { return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y; }

// A band of pixels along the top of the window, where a stage camera sees sky.
ordered_json skyProbes(const engine::FrameFacts& f) {
    ordered_json probes = ordered_json::array();
    // Three rows of ten columns. In a 1280x720 window the first probe is pixel (64, 14), from 0.05
    // * 1280 and 0.02 * 720 cut to whole pixels.
    for (float fy : {0.02f, 0.06f, 0.10f})
        for (float fx = 0.05f; fx < 1.0f; fx += 0.1f) {
            const engine::Vec2 pixel(std::floor(fx * f.windowSize.x), std::floor(fy * f.windowSize.y));
            const engine::Vec3 colour = engine::skyColour(f.sky, engine::directionThroughPixel(f.camera, pixel));
            probes.push_back({{"pixel", {pixel.x, pixel.y}}, {"colour", colourJson(colour)}});
        }
    return probes;
}

// Projects the eight corners of a unit box, centred on its origin, and returns the smallest
// upright rectangle round them. The result is only meaningful when `visible` comes back true; the
// callers drop the entry otherwise.
engine::PixelBox screenBox(const engine::CameraView& view, const glm::mat4& unitBox, bool& visible) {
    // Starts inside out, so the first projected corner sets both min and max.
    engine::PixelBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    visible = true;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the sides: i = 5 gives (0.5, -0.5, 0.5).
        const engine::Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        const auto p = engine::projectToWindow(view, engine::Vec3(unitBox * glm::vec4(corner, 1.0f)));
        if (!p) {
            // One corner that cannot be projected is enough to reject the box, as a rectangle
            // round the remaining corners would be too small.
            visible = false;
            continue;
        }
        box.min = glm::min(box.min, *p);
        box.max = glm::max(box.max, *p);
    }
    return box;
}

// Ground around a wolf, a little more than a body length away, that the camera sees.
ordered_json groundProbes(const engine::GlRenderer& renderer, const engine::PlacedModel& model,
                          const engine::PixelBox& wolfBox) {
    const engine::FrameFacts& f = renderer.lastFrame();
    // The middle of the box's bottom face, in world space.
    const engine::Vec3 centre(model.unitBoxToWorld * glm::vec4(0, -0.5f, 0, 1));
    // The fourth component is 0, so the translation drops out and what remains is the box's extent
    // along its own z axis.
    const float length = glm::length(engine::Vec3(model.unitBoxToWorld * glm::vec4(0, 0, 1, 0)));
    ordered_json probes = ordered_json::array();
    for (int k = 0; k < 16; ++k) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 16;
        // Sixteen points, 22.5 degrees apart, on a level ring round the wolf. A length of 2 gives
        // a radius of 3.2, which leaves the ring well clear of the body's ends.
        const engine::Vec3 at = centre + engine::Vec3(std::cos(a), 0, std::sin(a)) * (1.6f * length);
        engine::Vec3 hit;
        if (!renderer.groundBelow(at, hit)) continue;
        const auto pixel = engine::projectToWindow(f.camera, hit);
        if (!pixel || !inside(*pixel, f.windowSize)) continue;
        // A point behind the wolf as the camera sees it would show the wolf and not the ground, so
        // points within its screen box are left out.
        const bool onWolf = pixel->x >= wolfBox.min.x && pixel->x <= wolfBox.max.x && pixel->y >= wolfBox.min.y &&
                            pixel->y <= wolfBox.max.y;
        if (onWolf) continue;
        // The colour the sky would have at this pixel, so that a check can tell drawn ground from
        // a hole showing the sky.
        const engine::Vec3 skyThere = engine::skyColour(f.sky, engine::directionThroughPixel(f.camera, *pixel));
        probes.push_back({{"pixel", {std::floor(pixel->x), std::floor(pixel->y)}}, {"skyColour", colourJson(skyThere)}});
    }
    return probes;
}

// Shown meshes drawn as their primitive shape (no model, or one nobody
// registered), each with its box on screen, so a check finds them by name
// as it finds models.
ordered_json shapes(const engine::FrameFacts& f, engine::World& world) {
    ordered_json list = ordered_json::array();
    for (const engine::SceneObject* object : world.objects()) {
        if (!object->isShown() || object->isDestroyed()) continue;
        const auto* mesh = object->getComponent<engine::Mesh>();
        if (!mesh || !mesh->isEnabled() || (!mesh->model.empty() && engine::sceneLooks(world).models().find(mesh->model))) continue;
        const glm::mat4 unitBox =
            object->transform().localToWorld() * engine::translation(mesh->center) * engine::scaling(mesh->size);
        bool visible = false;
        const engine::PixelBox box = screenBox(f.camera, unitBox, visible);
        if (!visible) continue;
        list.push_back({{"name", object->name()}, {"shape", engine::choiceName(mesh->shape)}, {"box", boxJson(box)}});
    }
    return list;
}

}  // namespace

ordered_json frameReport(const engine::GlRenderer& renderer, engine::World& world) {
    const engine::FrameFacts& f = renderer.lastFrame();
    ordered_json report;
    report["window"] = {f.windowSize.x, f.windowSize.y};
    report["scene"] = world.sceneName();
    report["skybox"] = engine::sceneLooks(world).settings().skybox;
    report["fog"] = engine::sceneLooks(world).settings().fog;
    report["camera"] = f.camera.fromCamera;
    report["drawCalls"] = f.drawCalls;
    report["sky"] = skyProbes(f);
    ordered_json models = ordered_json::array();
    for (const engine::PlacedModel& m : f.models) {
        bool visible = false;
        const engine::PixelBox box = screenBox(f.camera, m.unitBoxToWorld, visible);
        if (!visible) continue;
        ordered_json entry{{"name", m.objectName}, {"model", m.model}, {"box", boxJson(box)}};
        if (m.model == game::kWolfModel || m.model == game::kDressedWolfModel) entry["ground"] = groundProbes(renderer, m, box);
        models.push_back(entry);
    }
    report["models"] = models;
    report["shapes"] = shapes(f, world);
    ordered_json seeThrough = ordered_json::array();
    for (const engine::SeenThrough& s : f.seeThrough) {
        bool visible = false;
        const engine::PixelBox box = screenBox(f.camera, s.unitBoxToWorld, visible);
        if (visible) seeThrough.push_back({{"name", s.objectName}, {"box", boxJson(box)}, {"opacity", s.opacity}});
    }
    report["seeThrough"] = seeThrough;
    ordered_json texts = ordered_json::array();
    for (const engine::DrawnText& t : f.texts)
        texts.push_back({{"name", t.objectName}, {"text", t.text}, {"box", boxJson(t.box)}, {"ink", boxJson(t.ink)},
                         {"colour", {t.colour.r, t.colour.g, t.colour.b, t.colour.a}}, {"missingGlyphs", t.missingGlyphs}});
    report["texts"] = texts;
    ordered_json particles = ordered_json::array();
    for (const engine::DrawnParticle& p : f.particles) {
        if (!inside(p.centre, f.windowSize)) continue;
        particles.push_back({{"centre", {p.centre.x, p.centre.y}}, {"radius", p.radius},
                             {"colour", {p.colour.r, p.colour.g, p.colour.b, p.colour.a}}});
    }
    report["particles"] = particles;
    ordered_json portraits = ordered_json::array();
    for (const engine::DrawnPortrait& p : f.portraits)
        portraits.push_back({{"name", p.objectName}, {"model", p.model}, {"box", boxJson(p.box)}});
    report["portraits"] = portraits;
    return report;
}

void writeFrameReport(const std::filesystem::path& file, const ordered_json& report) {
    std::ofstream out(file);
    out << report.dump(2) << "\n";
    // A failed open leaves the stream in a failed state, so a path that cannot be opened is caught
    // here as well.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace desktop
