// The lock by which one running copy of the game owns a save at a time: an
// advisory lock (flock) on `<data dir>/save.lock`. The system lets go of it
// when the process ends, however it ends, so a killed copy never leaves the
// save locked. The file itself is only a name to lock and stays in place.
#pragma once

#define PAWDO_INTERNAL_OF save
#include "engine/internal_only.h"

#include <filesystem>
#include <string>

namespace engine {

class SaveLock {
public:
    enum class State {
        None,       // not tried yet, or released
        Owned,      // this store owns the save (or the file system has no locks)
        InUse,      // another running copy holds it
        Unavailable // the lock file cannot be made (a folder that cannot be written)
    };

    SaveLock() = default;
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    // Tries once, without waiting. `problem` says why when it gives
    // Unavailable, or Owned on a file system that cannot lock.
    static SaveLock take(const std::filesystem::path& file);

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::None;
    std::string problem_;
};

}  // namespace engine
