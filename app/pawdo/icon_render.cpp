#include "app/pawdo/icon_render.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "app/pawdo/app_paths.h"
#include "app/pawdo/png_file.h"
#include "app/pawdo/window.h"
#include "app/sim/scratch_dir.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "game/game_world.h"

namespace desktop {

namespace {

constexpr int kPictureFailed = 3;
// Each icon is drawn at twice its size and halved, which smooths its edges.
constexpr int kSupersample = 2;
// A square window shows the canvas's full height, so the icon's side is
// this many canvas units, centred on the canvas.
constexpr float kSide = engine::kCanvasReferenceSize.y;

// How much of the side the disc and the wolf's portrait box take. The
// maskable disc is the launcher's safe circle itself (80% of the side) and
// its wolf stays within it.
struct IconLayout {
    float disc;
    float portrait;
};
constexpr IconLayout kPlainLayout{0.92f, 1.1f};
constexpr IconLayout kMaskableLayout{0.8f, 0.92f};

engine::SceneObject& addBox(engine::World& world, const char* name, engine::SceneObject& parent, float side) {
    engine::SceneObject& object = world.createObject(name, &parent);
    auto& rect = object.addComponent<engine::UiRect>();
    rect.size = {side, side};
    return object;
}

void addImage(engine::SceneObject& object, engine::Colour colour, engine::UiShape shape) {
    auto& image = object.addComponent<engine::UiImage>();
    image.colour = colour;
    image.shape = shape;
}

// The icon as UI objects: the background, the disc, and the wolf standing
// still in three-quarter view.
void buildIcon(engine::World& world, const IconLayout& layout) {
    engine::SceneObject& canvas = world.createObject("IconCanvas");
    canvas.addComponent<engine::UiCanvas>();
    addImage(addBox(world, "IconBackground", canvas, kSide), kIconBackground, engine::UiShape::Rect);
    addImage(addBox(world, "IconDisc", canvas, kSide * layout.disc), kIconDisc, engine::UiShape::Circle);
    auto& wolf = addBox(world, "IconWolf", canvas, kSide * layout.portrait).addComponent<engine::UiModel>();
    wolf.model = "wolf";
    wolf.look = 0;
    wolf.clip = "C_Idle";
    wolf.turnSpeed = 0;
    wolf.startAngle = 145;
}

RgbaImage halved(const engine::FramePixels& frame, int factor) {
    RgbaImage out{frame.width / factor, frame.height / factor, {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const int samples = factor * factor;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += frame.rgba[((static_cast<std::size_t>(y * factor + dy) * frame.width) + x * factor + dx) * 4 +
                                          channel];
                out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + samples / 2) / samples);
            }
    return out;
}

// The outline about as wide, for the icon's size, as the game's own is
// for a portrait on a phone's screen.
float outlineFor(int size) { return std::max(1.5f, static_cast<float>(size) / 90.0f) * kSupersample; }

RgbaImage drawIcon(const AppIcon& icon, const std::filesystem::path& contentDir) {
    const sim::ScratchDir data("pawdo-icon");
    const std::unique_ptr<engine::World> world = game::makeGameWorld({contentDir, data.path()});
    buildIcon(*world, icon.maskable ? kMaskableLayout : kPlainLayout);
    engine::RendererSettings settings;
    settings.outlinePixels = outlineFor(icon.size);
    engine::GlRenderer renderer(settings);
    const float drawn = static_cast<float>(icon.size * kSupersample);
    renderer.draw(*world, {drawn, drawn});
    return halved(renderer.readFrame(), kSupersample);
}

int largestIcon(std::span<const AppIcon> icons) {
    int largest = 0;
    for (const AppIcon& icon : icons) largest = std::max(largest, icon.size);
    return largest;
}

}  // namespace

int renderIcons(const Options& options) {
    const bool desktop = options.desktopIconsDir.has_value();
    const std::filesystem::path dir = desktop ? *options.desktopIconsDir : *options.iconsDir;
    const std::span<const AppIcon> icons = desktop ? std::span<const AppIcon>(kDesktopIcons) : std::span<const AppIcon>(kIcons);
    for (const AppIcon& icon : icons) {
        std::error_code made;
        std::filesystem::create_directories((dir / icon.file).parent_path(), made);
        if (made) {
            std::fprintf(stderr, "pawdo: cannot make the icon folder %s: %s\n", dir.c_str(), made.message().c_str());
            return kPictureFailed;
        }
    }
    // One window, as large as the largest icon drawn; smaller ones take its corner.
    const int side = largestIcon(icons) * kSupersample;
    Window window({side, side, false, true, false});
    for (const AppIcon& icon : icons) {
        const RgbaImage picture = drawIcon(icon, contentDirOf(options));
        try {
            writePng(dir / icon.file, picture);
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "pawdo: %s\n", e.what());
            return kPictureFailed;
        }
        window.swap();
    }
    return 0;
}

}  // namespace desktop
