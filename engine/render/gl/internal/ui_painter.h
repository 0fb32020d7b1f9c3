// Paints a world's UI into the UI batch: canvas by canvas, parents before
// children, each element in its box after the rects, the animator poses of
// it and its parents (offset, scale about the pivot, alpha), the pressed
// look of buttons and the clip of paged scroll views. Images are solid
// boxes, rounded panels, rings and discs; texts are laid out with the
// fonts; on-screen sticks are a base ring and a knob; model views are
// recorded as portraits for the renderer to draw between the vertices. Overlays (the scene
// fade, the advert, the review dialog) paint through the same calls.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/frame_facts.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/internal/portraits.h"
#include "engine/render/gl/internal/text_layout.h"
#include "engine/render/gl/internal/ui_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct FrameSource;
class SceneObject;
class UiImage;
class UiText;
class UiTouchStick;

struct TextStyle {
    float fontSize = 40;  // canvas units from line to line
    Colour colour{1, 1, 1, 1};
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    FontFace face = FontFace::Latin;
    bool wrap = true;
    float outline = 0;  // window pixels round each glyph, 0: none
    Colour outlineColour{0, 0, 0, 1};
};

class UiPainter {
public:
    UiPainter(FontLibrary& fonts, GlyphAtlas& atlas, UiBatch& batch)
        : atlas_(&atlas), layout_(fonts, atlas), batch_(&batch) {}

    void begin(Vec2 windowSize);
    const CanvasView& view() const { return view_; }
    Vec2 windowSize() const { return windowSize_; }

    void paintWorldUi(const FrameSource& source, std::vector<DrawnText>* drawnTexts);
    void paintStick(const StickDrawing& stick, float alpha = 1);

    // In canvas units (origin bottom-left, y up).
    void box(const UiBox& box, const Colour& colour, float cornerRadius = 0, float fill = 1);
    void ring(const UiBox& box, const Colour& colour, float thickness, float fill = 1);
    void disc(const UiBox& box, const Colour& colour);
    PixelBox text(std::string_view text, const UiBox& box, const TextStyle& style);
    // The whole window, bars included.
    void cover(const Colour& colour);

    // The models of UiModel parts painted this frame, in painting order.
    const std::vector<PortraitRequest>& portraits() const { return portraits_; }

    // True when the glyph atlas filled up during this frame's painting.
    bool needsRepaint() const { return atlas_->filledUp(); }

private:
    // Canvas to canvas: p -> p * scale + offset, from the poses above an element.
    struct Frame {
        float scale = 1;
        float poseScale = 1;  // the part of `scale` that poses and presses add
        Vec2 offset{0, 0};
        float alpha = 1;
        std::optional<UiBox> clip;

        Vec2 apply(Vec2 p) const { return p * scale + offset; }
        UiBox apply(const UiBox& b) const { return {apply(b.min), apply(b.max)}; }
        Frame around(Vec2 pivot, float s, Vec2 shift) const;
    };

    void paintObject(const FrameSource& source, SceneObject& object, Frame frame, std::vector<DrawnText>* drawnTexts);
    void paintImage(const UiImage& image, const UiBox& box, const Frame& frame, const Colour& tint);
    void paintText(const FrameSource& source, const UiText& text, const UiBox& box, const Frame& frame,
                   std::vector<DrawnText>* drawnTexts);
    float fittedSize(const UiText& text, FontFace face, const PixelBox& box, float pixelsPerUnit);
    PixelBox toPixels(const UiBox& box) const;
    void useClip(const Frame& frame);
    PixelBox layText(std::string_view text, const PixelBox& box, const TextStyle& style, float pixelsPerUnit,
                     float poseScale = 1);
    void paintOutline(const TextStyle& style);

    GlyphAtlas* atlas_;
    TextLayout layout_;
    UiBatch* batch_;
    CanvasView view_;
    Vec2 windowSize_{1, 1};
    LaidText laid_;
    std::set<std::string> warnedFonts_;
    // Fitted sizes by text, measured again only when what they depend on changes.
    struct FitMemo {
        std::string text;
        FontFace face;
        float smallest, largest, pixelsPerUnit;
        Vec2 boxSize;
        float size;
    };
    std::unordered_map<const UiText*, FitMemo> fitted_;
    std::vector<PortraitRequest> portraits_;
};

}  // namespace engine
