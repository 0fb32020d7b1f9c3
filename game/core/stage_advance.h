// The one rule every stage clear and skip applies to the stage numbers.
#pragma once

namespace engine {
class DebugLog;
class SaveStore;
}

namespace game {

// A normal run moves "Now" on; a mission replay moves "Mission" on, or,
// when it replayed the stage the normal run had reached, returns to the
// normal run ("PorM" 0) and moves "Now" on. A number at the top of the
// integer range stays there (with a line in `log`).
void advanceStage(engine::SaveStore& store, engine::DebugLog& log);

// The stage being played: "Mission" during a mission replay, else "Now".
int playedStage(const engine::SaveStore& store);

}  // namespace game
