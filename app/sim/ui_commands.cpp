// press, page, expect-shown, expect-hidden, expect-text, expect-colour,
// expect-page, expect-param, expect-interactable, expect-scale, expect-look:
// the UI and the scene's objects as a script sees them, by object name.
#include <cmath>
#include <cstdio>

#include "app/sim/commands.h"
#include "engine/animation/animator.h"
#include "engine/render/render.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace sim {

namespace {

// Leaves room for rounded decimals in scripts: 128/255 is 0.50196, so 0.502 passes, while 127/255
// is 0.49804, about 0.004 away, and fails.
constexpr double kColourTolerance = 0.001;
constexpr double kScaleTolerance = 0.001;

// The shown object of that name, else a hidden one; fails when there is none.
engine::SceneObject& objectNamed(Session& session, const std::string& name) {
    engine::World& world = session.world();
    if (engine::SceneObject* shown = world.find(name)) return *shown;
    if (engine::SceneObject* hidden = world.findIncludingHidden(name)) return *hidden;
    throw CommandFailed("no object named \"" + name + "\"");
}

// Gets a component the command cannot do without. An object that lacks it ends the command with
// partName in the message, so callers use the reference without a null check.
template <class Part>
Part& partOf(engine::SceneObject& object, const char* partName) {
    auto* part = object.getComponent<Part>();
    if (!part) throw CommandFailed("object \"" + object.name() + "\" has no " + partName);
    return *part;
}

void press(Session& session, const ScriptLine& line) {
    const std::string& name = line.args[0];
    engine::SceneObject& object = objectNamed(session, name);
    const std::string cannot = "cannot press \"" + name + "\": ";
    if (!object.isShown()) throw CommandFailed(cannot + "it is hidden");
    auto& button = partOf<engine::UiButton>(object, "UiButton");
    if (!button.interactable) throw CommandFailed(cannot + "the button is not interactable");
    if (!button.isEnabled()) throw CommandFailed(cannot + "the button is disabled");
    if (pauseTakesPress(session, cannot)) return;  // the cover lies over everything, adverts too
    if (session.world().isCovered()) throw CommandFailed(cannot + "the game is covered (an advert is showing)");
    button.press();
}

// As a player turns pages: one swipe of a whole page's width after another,
// each settling on the next page, so the view's page-change notice runs for
// every page passed.
void turnToPage(Session& session, const ScriptLine& line) {
    const std::string& name = line.args[0];
    engine::SceneObject& object = objectNamed(session, name);
    auto& scroll = partOf<engine::UiPagedScroll>(object, "UiPagedScroll");
    const int target = intArg(line, 1);
    const std::string cannot = "cannot turn \"" + name + "\" to page " + line.args[1] + ": ";
    if (target < 0 || target >= scroll.pageCount())
        throw CommandFailed(cannot + "it has " + std::to_string(scroll.pageCount()) + " pages");
    if (!object.isShown()) throw CommandFailed(cannot + "it is hidden");
    if (pauseTakesPress(session, cannot)) return;  // the cover lies over everything, adverts too
    if (session.world().isCovered()) throw CommandFailed(cannot + "the game is covered (an advert is showing)");
    const float width = engine::canvasBox(object).size().x;
    if (width <= 0) throw CommandFailed(cannot + "it has no width on the canvas");
    while (scroll.currentPage() != target) {
        const int before = scroll.currentPage();
        scroll.swipe(before < target ? -width : width);
        if (scroll.currentPage() == before) throw CommandFailed(cannot + "a swipe did not turn it");
    }
}

// Serves both expect-shown and expect-hidden. A name that no object bears throws from objectNamed,
// so expect-hidden does not pass for an object that is missing.
void expectShown(Session& session, const ScriptLine& line, bool wantShown) {
    const bool shown = objectNamed(session, line.args[0]).isShown();
    if (shown != wantShown) session.expectationFailed(line, wantShown ? "shown" : "hidden", shown ? "shown" : "hidden");
}

// Scripts write a line break in an expected text as \n (and a backslash as \\).
std::string unescape(const std::string& written) {
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // A backslash at the very end has no partner and is kept as it is, and so is one before
        // any other letter: \t stays two characters.
        const bool escape = written[i] == '\\' && i + 1 < written.size();
        // The extra ++i consumes each pair whole, so \\n gives a backslash and an n, not a
        // backslash and a line break.
        if (escape && written[i + 1] == 'n') text += '\n', ++i;
        else if (escape && written[i + 1] == '\\') text += '\\', ++i;
        else text += written[i];
    }
    return text;
}

// The reverse of unescape: unescape(escape(t)) gives t back, because backslashes are doubled as
// well as line breaks spelled out. expectText uses it to report the actual text in the spelling a
// script would use.
std::string escape(const std::string& text) {
    std::string written;
    for (char c : text) {
        if (c == '\n') written += "\\n";
        else if (c == '\\') written += "\\\\";
        else written += c;
    }
    return written;
}

void expectText(Session& session, const ScriptLine& line) {
    const auto& text = partOf<engine::UiText>(objectNamed(session, line.args[0]), "UiText");
    if (text.text != unescape(line.args[1])) session.expectationFailed(line, line.args[1], escape(text.text));
}

std::string describe(const engine::Colour& c) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%g %g %g %g", static_cast<double>(c.r), static_cast<double>(c.g),
                  static_cast<double>(c.b), static_cast<double>(c.a));
    return buffer;
}

// The colour of the object's text, or else of its image.
const engine::Colour& colourOf(engine::SceneObject& object) {
    // Text wins: when an object has both, its image's colour cannot be checked through here.
    if (const auto* text = object.getComponent<engine::UiText>()) return text->colour;
    if (const auto* image = object.getComponent<engine::UiImage>()) return image->colour;
    throw CommandFailed("object \"" + object.name() + "\" has no UiText or UiImage");
}

void expectColour(Session& session, const ScriptLine& line) {
    const engine::Colour& actual = colourOf(objectNamed(session, line.args[0]));
    const float channels[] = {actual.r, actual.g, actual.b, actual.a};
    bool matches = true;
    // args[0] is the name, so channel i is compared with args[i + 1]. After the first miss the &&
    // stops reading numbers; checkColourArgs reads all four.
    for (std::size_t i = 0; i < 4; ++i)
        matches = matches && std::abs(static_cast<double>(channels[i]) - numberArg(line, i + 1)) <= kColourTolerance;
    if (!matches)
        session.expectationFailed(line, line.args[1] + " " + line.args[2] + " " + line.args[3] + " " + line.args[4],
                                  describe(actual));
}

void expectPage(Session& session, const ScriptLine& line) {
    const auto& scroll = partOf<engine::UiPagedScroll>(objectNamed(session, line.args[0]), "UiPagedScroll");
    const int actual = scroll.currentPage();
    if (actual != intArg(line, 1)) session.expectationFailed(line, line.args[1], std::to_string(actual));
}

// An animator parameter: true or false reads a bool, a number an integer.
void expectParam(Session& session, const ScriptLine& line) {
    const auto& animator = partOf<engine::Animator>(objectNamed(session, line.args[0]), "Animator");
    const std::string& parameter = line.args[1];
    const std::string& expected = line.args[2];
    // The spelling of the expected value alone picks the read, and the result is compared as text:
    // an integer 7 matches 7 but not 07.
    const bool isBool = expected == "true" || expected == "false";
    const std::string actual = isBool ? (animator.GetBool(parameter) ? "true" : "false")
                                      : std::to_string(animator.GetInteger(parameter));
    if (actual != expected) session.expectationFailed(line, expected, actual);
}

void expectInteractable(Session& session, const ScriptLine& line) {
    const auto& button = partOf<engine::UiButton>(objectNamed(session, line.args[0]), "UiButton");
    // Reads the flag alone. A press also needs the button shown, enabled and not covered, so yes
    // here does not promise that press works.
    const std::string actual = button.interactable ? "yes" : "no";
    if (actual != line.args[1]) session.expectationFailed(line, line.args[1], actual);
}

void checkYesNo(const ScriptLine& line) {
    if (line.args[1] != "yes" && line.args[1] != "no")
        throw ScriptError(line.number, "expect-interactable takes yes or no, not \"" + line.args[1] + "\"");
}

// The object's own scale, the same on all three axes within the tolerance.
void expectScale(Session& session, const ScriptLine& line) {
    // The local scale leaves out the parents' scale, so a child of an enlarged object still reads
    // its own number.
    const engine::Vec3& scale = objectNamed(session, line.args[0]).transform().localScale();
    const double wanted = numberArg(line, 1);
    bool matches = true;
    // One axis out of line is enough: with 1 wanted, 1 1 1.2 fails and 1 1 1.0005 passes. The
    // failure prints all three axes to show which one differs.
    for (int axis = 0; axis < 3; ++axis)
        matches = matches && std::abs(static_cast<double>(scale[axis]) - wanted) <= kScaleTolerance;
    if (!matches) {
        char actual[96];
        std::snprintf(actual, sizeof actual, "%g %g %g", static_cast<double>(scale.x), static_cast<double>(scale.y),
                      static_cast<double>(scale.z));
        session.expectationFailed(line, line.args[1], actual);
    }
}

// Which of its model's looks the object's mesh wears (a wolf's number).
void expectLook(Session& session, const ScriptLine& line) {
    const auto& mesh = partOf<engine::Mesh>(objectNamed(session, line.args[0]), "Mesh");
    if (mesh.look != intArg(line, 1)) session.expectationFailed(line, line.args[1], std::to_string(mesh.look));
}

// Accepts the two forms expectParam tells apart: the bool words, or else an integer. intArg is
// called just for its failure, so its result is dropped.
void checkParamArgs(const ScriptLine& line) {
    if (line.args[2] != "true" && line.args[2] != "false") intArg(line, 2);
}

void checkColourArgs(const ScriptLine& line) {
    for (std::size_t i = 1; i <= 4; ++i) numberArg(line, i);
}

}  // namespace

// Each entry joins a name, its argument counts, a usage text, an optional check and the handler.
// The counts must fit what the handlers index: they read args without testing its size, up to
// args[4] for expect-colour. A check gets the line without a session, so it can judge the spelling
// of arguments but not the world.
void addUiCommands(CommandTable& table) {
    table.add({"press", 1, 1, "press NAME", true, nullptr, press});
    table.add({"page", 2, 2, "page NAME PAGE", true, [](const ScriptLine& l) { intArg(l, 1); }, turnToPage});
    table.add({"expect-shown", 1, 1, "expect-shown NAME", true, nullptr,
               [](Session& s, const ScriptLine& line) { expectShown(s, line, true); }});
    table.add({"expect-hidden", 1, 1, "expect-hidden NAME", true, nullptr,
               [](Session& s, const ScriptLine& line) { expectShown(s, line, false); }});
    table.add({"expect-text", 2, 2, "expect-text NAME \"TEXT\" (\\n for a line break)", true, nullptr, expectText});
    table.add({"expect-colour", 5, 5, "expect-colour NAME R G B A", true, checkColourArgs, expectColour});
    table.add({"expect-page", 2, 2, "expect-page NAME PAGE", true, [](const ScriptLine& l) { intArg(l, 1); },
               expectPage});
    table.add({"expect-param", 3, 3, "expect-param OBJECT PARAM true|false|INT", true, checkParamArgs, expectParam});
    table.add({"expect-interactable", 2, 2, "expect-interactable NAME yes|no", true, checkYesNo, expectInteractable});
    table.add({"expect-scale", 2, 2, "expect-scale NAME S", true, [](const ScriptLine& l) { numberArg(l, 1); },
               expectScale});
    table.add({"expect-look", 2, 2, "expect-look NAME LOOK", true, [](const ScriptLine& l) { intArg(l, 1); },
               expectLook});
}

}  // namespace sim
