#include "engine/audio/internal/clip_baker.h"

namespace engine {

ClipBaker::~ClipBaker() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipBaker::request(std::shared_ptr<const Clip> clip) {
    if (!clip || clip->isSynthesized()) return;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& job : jobs_)
            if (job == clip) return;
        jobs_.push_back(std::move(clip));
        if (kThreaded && !worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void ClipBaker::pump() {
    if (kThreaded) return;
    std::shared_ptr<const Clip> next;
    {
        const std::lock_guard lock(mutex_);
        if (jobs_.empty()) return;
        next = std::move(jobs_.front());
        jobs_.pop_front();
    }
    next->samples();
}

void ClipBaker::finish() {
    if (!kThreaded) {
        for (;;) {
            {
                const std::lock_guard lock(mutex_);
                if (jobs_.empty()) return;
            }
            pump();
        }
    }
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ClipBaker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        if (quit_) return;
        std::shared_ptr<const Clip> next = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        next->samples();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
