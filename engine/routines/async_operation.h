// An operation of a platform service that completes later, on the main
// thread between frames (a store request, ...). The service fills in the
// result and then marks it done, once; routines wait on it.
#pragma once

#include <cassert>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    void markDone() {
        assert(!done_ && "an operation completes once");
        done_ = true;
    }

private:
    bool done_ = false;
};

}  // namespace engine
