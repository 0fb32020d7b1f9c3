// What a routine waits for before its next step: the next frame, a time in
// scaled seconds, the completion of an operation, or nothing more (the
// routine has finished).
#pragma once

#include <memory>

#include "engine/routines/async_operation.h"

namespace engine {

class Wait {
public:
    // The runner's next pass after the frame steps.
    static Wait nextFrame() { return Wait(Kind::NextFrame); }
    // Counted in the world's scaled time, so a paused game (time scale 0) waits on.
    static Wait seconds(double seconds);
    static Wait until(std::shared_ptr<const AsyncOperation> operation);
    static Wait finished() { return Wait(Kind::Finished); }

    bool isFinished() const { return kind_ == Kind::Finished; }
    // The runner calls this when it receives the wait, with the world's scaled time.
    void startClock(double now) { deadline_ = now + seconds_; }
    bool isOver(double now) const;

private:
    enum class Kind { NextFrame, Seconds, Operation, Finished };
    explicit Wait(Kind kind) : kind_(kind) {}

    Kind kind_;
    double seconds_ = 0;
    double deadline_ = 0;
    std::shared_ptr<const AsyncOperation> operation_;
};

}  // namespace engine
