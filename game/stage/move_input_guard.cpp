/*
 * Puts one null check and one catch around switching the move input on and off, and gives polling
 * a neutral value when there is no input.
 */
#include "game/stage/move_input_guard.h"

#include <exception>

namespace game {

namespace {

template <class Operation>
void guarded(PlayerControll* input, engine::DebugLog& log, const char* failureLine, Operation operation) {
    // The null check must come first, since the operation takes a reference. Both kinds of failure
    // write the same line.
    if (!input) return log.write(failureLine);
    try {
        operation(*input);
    } catch (const std::exception&) {
        log.write(failureLine);
    }
}

}  // namespace

void enableMoveInput(PlayerControll* input, engine::DebugLog& log) {
    guarded(input, log, "F", [](PlayerControll& i) { i.Enable(); });
}

void disableMoveInput(PlayerControll* input, engine::DebugLog& log) {
    guarded(input, log, "FW", [](PlayerControll& i) { i.Disable(); });
}

engine::Vec2 readMoveInput(PlayerControll* input) {
    return input ? input->Player().Move().readValue() : engine::Vec2(0.0f);
}

}  // namespace game
