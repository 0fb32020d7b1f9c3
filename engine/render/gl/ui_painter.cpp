#include "engine/render/gl/internal/ui_painter.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/frame_source.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/touch_stick.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {

constexpr float kPressedScale = 0.95f;

Colour times(const Colour& a, const Colour& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Colour faded(Colour c, float alpha) {
    c.a *= alpha;
    return c;
}

// The pivot is a share of the box: from x 100 to 300, a pivot of 0.25 lies at 150. Objects without
// a rect turn about their centre.
Vec2 pivotOf(const SceneObject& object, const UiBox& box) {
    const UiRect* rect = object.getComponent<UiRect>();
    const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f, 0.5f);
    return box.min + pivot * box.size();
}

// Boxes that do not overlap give a min beyond the max.
UiBox intersect(const UiBox& a, const UiBox& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// A fitted text keeps this share of its box free, so it never touches the
// edges of its button.
constexpr float kFitWidthShare = 0.86f;
constexpr float kFitHeightShare = 0.72f;

constexpr std::size_t kMaxFitMemos = 1024;

// An empty text counts as one line, and a newline at the end adds another.
int lineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Weighs the channels by how bright they look: full yellow scores 0.886 and passes, full green
// scores 0.587 and just misses.
bool isLight(const Colour& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.6f; }

// Light text with no outline of its own gets a dark rim in its outline
// colour, so it stands out 4.5:1 from any button, panel or sky behind it.
// Sized from the resting line height in half pixels, so an animated panel
// rasterises no new rims as it grows.
float lightTextRim(const TextStyle& style, float restingLineHeight) {
    if (!isLight(style.colour)) return 0;
    return std::round(std::max(2.0f, restingLineHeight * 0.06f) * 2) / 2;
}

}  // namespace

// Nests a new pose inside the current one: the point is scaled about the pivot and shifted first,
// then goes through the old scale and offset, hence k * scale + offset. With pivot 100, s 0.95 and
// no shift, k is 5 and the pivot stays at 95 + 5 = 100.
UiPainter::Frame UiPainter::Frame::around(Vec2 pivot, float s, Vec2 shift) const {
    Frame f = *this;
    const Vec2 k = pivot * (1 - s) + shift;  // the pose alone: p -> p * s + k
    f.scale = s * scale;
    f.poseScale = s * poseScale;
    f.offset = k * scale + offset;
    return f;
}

// The size is held to at least one pixel each way, so a window of no size still gives a usable
// view. The batch's vertices are not emptied here.
void UiPainter::begin(Vec2 windowSize) {
    windowSize_ = glm::max(windowSize, Vec2(1, 1));
    view_ = fitCanvas(windowSize_);
    batch_->setClip(std::nullopt);
    portraits_.clear();
}

// Canvas y runs up and window y runs down, so the canvas's max y becomes the window box's min y.
PixelBox UiPainter::toPixels(const UiBox& b) const {
    return {view_.toWindow({b.min.x, b.max.y}), view_.toWindow({b.max.x, b.min.y})};
}

void UiPainter::useClip(const Frame& frame) {
    batch_->setClip(frame.clip ? std::optional<PixelBox>(toPixels(*frame.clip)) : std::nullopt);
}

void UiPainter::paintWorldUi(const FrameSource& source, std::vector<DrawnText>* drawnTexts) {
    for (UiCanvas* canvas : source.canvases) paintObject(source, canvas->object(), Frame{}, drawnTexts);
    batch_->setClip(std::nullopt);
}

void UiPainter::paintObject(const FrameSource& source, SceneObject& object, Frame frame, std::vector<DrawnText>* drawnTexts) {
    const UiBox raw = canvasBox(object);
    if (const Animator* animator = object.getComponent<Animator>(); animator && animator->isEnabled()) {
        const Pose& pose = animator->pose();
        frame = frame.around(pivotOf(object, raw), pose.scale, pose.offset);
        frame.alpha *= std::clamp(pose.alpha, 0.0f, 1.0f);
    }
    Colour tint{1, 1, 1, 1};
    if (const UiButton* button = object.getComponent<UiButton>(); button && button->isEnabled()) {
        tint = button->tint();
        if (button->showsPressed()) frame = frame.around(raw.centre(), kPressedScale, {0, 0});
    }
    if (frame.alpha <= 0.002f) return;  // a faded-out panel hides everything under it
    const UiBox box = frame.apply(raw);
    useClip(frame);
    if (const UiImage* image = object.getComponent<UiImage>(); image && image->isEnabled())
        paintImage(*image, box, frame, tint);
    if (const UiText* text = object.getComponent<UiText>(); text && text->isEnabled())
        paintText(source, *text, box, frame, drawnTexts);
    // A model is drawn solid, so a panel fading in shows it from half way.
    if (const UiModel* model = object.getComponent<UiModel>(); model && model->isEnabled() && frame.alpha >= 0.5f)
        portraits_.push_back({model, toPixels(box), frame.clip ? std::optional<PixelBox>(toPixels(*frame.clip)) : std::nullopt,
                              batch_->vertices().size()});
    // A scene's stick shows while a finger holds it; at rest the scene's own hints show where it is.
    if (const UiTouchStick* stick = object.getComponent<UiTouchStick>(); stick && stick->isEnabled() && stick->isHeld()) {
        const Vec2 base = frame.apply(stick->basePoint());
        paintStick({base, stick->knobOffset() * frame.scale, stick->radius * frame.scale, stick->isHeld()}, frame.alpha);
    }
    if (object.getComponent<UiPagedScroll>()) frame.clip = frame.clip ? intersect(*frame.clip, box) : box;
    for (SceneObject* child : object.children()) {
        if (!child->isShown() || child->isDestroyed() || child->getComponent<UiCanvas>()) continue;
        paintObject(source, *child, frame, drawnTexts);
    }
}

void UiPainter::paintImage(const UiImage& image, const UiBox& b, const Frame& frame, const Colour& tint) {
    const Colour colour = faded(times(image.colour, tint), frame.alpha);
    // Corner and ring sizes follow the pose as the box does: at view scale 2 and frame scale 0.95,
    // a corner of 10 becomes 19 pixels.
    const float unit = view_.scale * frame.scale;
    const PixelBox pixels = toPixels(b);
    switch (image.shape) {
        case UiShape::Rect: batch_->box(pixels, colour, 0, image.fillAmount); break;
        case UiShape::Panel: batch_->box(pixels, colour, image.cornerRadius * unit, image.fillAmount); break;
        case UiShape::Ring: batch_->ring(pixels, colour, image.ringThickness * unit, image.fillAmount); break;
        case UiShape::Circle: batch_->disc(pixels, colour, image.fillAmount); break;
    }
}

void UiPainter::paintText(const FrameSource& source, const UiText& text, const UiBox& b, const Frame& frame,
                          std::vector<DrawnText>* drawnTexts) {
    const FontFace face = FontLibrary::faceFor(text.font);
    if (face == FontFace::Latin && text.font != kDefaultFont && warnedFonts_.insert(text.font).second)
        source.log.write("UiText: no font \"" + text.font + "\" (on \"" + text.object().name() +
                          "\"), drawn with the default font");
    const PixelBox pixels = toPixels(b);
    const float pixelsPerUnit = view_.scale * frame.scale;
    const float size = text.fit ? fittedSize(text, face, pixels, pixelsPerUnit) : static_cast<float>(text.fontSize);
    const TextStyle style{size, faded(text.colour, frame.alpha), text.align, text.verticalAlign, face, text.wrap,
                          text.outline * pixelsPerUnit, faded(text.outlineColour, frame.alpha)};
    const PixelBox ink = layText(text.text, pixels, style, pixelsPerUnit, frame.poseScale);
    if (drawnTexts) drawnTexts->push_back({text.object().name(), text.text, pixels, ink, style.colour, laid_.missing});
}

// The text's width grows in step with its size, so one measure at the set
// size gives the largest size that fits: as wide as the box allows and as
// tall as its lines allow, never below the set size nor above the maximum.
float UiPainter::fittedSize(const UiText& text, FontFace face, const PixelBox& box, float pixelsPerUnit) {
    const float smallest = static_cast<float>(text.fontSize);
    const float largest = static_cast<float>(text.maxFontSize);
    if (largest <= smallest || pixelsPerUnit <= 0 || text.text.empty()) return smallest;
    // Keyed by the component's address, which a later text may come to share, so the text and all
    // other inputs to the measure are compared before the size is reused.
    const auto memo = fitted_.find(&text);
    if (memo != fitted_.end() && memo->second.text == text.text && memo->second.face == face &&
        memo->second.smallest == smallest && memo->second.largest == largest &&
        memo->second.pixelsPerUnit == pixelsPerUnit && memo->second.boxSize == box.size())
        return memo->second.size;
    TextRequest request;
    request.text = text.text;
    request.face = face;
    request.lineHeight = smallest * pixelsPerUnit;
    // With wrapping on, the box would limit the measured width, and the ratio below would not show
    // the text's full width.
    request.wrap = false;
    request.box = box;
    if (!layout_.lay(request, laid_) || laid_.ink.empty()) return smallest;
    // Both results are in canvas units. With set size 20, a box of 400 by 100 pixels, ink 172
    // wide, one line and 2 pixels a unit, the width allows 40 and the height 36, so 36 is taken if
    // the maximum permits.
    const float byWidth = smallest * box.size().x * kFitWidthShare / laid_.ink.size().x;
    const float byHeight = box.size().y * kFitHeightShare / (static_cast<float>(lineCount(text.text)) * pixelsPerUnit);
    const float size = std::clamp(std::min(byWidth, byHeight), smallest, largest);
    if (fitted_.size() >= kMaxFitMemos) fitted_.clear();  // texts of scenes long gone
    fitted_[&text] = {text.text, face, smallest, largest, pixelsPerUnit, box.size(), size};
    return size;
}

PixelBox UiPainter::layText(std::string_view content, const PixelBox& box, const TextStyle& style, float pixelsPerUnit,
                           float poseScale) {
    TextRequest request;
    request.text = content;
    request.face = style.face;
    request.lineHeight = style.fontSize * pixelsPerUnit;
    request.rasterLineHeight = poseScale > 0.01f ? request.lineHeight / poseScale : request.lineHeight;
    request.align = style.align;
    request.verticalAlign = style.verticalAlign;
    request.wrap = style.wrap;
    request.box = box;
    request.outline = style.outline > 0 ? style.outline : lightTextRim(style, request.rasterLineHeight);
    if (!layout_.lay(request, laid_)) return {};
    if (request.outline > 0) paintOutline(style);
    for (const LaidGlyph& g : laid_.glyphs) batch_->glyph(g.quad, g.uvMin, g.uvMax, style.colour);
    return laid_.ink;
}

// Each glyph's rim (the glyph grown by the outline's width) in the outline
// colour, drawn under the text.
void UiPainter::paintOutline(const TextStyle& style) {
    for (const LaidGlyph& g : laid_.outlines) batch_->glyph(g.quad, g.uvMin, g.uvMax, style.outlineColour);
}

// Sizes are in canvas units. The clip is lifted so no panel cuts the stick, and it stays lifted; a
// stick not held is drawn at 35 percent strength.
void UiPainter::paintStick(const StickDrawing& stick, float alpha) {
    const float a = alpha * (stick.held ? 1.0f : 0.35f);
    const Vec2 r(stick.radius, stick.radius);
    batch_->setClip(std::nullopt);
    box({stick.base - r, stick.base + r}, {0, 0, 0, 0.12f * a}, stick.radius);
    ring({stick.base - r, stick.base + r}, {1, 1, 1, 0.55f * a}, 10);
    const Vec2 knob = stick.base + stick.knobOffset;
    const Vec2 k = r * 0.45f;
    disc({knob - k, knob + k}, {1, 1, 1, 0.75f * a});
}

// Only the view's scale applies to sizes here, with no object pose as in paintImage.
void UiPainter::box(const UiBox& b, const Colour& colour, float cornerRadius, float fill) {
    batch_->box(toPixels(b), colour, cornerRadius * view_.scale, fill);
}

void UiPainter::ring(const UiBox& b, const Colour& colour, float thickness, float fill) {
    batch_->ring(toPixels(b), colour, thickness * view_.scale, fill);
}

void UiPainter::disc(const UiBox& b, const Colour& colour) { batch_->disc(toPixels(b), colour); }

// Takes the box in canvas units but returns the ink in window pixels.
PixelBox UiPainter::text(std::string_view content, const UiBox& b, const TextStyle& style) {
    return layText(content, toPixels(b), style, view_.scale);
}

// Works in window pixels, not canvas units, so it reaches the window's edges however the canvas is
// fitted.
void UiPainter::cover(const Colour& colour) {
    batch_->setClip(std::nullopt);
    batch_->box({{0, 0}, windowSize_}, colour);
}

}  // namespace engine
