// Checks a screenshot of the desktop game against the frame report pawdo
// wrote beside it, so a test can tell a real frame from a blank or broken
// one:
//   pawdo-frame-check stage SHOT.png REPORT.json [SKYBOX]
//     the sky shows its gradient where the report says sky is seen (and is
//     the skybox named), ground near the wolf is not sky, the wolf stands
//     out from that ground, the wolf is outlined (its edges met from outside
//     its box are dark), and the stamina number has ink in its colour;
//   pawdo-frame-check see-through SHOT.png REPORT.json
//     an object between the camera and the wolf is drawn see-through (the
//     wolf's pixels show through it);
//   pawdo-frame-check backdrops SHOT.png REPORT.json NAME=R/G/B...
//     round the ink of each named text its box shows the colour given (0
//     to 1 a channel): the button or background behind the text;
//   pawdo-frame-check texts-differ FIRST.png FIRST.json SECOND.png SECOND.json NAME...
//     each named text has ink in the second frame and looks different
//     there than in the first (another language, another text);
//   pawdo-frame-check glyphs SHOT.png REPORT.json NAME...
//     each named text is drawn, leaves glyphs of its colour and has a glyph
//     for every character (the report's missingGlyphs is 0);
//   pawdo-frame-check coin-counter SHOT.png REPORT.json COUNT
//     the coin counter "CoinCount" reads COUNT and leaves glyphs of its colour;
//   pawdo-frame-check particles SHOT.png REPORT.json MIN
//     at least MIN of the particles the report lists (the nearly opaque ones
//     of a few pixels or more) show their own colour at their middle;
//   pawdo-frame-check sizes-alike FIRST.png FIRST.json SECOND.png SECOND.json NAME...
//     each named text's glyphs stand about as tall in both frames (within a
//     third), as labels that fill their buttons do in either language;
//   pawdo-frame-check decorations BASE.png BASE.json SHOT.png SHOT.json [-]NAME...
//     each named object is drawn in the shot (as a model or a plain shape)
//     and a good part of its box there differs from the base frame, which
//     lacks it; a name with a leading - is not drawn at all.
//   pawdo-frame-check text SHOT.png REPORT.json NAME TEXT
//     the named text reads TEXT and leaves glyphs of its colour;
//   pawdo-frame-check portrait SHOT.png REPORT.json NAME...
//     each named UI model view drew its model: a good part of its box
//     stands out from the panel behind it, in more than one shade;
//   pawdo-frame-check looks-differ NAME SHOT.png REPORT.json SHOT.png REPORT.json...
//     the model named is drawn in every shot, and in every two shots a good
//     part of its box (the two boxes together) differs: each shot shows
//     another look of it in the same place.
//   pawdo-frame-check wolf-clear SHOT.png REPORT.json NAME...
//     the player's wolf is on screen, stands out from the ground round it
//     and is outlined, and its box is clear of each named text's box (a
//     card's texts): the wolf shows beside the card, not under it.
//   pawdo-frame-check contrast SHOT.png REPORT.json [-NAME...]
//     every text on screen stands out from what is round its glyphs by a
//     contrast ratio of 4.5:1 or more (contrast_check.cpp); -NAME leaves
//     that text out.
// Prints what it found; exits 1 when a check fails, 2 on bad arguments.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/pawdo/png_file.h"
#include "tests/desktop/contrast_check.h"

namespace {

using desktop::RgbaImage;
using nlohmann::json;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 excluded
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
};

int failures = 0;

void verdict(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

json readJson(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    return json::parse(in);
}

Rgb pixel(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    return {p[0], p[1], p[2]};
}

int distance(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
int largestChannelGap(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Rgb rgbOf(const json& j) { return {j[0].get<int>(), j[1].get<int>(), j[2].get<int>()}; }
Rgb rgbOfUnit(const json& j) {
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {byte(j[0].get<double>()), byte(j[1].get<double>()), byte(j[2].get<double>())};
}

Box boxOf(const json& j, const RgbaImage& image, float shrink = 0) {
    const float x0 = j[0].get<float>(), y0 = j[1].get<float>(), x1 = j[2].get<float>(), y1 = j[3].get<float>();
    const float dx = (x1 - x0) * shrink * 0.5f, dy = (y1 - y0) * shrink * 0.5f;
    Box b{static_cast<int>(std::floor(x0 + dx)), static_cast<int>(std::floor(y0 + dy)),
          static_cast<int>(std::ceil(x1 - dx)), static_cast<int>(std::ceil(y1 - dy))};
    b.x0 = std::clamp(b.x0, 0, image.width), b.x1 = std::clamp(b.x1, 0, image.width);
    b.y0 = std::clamp(b.y0, 0, image.height), b.y1 = std::clamp(b.y1, 0, image.height);
    return b;
}

const json* findNamed(const json& list, const std::string& name) {
    for (const json& entry : list)
        if (entry["name"] == name) return &entry;
    return nullptr;
}

template <class Test>
int countIn(const RgbaImage& image, const Box& box, Test test) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += test(pixel(image, x, y), x, y) ? 1 : 0;
    return n;
}

void checkSky(const RgbaImage& image, const json& report) {
    int matched = 0, total = 0;
    std::vector<Rgb> seen;
    for (const json& probe : report["sky"]) {
        ++total;
        const Rgb got = pixel(image, probe["pixel"][0].get<int>(), probe["pixel"][1].get<int>());
        if (largestChannelGap(got, rgbOf(probe["colour"])) <= 14) {
            ++matched;
            seen.push_back(got);
        }
    }
    verdict(total > 0 && matched * 2 >= total,
            "sky: " + std::to_string(matched) + " of " + std::to_string(total) + " top-band pixels show the sky gradient");
}

// The wolf named Wolf (the player), and its ground's mean colour.
void checkWolfAndGround(const RgbaImage& image, const json& report) {
    const json* wolf = findNamed(report["models"], "Wolf");
    verdict(wolf != nullptr, "wolf: the report places the player's wolf on screen");
    if (!wolf) return;
    int notSky = 0, probes = 0;
    Rgb sum;
    for (const json& probe : (*wolf)["ground"]) {
        ++probes;
        const Rgb got = pixel(image, probe["pixel"][0].get<int>(), probe["pixel"][1].get<int>());
        if (distance(got, rgbOf(probe["skyColour"])) > 30) {
            ++notSky;
            sum.r += got.r, sum.g += got.g, sum.b += got.b;
        }
    }
    verdict(probes >= 3 && notSky * 3 >= probes * 2,
            "ground: " + std::to_string(notSky) + " of " + std::to_string(probes) + " pixels around the wolf are ground, not sky");
    if (notSky == 0) return;
    const Rgb ground{sum.r / notSky, sum.g / notSky, sum.b / notSky};
    const Box core = boxOf((*wolf)["box"], image, 0.4f);
    const int differing = countIn(image, core, [&](const Rgb& p, int, int) { return distance(p, ground) > 48; });
    verdict(core.area() > 100 && differing * 100 >= core.area() * 15,
            "wolf: " + std::to_string(differing) + " of " + std::to_string(core.area()) +
                " pixels in the middle of its box stand out from the ground");
}

int luminance(const Rgb& p) { return (299 * p.r + 587 * p.g + 114 * p.b) / 1000; }

// Characters are outlined: scanning each row of the upper part of the
// wolf's box (clear of its blob shadow) inward from just outside it, the
// first pixel that leaves the background is mostly a dark one, darker
// than the background by far (a lit side or a shaded one is not). Scans
// that run into a particle first are left out.
// Whether a pixel lies on a particle the report lists (sparkles over the
// wolf hide its edges).
bool onParticle(const json& report, int x, int y) {
    if (!report.contains("particles")) return false;
    for (const json& particle : report["particles"]) {
        const float dx = static_cast<float>(x) - particle["centre"][0].get<float>();
        const float dy = static_cast<float>(y) - particle["centre"][1].get<float>();
        const float r = particle["radius"].get<float>() + 2;
        if (dx * dx + dy * dy <= r * r) return true;
    }
    return false;
}

void checkWolfOutline(const RgbaImage& image, const json& report) {
    const json* wolf = findNamed(report["models"], "Wolf");
    if (!wolf) return;  // checkWolfAndGround says so
    const Box box = boxOf((*wolf)["box"], image);
    const int height = box.y1 - box.y0, halfWidth = (box.x1 - box.x0) / 2;
    int edges = 0, dark = 0;
    for (int y = box.y0 + height / 10; y < box.y0 + height * 65 / 100; ++y) {
        for (const int side : {-1, 1}) {
            const int start = side < 0 ? box.x0 - 4 : box.x1 + 3;
            const Rgb background = pixel(image, start, y);
            for (int k = 1; k <= halfWidth + 4; ++k) {
                const int x = start - side * k;
                if (onParticle(report, x, y)) break;  // this edge is hidden: not counted
                const Rgb p = pixel(image, x, y);
                if (distance(p, background) <= 60) continue;
                ++edges;
                if (luminance(p) < 50 && luminance(p) * 10 < luminance(background) * 4) ++dark;
                break;
            }
        }
    }
    // Not every edge: where the wolf stands before other outlined things
    // (a tower it runs into) the scan meets their edges first.
    verdict(edges >= 10 && dark * 10 >= edges * 4,
            "outline: " + std::to_string(dark) + " of " + std::to_string(edges) +
                " edges of the wolf met from outside its box are dark");
}

// The colour most pixels of a row share (each channel's median).
Rgb medianOf(std::vector<Rgb> pixels) {
    auto channel = [&](int Rgb::*c) {
        std::nth_element(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2), pixels.end(),
                         [&](const Rgb& a, const Rgb& b) { return a.*c < b.*c; });
        return pixels[pixels.size() / 2].*c;
    };
    return {channel(&Rgb::r), channel(&Rgb::g), channel(&Rgb::b)};
}

Box overlap(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The see-through object standing most over the middle of the wolf's box.
const json* seenThroughOverWolf(const RgbaImage& image, const json& report, const Box& core) {
    const json* best = nullptr;
    int bestArea = 0;
    for (const json& entry : report["seeThrough"]) {
        const int area = overlap(core, boxOf(entry["box"], image)).area();
        if (area > bestArea) best = &entry, bestArea = area;
    }
    return best;
}

// An object between the camera and the wolf is drawn see-through: over
// the middle of the wolf's box its pixels differ from the same object's
// pixels beside the wolf on the same row (a tower's blocks are bands of
// one colour), where an opaque object would look the same on both.
void checkSeeThroughOverWolf(const RgbaImage& image, const json& report) {
    const json* wolf = findNamed(report["models"], "Wolf");
    verdict(wolf != nullptr, "see-through: the report places the player's wolf on screen");
    if (!wolf) return;
    const Box whole = boxOf((*wolf)["box"], image);
    const Box core = boxOf((*wolf)["box"], image, 0.4f);
    const json* front = seenThroughOverWolf(image, report, core);
    verdict(front != nullptr, "see-through: an object between the camera and the wolf is drawn see-through");
    if (!front) return;
    const Box inFront = boxOf((*front)["box"], image, 0.2f);
    const Box shared = overlap(core, inFront);
    int total = 0, differing = 0;
    for (int y = shared.y0; y < shared.y1; ++y) {
        std::vector<Rgb> beside;
        for (int x = inFront.x0; x < inFront.x1; ++x)
            if (x < whole.x0 - 4 || x >= whole.x1 + 4) beside.push_back(pixel(image, x, y));
        if (beside.size() < 4) continue;
        const Rgb object = medianOf(beside);
        for (int x = shared.x0; x < shared.x1; ++x) {
            ++total;
            differing += distance(pixel(image, x, y), object) > 48 ? 1 : 0;
        }
    }
    verdict(total >= 100 && differing * 100 >= total * 30,
            "see-through: " + std::to_string(differing) + " of " + std::to_string(total) + " pixels of the wolf behind \"" +
                (*front)["name"].get<std::string>() + "\" (opacity " + std::to_string((*front)["opacity"].get<double>()) +
                ") differ from it beside the wolf");
}

// Ink of a text's colour inside its ink box: present, and not one flat block.
int inkPixels(const RgbaImage& image, const json& text) {
    const Box ink = boxOf(text["ink"], image);
    const Rgb colour = rgbOfUnit(text["colour"]);
    return countIn(image, ink, [&](const Rgb& p, int, int) { return distance(p, colour) <= 60; });
}

void checkStamina(const RgbaImage& image, const json& report) {
    const json* text = findNamed(report["texts"], "StaminaM");
    verdict(text != nullptr && !(*text)["text"].get<std::string>().empty(), "stamina: the number is drawn");
    if (!text) return;
    const Box ink = boxOf((*text)["ink"], image);
    const int n = inkPixels(image, *text);
    verdict(n >= 40 && n * 10 <= ink.area() * 9,
            "stamina: \"" + (*text)["text"].get<std::string>() + "\" leaves " + std::to_string(n) + " pixels of its colour");
}

int checkStage(const std::string& shot, const std::string& reportFile, const std::string& skybox) {
    const RgbaImage image = desktop::readPng(shot);
    const json report = readJson(reportFile);
    if (!skybox.empty())
        verdict(report["skybox"] == skybox, "sky: the skybox is \"" + report["skybox"].get<std::string>() + "\", wanted \"" + skybox + "\"");
    verdict(image.width == report["window"][0].get<int>() && image.height == report["window"][1].get<int>(),
            "frame: " + std::to_string(image.width) + " x " + std::to_string(image.height) + " as the window");
    verdict(report["camera"].get<bool>(), "frame: drawn through the scene's camera");
    checkSky(image, report);
    checkWolfAndGround(image, report);
    checkWolfOutline(image, report);
    checkStamina(image, report);
    return failures == 0 ? 0 : 1;
}

int checkWolfClear(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    checkWolfAndGround(image, report);
    checkWolfOutline(image, report);
    const json* wolf = findNamed(report["models"], "Wolf");
    if (!wolf) return 1;
    const Box w = boxOf((*wolf)["box"], image);
    for (std::size_t i = 2; i < args.size(); ++i) {
        const json* text = findNamed(report["texts"], args[i]);
        verdict(text != nullptr, "wolf-clear: \"" + args[i] + "\" is drawn");
        if (!text) continue;
        const Box t = boxOf((*text)["box"], image);
        const bool apart = w.x1 <= t.x0 || t.x1 <= w.x0 || w.y1 <= t.y0 || t.y1 <= w.y0;
        verdict(apart, "wolf-clear: the wolf's box is clear of \"" + args[i] + "\"");
    }
    return failures == 0 ? 0 : 1;
}

int checkSeeThrough(const std::string& shot, const std::string& reportFile) {
    const RgbaImage image = desktop::readPng(shot);
    const json report = readJson(reportFile);
    checkSeeThroughOverWolf(image, report);
    return failures == 0 ? 0 : 1;
}

// NAME=R/G/B, channels 0 to 1.
std::pair<std::string, Rgb> backdropArg(const std::string& arg) {
    const std::size_t eq = arg.find('=');
    const std::size_t a = arg.find('/', eq + 1), b = a == std::string::npos ? a : arg.find('/', a + 1);
    if (eq == std::string::npos || b == std::string::npos) throw std::runtime_error("not NAME=R/G/B: " + arg);
    const json unit = {std::stod(arg.substr(eq + 1, a - eq - 1)), std::stod(arg.substr(a + 1, b - a - 1)),
                       std::stod(arg.substr(b + 1))};
    return {arg.substr(0, eq), rgbOfUnit(unit)};
}

// The middle of the text's box (clear of rounded corners), less its ink.
void checkBackdrop(const RgbaImage& image, const json& report, const std::string& name, const Rgb& colour) {
    const json* text = findNamed(report["texts"], name);
    verdict(text != nullptr, name + ": drawn");
    if (!text) return;
    const Box box = boxOf((*text)["box"], image, 0.3f);
    const Box ink = boxOf((*text)["ink"], image);
    int around = 0;
    const int matching = countIn(image, box, [&](const Rgb& p, int x, int y) {
        if (x >= ink.x0 && x < ink.x1 && y >= ink.y0 && y < ink.y1) return false;
        ++around;
        return distance(p, colour) <= 30;
    });
    verdict(around >= 100 && matching * 10 >= around * 6,
            name + ": " + std::to_string(matching) + " of " + std::to_string(around) + " pixels round its ink show " +
                std::to_string(colour.r) + " " + std::to_string(colour.g) + " " + std::to_string(colour.b));
}

int checkBackdrops(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    for (std::size_t i = 2; i < args.size(); ++i) {
        const auto [name, colour] = backdropArg(args[i]);
        checkBackdrop(image, report, name, colour);
    }
    return failures == 0 ? 0 : 1;
}

int checkTextsDiffer(const std::vector<std::string>& args) {
    const RgbaImage first = desktop::readPng(args[0]), second = desktop::readPng(args[2]);
    const json firstReport = readJson(args[1]), secondReport = readJson(args[3]);
    for (std::size_t i = 4; i < args.size(); ++i) {
        const std::string& name = args[i];
        const json* a = findNamed(firstReport["texts"], name);
        const json* b = findNamed(secondReport["texts"], name);
        verdict(a && b, name + ": drawn in both frames");
        if (!a || !b) continue;
        const int ink = inkPixels(second, *b);
        const int inkArea = boxOf((*b)["ink"], second).area();
        verdict(ink >= 12 && ink * 100 >= inkArea * 3, name + ": \"" + (*b)["text"].get<std::string>() + "\" leaves " + std::to_string(ink) +
                               " pixels of its colour");
        Box area = boxOf((*a)["ink"], first);
        const Box other = boxOf((*b)["ink"], second);
        area = {std::min(area.x0, other.x0), std::min(area.y0, other.y0), std::max(area.x1, other.x1),
                std::max(area.y1, other.y1)};
        const int differing = countIn(second, area, [&](const Rgb& p, int x, int y) { return distance(p, pixel(first, x, y)) > 60; });
        verdict(area.area() > 0 && differing * 100 >= area.area() * 5,
                name + ": " + std::to_string(differing) + " of " + std::to_string(area.area()) +
                    " pixels differ from the first frame");
    }
    return failures == 0 ? 0 : 1;
}

void checkGlyphs(const RgbaImage& image, const json& report, const std::string& name) {
    const json* text = findNamed(report["texts"], name);
    verdict(text != nullptr, name + ": drawn");
    if (!text) return;
    const int ink = inkPixels(image, *text);
    const int area = boxOf((*text)["ink"], image).area();
    verdict(ink >= 12 && ink * 1000 >= area * 3 && ink * 10 <= area * 9,
            name + ": \"" + (*text)["text"].get<std::string>() + "\" leaves " + std::to_string(ink) + " glyph pixels in " +
                std::to_string(area));    // A character no font has leaves ink too (the font's box): the report counts them.
    const int missing = text->value("missingGlyphs", 0);
    verdict(missing == 0, name + ": " + std::to_string(missing) + " characters drawn without a glyph");
}

int checkGlyphsOf(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    for (std::size_t i = 2; i < args.size(); ++i) checkGlyphs(image, report, args[i]);
    return failures == 0 ? 0 : 1;
}

int checkCoinCounter(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    const json* text = findNamed(report["texts"], "CoinCount");
    const std::string shown = text ? (*text)["text"].get<std::string>() : "";
    verdict(shown == args[2], "CoinCount: reads \"" + shown + "\", wanted \"" + args[2] + "\"");
    checkGlyphs(image, report, "CoinCount");
    return failures == 0 ? 0 : 1;
}

// A particle blended over the scene: nearly opaque, its middle is close to
// its own colour (the best of the pixels round it, as edges are smoothed).
bool showsItsColour(const RgbaImage& image, const json& particle) {
    const json& c = particle["colour"];
    if (c[3].get<double>() < 0.7 || particle["radius"].get<double>() < 2) return false;
    const Rgb colour = rgbOfUnit(c);
    const int x = static_cast<int>(particle["centre"][0].get<double>());
    const int y = static_cast<int>(particle["centre"][1].get<double>());
    int best = 1 << 20;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) best = std::min(best, distance(pixel(image, x + dx, y + dy), colour));
    return best <= 90;
}

int checkParticles(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    const int wanted = std::stoi(args[2]);
    const json& listed = report.contains("particles") ? report["particles"] : json::array();
    int showing = 0;
    for (const json& particle : listed) showing += showsItsColour(image, particle) ? 1 : 0;
    verdict(showing >= wanted, "particles: " + std::to_string(showing) + " of " + std::to_string(listed.size()) +
                                   " show their colour on screen, wanted " + std::to_string(wanted));
    return failures == 0 ? 0 : 1;
}

int checkSizesAlike(const std::vector<std::string>& args) {
    const RgbaImage first = desktop::readPng(args[0]), second = desktop::readPng(args[2]);
    const json firstReport = readJson(args[1]), secondReport = readJson(args[3]);
    for (std::size_t i = 4; i < args.size(); ++i) {
        const std::string& name = args[i];
        const json* a = findNamed(firstReport["texts"], name);
        const json* b = findNamed(secondReport["texts"], name);
        verdict(a && b, name + ": drawn in both frames");
        if (!a || !b) continue;
        const int heightA = boxOf((*a)["ink"], first).y1 - boxOf((*a)["ink"], first).y0;
        const int heightB = boxOf((*b)["ink"], second).y1 - boxOf((*b)["ink"], second).y0;
        verdict(heightA > 0 && heightB * 4 >= heightA * 3 && heightB * 3 <= heightA * 4,
                name + ": glyphs " + std::to_string(heightA) + " and " + std::to_string(heightB) + " pixels tall");
    }
    return failures == 0 ? 0 : 1;
}

// The box on screen of the object drawn under that name, as a model or as
// a plain shape; none when it was not drawn.
const json* drawnAs(const json& report, const std::string& name) {
    if (const json* model = findNamed(report["models"], name)) return model;
    return report.contains("shapes") ? findNamed(report["shapes"], name) : nullptr;
}

void checkDecoration(const RgbaImage& base, const RgbaImage& shot, const json& report, const std::string& name) {
    const json* drawn = drawnAs(report, name);
    verdict(drawn != nullptr, name + ": drawn");
    if (!drawn) return;
    const Box box = boxOf((*drawn)["box"], shot);
    const int differing = countIn(shot, box, [&](const Rgb& p, int x, int y) { return distance(p, pixel(base, x, y)) > 48; });
    verdict(box.area() >= 30 && differing * 100 >= box.area() * 10,
            name + ": " + std::to_string(differing) + " of " + std::to_string(box.area()) +
                " pixels of its box differ from the frame without it");
}

int checkDecorations(const std::vector<std::string>& args) {
    const RgbaImage base = desktop::readPng(args[0]), shot = desktop::readPng(args[2]);
    const json report = readJson(args[3]);
    for (std::size_t i = 4; i < args.size(); ++i) {
        if (args[i].starts_with('-')) {
            const std::string name = args[i].substr(1);
            verdict(drawnAs(report, name) == nullptr, name + ": not drawn");
        } else {
            checkDecoration(base, shot, report, args[i]);
        }
    }
    return failures == 0 ? 0 : 1;
}

int checkText(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    const json* text = findNamed(report["texts"], args[2]);
    const std::string shown = text ? (*text)["text"].get<std::string>() : std::string("(not drawn)");
    verdict(shown == args[3], args[2] + ": reads \"" + shown + "\", wanted \"" + args[3] + "\"");
    checkGlyphs(image, report, args[2]);
    return failures == 0 ? 0 : 1;
}

// The panel behind a portrait shows at its box's corners, which a model
// standing in the middle leaves free.
void checkPortrait(const RgbaImage& image, const json& report, const std::string& name) {
    const json* portrait = findNamed(report["portraits"], name);
    verdict(portrait != nullptr, name + ": a model is drawn in its box");
    if (!portrait) return;
    const Box box = boxOf((*portrait)["box"], image);
    const Rgb behind = pixel(image, box.x0 + 2, box.y0 + 2);
    Rgb darkest{255, 255, 255}, lightest{0, 0, 0};
    const int model = countIn(image, box, [&](const Rgb& p, int, int) {
        if (distance(p, behind) <= 60) return false;
        const int sum = p.r + p.g + p.b;
        if (sum < darkest.r + darkest.g + darkest.b) darkest = p;
        if (sum > lightest.r + lightest.g + lightest.b) lightest = p;
        return true;
    });
    verdict(box.area() > 400 && model * 100 >= box.area() * 8,
            name + ": " + std::to_string(model) + " of " + std::to_string(box.area()) +
                " pixels of its box stand out from the panel behind");
    verdict(model > 0 && distance(darkest, lightest) >= 60,
            name + ": the model is shaded (its darkest and lightest pixels differ by " +
                std::to_string(model > 0 ? distance(darkest, lightest) : 0) + ")");
}

int checkPortraits(const std::vector<std::string>& args) {
    const RgbaImage image = desktop::readPng(args[0]);
    const json report = readJson(args[1]);
    for (std::size_t i = 2; i < args.size(); ++i) checkPortrait(image, report, args[i]);
    return failures == 0 ? 0 : 1;
}

Box unite(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

int checkLooksDiffer(const std::vector<std::string>& args) {
    const std::string& name = args[0];
    std::vector<RgbaImage> images;
    std::vector<Box> boxes;
    for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
        images.push_back(desktop::readPng(args[i]));
        const json report = readJson(args[i + 1]);
        const json* model = findNamed(report["models"], name);
        verdict(model != nullptr, name + ": drawn in " + args[i]);
        if (!model) return 1;
        boxes.push_back(boxOf((*model)["box"], images.back()));
    }
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            const Box box = unite(boxes[a], boxes[b]);
            const int differing =
                countIn(images[a], box, [&](const Rgb& p, int x, int y) { return distance(p, pixel(images[b], x, y)) > 48; });
            verdict(box.area() > 0 && differing * 10 >= box.area(),
                    name + ": shots " + std::to_string(a) + " and " + std::to_string(b) + " differ in " +
                        std::to_string(differing) + " of " + std::to_string(box.area()) + " pixels of its box");
        }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if ((args.size() == 3 || args.size() == 4) && args[0] == "stage")
            return checkStage(args[1], args[2], args.size() == 4 ? args[3] : "");
        if (args.size() == 3 && args[0] == "see-through") return checkSeeThrough(args[1], args[2]);
        if (args.size() >= 4 && args[0] == "wolf-clear") return checkWolfClear({args.begin() + 1, args.end()});
        if (args.size() >= 4 && args[0] == "backdrops") return checkBackdrops({args.begin() + 1, args.end()});
        if (args.size() >= 6 && args[0] == "texts-differ") return checkTextsDiffer({args.begin() + 1, args.end()});
        if (args.size() >= 4 && args[0] == "glyphs") return checkGlyphsOf({args.begin() + 1, args.end()});
        if (args.size() == 4 && args[0] == "coin-counter") return checkCoinCounter({args.begin() + 1, args.end()});
        if (args.size() == 4 && args[0] == "particles") return checkParticles({args.begin() + 1, args.end()});
        if (args.size() >= 6 && args[0] == "sizes-alike") return checkSizesAlike({args.begin() + 1, args.end()});
        if (args.size() >= 6 && args[0] == "decorations") return checkDecorations({args.begin() + 1, args.end()});
        if (args.size() == 5 && args[0] == "text") return checkText({args.begin() + 1, args.end()});
        if (args.size() >= 4 && args[0] == "portrait") return checkPortraits({args.begin() + 1, args.end()});
        if (args.size() >= 3 && args[0] == "contrast")
            return frame_check::checkContrast({args.begin() + 1, args.end()}) == 0 ? 0 : 1;
        if (args.size() >= 6 && args.size() % 2 == 0 && args[0] == "looks-differ")
            return checkLooksDiffer({args.begin() + 1, args.end()});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawdo-frame-check: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: pawdo-frame-check stage SHOT.png REPORT.json [SKYBOX]\n"
                 "       pawdo-frame-check see-through SHOT.png REPORT.json\n"
                 "       pawdo-frame-check wolf-clear SHOT.png REPORT.json NAME...\n"
                 "       pawdo-frame-check backdrops SHOT.png REPORT.json NAME=R/G/B...\n"
                 "       pawdo-frame-check texts-differ FIRST.png FIRST.json SECOND.png SECOND.json NAME...\n"
                 "       pawdo-frame-check glyphs SHOT.png REPORT.json NAME...\n"
                 "       pawdo-frame-check coin-counter SHOT.png REPORT.json COUNT\n"
                 "       pawdo-frame-check particles SHOT.png REPORT.json MIN\n"
                 "       pawdo-frame-check sizes-alike FIRST.png FIRST.json SECOND.png SECOND.json NAME...\n"
                 "       pawdo-frame-check decorations BASE.png BASE.json SHOT.png SHOT.json [-]NAME...\n"
                 "       pawdo-frame-check text SHOT.png REPORT.json NAME TEXT\n"
                 "       pawdo-frame-check portrait SHOT.png REPORT.json NAME...\n"
                 "       pawdo-frame-check looks-differ NAME SHOT.png REPORT.json SHOT.png REPORT.json...\n"
                 "       pawdo-frame-check contrast SHOT.png REPORT.json [-NAME...]\n");
    return 2;
}
