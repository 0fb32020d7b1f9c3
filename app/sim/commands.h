// The commands a playtest script may use. Each group of commands lives in a
// file of its own and adds itself to the table.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "app/sim/script.h"
#include "app/sim/session.h"

namespace sim {

struct CommandDef {
    std::string name;
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    std::string usage;
    bool needsApp = true;  // only after a start
    // Checks the arguments before anything runs; throws ScriptError.
    std::function<void(const ScriptLine&)> check;
    std::function<void(Session&, const ScriptLine&)> run;
};

class CommandTable {
public:
    void add(CommandDef def) { commands_[def.name] = std::move(def); }
    const CommandDef* find(const std::string& name) const {
        auto it = commands_.find(name);
        return it == commands_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, CommandDef> commands_;
};

// Helpers for argument checks.
int intArg(const ScriptLine& line, std::size_t index);
double numberArg(const ScriptLine& line, std::size_t index);

void addCoreCommands(CommandTable& table);
void addDeviceCommands(CommandTable& table);
void addAudioCommands(CommandTable& table);
void addAdsCommands(CommandTable& table);
void addServicesCommands(CommandTable& table);
void addInputCommands(CommandTable& table);
void addUiCommands(CommandTable& table);
void addAutopilotCommands(CommandTable& table);
void addPauseCommands(CommandTable& table);
void addStateCommands(CommandTable& table);

// A press or swipe of the player's while the app loop is paused: behind the
// tap-to-resume cover the pause takes it (play resumes, nothing is pressed)
// and this returns true; while away it fails the command (`cannot` starts
// the message); else false, and the press goes on.
bool pauseTakesPress(Session& session, const std::string& cannot);

// Every command above.
void addAllCommands(CommandTable& table);

}  // namespace sim
