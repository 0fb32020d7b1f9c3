// Each text of the frame report whose glyphs show on screen is compared
// with the pixels round its glyphs: those 2 pixels out from a pixel of
// the text's fill colour, just past the smoothed edge, where an outline or
// the button or scene behind it shows. Their contrast ratio with the fill
// (WCAG relative luminance, (L1 + 0.05) / (L2 + 0.05)) must be at least
// 4.5 for most of them (kMostShare). A text that leaves almost no pixels
// of its colour is under something drawn later (a dimmed backdrop, a
// panel) and is not read, so it is passed by with a note.
#include "tests/desktop/contrast_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/pawdo/png_file.h"

namespace frame_check {

namespace {

using desktop::RgbaImage;
using nlohmann::json;

constexpr double kMinimumRatio = 4.5;
constexpr double kMostShare = 0.8;
constexpr int kFillDistance = 48;   // sum of channel differences that still counts as the fill colour
constexpr int kFewestGlyphPixels = 8;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

double channel(int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const Rgb& c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

double contrastRatio(const Rgb& a, const Rgb& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb at(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2]};
}

bool isFill(const Rgb& p, const Rgb& fill) {
    return std::abs(p.r - fill.r) + std::abs(p.g - fill.g) + std::abs(p.b - fill.b) <= kFillDistance;
}

struct Area {
    int x0, y0, x1, y1;  // x1, y1 excluded
    bool holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The ink box grown past the ring round the glyphs, inside the image.
Area areaOf(const json& ink, const RgbaImage& image) {
    auto clampX = [&](double v) { return std::clamp(static_cast<int>(v), 0, image.width); };
    auto clampY = [&](double v) { return std::clamp(static_cast<int>(v), 0, image.height); };
    return {clampX(std::floor(ink[0].get<double>()) - 4), clampY(std::floor(ink[1].get<double>()) - 4),
            clampX(std::ceil(ink[2].get<double>()) + 4), clampY(std::ceil(ink[3].get<double>()) + 4)};
}

struct Measure {
    int glyphPixels = 0;
    std::vector<double> ratios;  // one a pixel round the glyphs
};

Measure measure(const RgbaImage& image, const Area& area, const Rgb& fill) {
    const int w = area.x1 - area.x0, h = area.y1 - area.y0;
    Measure m;
    if (w <= 0 || h <= 0) return m;
    std::vector<char> glyph(static_cast<std::size_t>(w) * h, 0);
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y - area.y0) * w + (x - area.x0); };
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            if (isFill(at(image, x, y), fill)) glyph[index(x, y)] = 1, ++m.glyphPixels;
    // Within `reach` of a glyph pixel (a square round it).
    auto near = [&](int x, int y, int reach) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (area.holds(x + dx, y + dy) && glyph[index(x + dx, y + dy)]) return true;
        return false;
    };
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            if (!near(x, y, 1) && near(x, y, 2)) m.ratios.push_back(contrastRatio(at(image, x, y), fill));
    return m;
}

void checkOne(const RgbaImage& image, const json& text, int& failures) {
    const std::string name = text["name"].get<std::string>();
    const json& c = text["colour"];
    auto byte = [](const json& v) { return static_cast<int>(std::lround(std::clamp(v.get<double>(), 0.0, 1.0) * 255)); };
    const Rgb fill{byte(c[0]), byte(c[1]), byte(c[2])};
    const Area area = areaOf(text["ink"], image);
    Measure m = measure(image, area, fill);
    const std::string what = name + " \"" + text["text"].get<std::string>() + "\"";
    if (m.glyphPixels < kFewestGlyphPixels) {
        std::printf("skip %s: %d pixels of its colour (covered)\n", what.c_str(), m.glyphPixels);
        return;
    }
    const auto passing = std::count_if(m.ratios.begin(), m.ratios.end(), [](double r) { return r >= kMinimumRatio; });
    const double share = m.ratios.empty() ? 0 : static_cast<double>(passing) / static_cast<double>(m.ratios.size());
    double median = 1;
    if (!m.ratios.empty()) {
        std::nth_element(m.ratios.begin(), m.ratios.begin() + static_cast<long>(m.ratios.size() / 2), m.ratios.end());
        median = m.ratios[m.ratios.size() / 2];
    }
    const bool ok = share >= kMostShare;
    if (!ok) ++failures;
    std::printf("%s %s: contrast %.1f:1 (median of %zu pixels round its glyphs), %.0f%% at %.1f:1 or more\n",
                ok ? "ok  " : "FAIL", what.c_str(), median, m.ratios.size(), share * 100, kMinimumRatio);
}

json readJson(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    return json::parse(in);
}

}  // namespace

int checkContrast(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    std::vector<std::string> left;
    for (std::size_t i = 2; i < args.size(); ++i)
        if (!args[i].empty() && args[i][0] == '-') left.push_back(args[i].substr(1));
    int failures = 0;
    for (const json& text : report["texts"]) {
        const std::string shown = text["text"].get<std::string>();
        if (shown.find_first_not_of(" \n") == std::string::npos || text["colour"][3].get<double>() < 0.5) continue;
        if (std::find(left.begin(), left.end(), text["name"].get<std::string>()) != left.end()) continue;
        checkOne(image, text, failures);
    }
    return failures;
}

}  // namespace frame_check
