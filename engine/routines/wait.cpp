#include "engine/routines/routines.h"

#include <cassert>

namespace engine {

Wait Wait::seconds(double seconds) {
    Wait wait(Kind::Seconds);
    wait.seconds_ = seconds;
    return wait;
}

Wait Wait::until(std::shared_ptr<const AsyncOperation> operation) {
    assert(operation && "a routine waits on an operation that exists");
    Wait wait(Kind::Operation);
    wait.operation_ = std::move(operation);
    return wait;
}

bool Wait::isOver(double now) const {
    switch (kind_) {
        case Kind::NextFrame: return true;
        // The small margin keeps a wait of n frames' length from slipping a
        // frame on rounding in the summed frame times.
        case Kind::Seconds: return now >= deadline_ - 1e-6;
        case Kind::Operation: return operation_->isDone();
        case Kind::Finished: break;
    }
    assert(false && "a finished routine takes no more steps");
    return false;
}

}  // namespace engine
