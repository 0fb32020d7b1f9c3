#include "engine/render/gl/internal/service_overlays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/frame_source.h"
#include "engine/render/gl/internal/ui_painter.h"
#include "engine/render/render.h"
#include "engine/services/ads/ad_simulator.h"

namespace engine {

namespace {

// Both tables below fill this by position and the fields share one type, so a new field needs its
// words at the same place in each table; a wrong order still compiles and shows the wrong words.
struct Words {
    const char* advert;
    const char* interstitial;
    const char* rewarded;
    const char* watchForReward;
    const char* rewardEarned;
    const char* closeAnyTime;
    const char* enjoying;
    const char* tapAStar;
    const char* notNow;
    const char* submit;
};

constexpr Words kEnglish{"Advertisement", "Sample advert", "Rewarded advert", "Watch to the end for your reward",
                         "Reward earned!", "You can close it now", "Enjoying Pawdo?",
                         "Tap a star to rate it on the store.", "Not now", "Submit"};
constexpr Words kJapanese{"広告", "広告のサンプル", "リワード広告", "最後まで見るとごほうびがもらえます",
                          "ごほうびを獲得しました!", "閉じることができます", "Pawdoを楽しんでいますか?",
                          "星をタップしてストアで評価してください。", "今はしない", "送信"};

const Words& wordsFor(const FrameSource& source) { return source.language == Language::Japanese ? kJapanese : kEnglish; }
FontFace faceFor(const FrameSource& source) {
    return source.language == Language::Japanese ? FontFace::BuiltIn : FontFace::Latin;
}

TextStyle style(float size, Colour colour, FontFace face) {
    TextStyle s;
    s.fontSize = size;
    s.colour = colour;
    s.face = face;
    return s;
}

// A text row inset 40 from the card's sides. For a card whose top is at 1500, a row 60 down and
// 140 high spans y 1300 to 1440.
UiBox rowOf(const UiBox& card, float fromTop, float height) {
    return {{card.min.x + 40, card.max.y - fromTop - height}, {card.max.x - 40, card.max.y - fromTop}};
}

void advertCard(UiPainter& p, const ShownAdvert& ad, const Words& w, FontFace face) {
    const AdvertLayout l = advertLayout();
    const bool rewarded = ad.format == AdFormat::Rewarded;
    const Colour accent = rewarded ? Colour{0.36f, 0.78f, 0.46f, 1} : Colour{0.98f, 0.66f, 0.22f, 1};
    p.box(l.card, {0.16f, 0.18f, 0.26f, 1}, 48);
    // The banner takes the card's top 360 units: the title row (60 to 200 down) lies on it, the
    // unit id (from 420) and the state (from 560) below it.
    const UiBox banner{{l.card.min.x, l.card.max.y - 360}, l.card.max};
    p.box(banner, accent, 48);
    p.box({banner.min, {banner.max.x, banner.max.y - 180}}, accent, 0);  // squares the banner's lower corners
    p.text(rewarded ? w.rewarded : w.interstitial, rowOf(l.card, 60, 140), style(96, {1, 1, 1, 1}, face));
    p.text(ad.unitId, rowOf(l.card, 420, 80), style(40, {0.70f, 0.74f, 0.82f, 1}, FontFace::Latin));
    // Either a paid reward or a clock that has run out counts as done.
    const bool done = ad.rewardPaid || ad.elapsedSeconds >= ad.lengthSeconds;
    const char* state = rewarded ? (done ? w.rewardEarned : w.watchForReward) : (done ? w.closeAnyTime : "");
    const Colour stateColour = done ? Colour{0.55f, 0.95f, 0.60f, 1} : Colour{0.92f, 0.92f, 0.95f, 1};
    p.text(state, rowOf(l.card, 560, 200), style(58, stateColour, face));
}

void advertClock(UiPainter& p, const ShownAdvert& ad) {
    const AdvertLayout l = advertLayout();
    // A zero length would divide by zero, so it counts as fully played. At 12 of 30 seconds this
    // gives 0.4, and 18 seconds left below.
    const float progress = ad.lengthSeconds > 0 ? std::clamp(ad.elapsedSeconds / ad.lengthSeconds, 0.0f, 1.0f) : 1.0f;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the whole length has passed.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0f, ad.lengthSeconds - ad.elapsedSeconds)));
    // The faint full ring is the track under the brighter share already played; the bar below
    // works the same way.
    p.ring(l.countdown, {1, 1, 1, 0.18f}, 18);
    p.ring(l.countdown, {1, 1, 1, 0.9f}, 18, progress);
    p.text(std::to_string(secondsLeft), l.countdown, style(90, {1, 1, 1, 1}, FontFace::Latin));
    p.box(l.progressBar, {1, 1, 1, 0.18f}, 11);
    p.box(l.progressBar, {1, 1, 1, 0.85f}, 11, progress);
}

void closeButton(UiPainter& p) {
    const AdvertLayout l = advertLayout();
    p.disc(l.closeButton, {1, 1, 1, 0.92f});
    p.text("\u00D7", l.closeButton, style(110, {0.12f, 0.13f, 0.18f, 1}, FontFace::Latin));
}

}  // namespace

void paintShownAdvert(const FrameSource& source, UiPainter& p) {
    const std::optional<ShownAdvert>& ad = source.advert;
    if (!ad) return;
    const Words& w = wordsFor(source);
    p.cover({0.05f, 0.06f, 0.09f, 1});
    p.text(w.advert, {{60, 1760}, {700, 1840}}, [&] {
        TextStyle s = style(44, {0.75f, 0.78f, 0.85f, 1}, faceFor(source));
        s.align = TextAlign::Left;
        return s;
    }());
    advertCard(p, *ad, w, faceFor(source));
    advertClock(p, *ad);
    closeButton(p);
}

DrawnText paintPauseCover(const FrameSource& source, const std::string& text, UiPainter& p) {
    p.cover({0.03f, 0.04f, 0.08f, 0.62f});
    const UiBox card{{140, 860}, {940, 1060}};
    p.box(card, {0.98f, 0.98f, 1.0f, 0.96f}, 100);
    const Colour colour{0.13f, 0.14f, 0.2f, 1};
    DrawnText drawn{"pause", text, {}, {}, colour};
    drawn.ink = p.text(text, card, style(76, colour, faceFor(source)));
    drawn.box = drawn.ink;
    return drawn;
}

DrawnText paintNotice(const std::string& text, UiPainter& p) {
    const UiBox card{{50, 1540}, {1030, 1840}};
    p.box(card, {0.10f, 0.11f, 0.15f, 0.94f}, 36);
    const UiBox inside{{card.min.x + 40, card.min.y + 24}, {card.max.x - 40, card.max.y - 24}};
    const Colour colour{1, 1, 1, 1};
    DrawnText drawn{"notice", text, {}, {}, colour};
    drawn.ink = p.text(text, inside, style(42, colour, FontFace::Latin));
    // The returned box is the ink of the text, not the card around it.
    drawn.box = drawn.ink;
    return drawn;
}

void paintReviewDialog(const FrameSource& source, UiPainter& p) {
    if (!source.reviewDialogShown) return;
    const Words& w = wordsFor(source);
    const FontFace face = faceFor(source);
    const ReviewDialogLayout l = reviewDialogLayout();
    p.cover({0, 0, 0, 0.45f});
    p.box(l.panel, {0.99f, 0.99f, 1.0f, 1}, 44);
    p.text(w.enjoying, rowOf(l.panel, 50, 110), style(66, {0.13f, 0.14f, 0.2f, 1}, face));
    p.text(w.tapAStar, rowOf(l.panel, 160, 80), style(40, {0.38f, 0.40f, 0.48f, 1}, face));
    p.text("\u2605\u2605\u2605\u2605\u2605", l.stars, style(120, {1.0f, 0.76f, 0.18f, 1}, FontFace::Latin));
    p.box(l.notNowButton, {0.90f, 0.91f, 0.94f, 1}, 60);
    p.text(w.notNow, l.notNowButton, style(46, {0.25f, 0.27f, 0.33f, 1}, face));
    p.box(l.submitButton, {0.20f, 0.52f, 0.98f, 1}, 60);
    p.text(w.submit, l.submitButton, style(46, {1, 1, 1, 1}, face));
}

}  // namespace engine
