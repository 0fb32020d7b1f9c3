#include "app/sim/commands.h"
#include "app/sim/runner.h"
#include "app/sim/session.h"
#include "tests/fuzz/feeders.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// A script runs only when it asks for little: a few starts and a few
// hundred physics steps, so each input takes a moment.
constexpr int kMostStarts = 2;
constexpr double kMostSteps = 400;

bool isCheap(const std::vector<sim::ScriptLine>& lines) {
    int starts = 0;
    double steps = 0;
    for (const sim::ScriptLine& line : lines) {
        if (line.command == "start") ++starts;
        if (line.command == "steps") steps += sim::intArg(line, 0);
        if (line.command == "seconds") steps += sim::numberArg(line, 0) / engine::Time::kPhysicsStep;
        if (line.command == "autopilot") steps += line.args.empty() ? 6000 : sim::intArg(line, 0);
    }
    return starts <= kMostStarts && steps <= kMostSteps;
}

}  // namespace

void ScriptFeeder::feed(std::string_view input) {
    const std::string text(input);
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    try {
        const std::vector<sim::ScriptLine> lines = sim::splitScript(text);
        sim::checkScript(lines, commands);
        if (!isCheap(lines)) return;
    } catch (const sim::ScriptError&) {
        return;  // a malformed script: refused before it runs
    }
    fs::remove_all(data_.path() / "save");  // every input starts on an empty save
    fs::create_directory(data_.path() / "save");
    sim::Session session(PAWDO_CONTENT_DIR, data_.path() / "save");
    sim::runScript(text, session, commands);  // its outcome is in the lines it prints
}

}  // namespace fuzz
