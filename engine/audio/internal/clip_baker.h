// Synthesizes clips away from the game's thread, so a minute of music never
// holds up a frame: a worker thread takes the requests in order. Where
// there are no threads (the browser build), pump() makes one clip per call
// on the game's thread instead, a frame after the scene is first drawn.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/internal/clip.h"

namespace engine {

class ClipBaker {
public:
    ClipBaker() = default;
    ~ClipBaker();
    ClipBaker(const ClipBaker&) = delete;
    ClipBaker& operator=(const ClipBaker&) = delete;

    // Nothing when the clip is made already.
    void request(std::shared_ptr<const Clip> clip);
    // Without threads: makes the next requested clip. With them: nothing.
    void pump();
    // Returns once every clip requested so far is made.
    void finish();

    static constexpr bool kThreaded =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::shared_ptr<const Clip>> jobs_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread worker_;  // started with the first request
};

}  // namespace engine
