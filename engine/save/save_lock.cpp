#include "engine/save/internal/save_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace engine {

SaveLock::SaveLock(SaveLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::None)),
      problem_(std::move(other.problem_)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        SaveLock gone(std::move(*this));
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::None);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

#if defined(__EMSCRIPTEN__)

// The browser build has one copy per page and its files live in the page's
// memory; which tab owns a save is settled by the page.
SaveLock SaveLock::take(const std::filesystem::path&) {
    SaveLock lock;
    lock.state_ = State::Owned;
    return lock;
}

SaveLock::~SaveLock() = default;

#else

SaveLock SaveLock::take(const std::filesystem::path& file) {
    SaveLock lock;
    // Close-on-exec, so a program the game starts never keeps the lock after
    // the game is gone. A lock file left read-only can still be locked.
    lock.fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd_ < 0) lock.fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock.fd_ < 0) {
        lock.state_ = State::Unavailable;
        lock.problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return lock;
    }
    int rc = 0;
    do {
        rc = ::flock(lock.fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        lock.state_ = State::Owned;
        return lock;
    }
    if (errno != EWOULDBLOCK) {
        // A file system without locks (some network shares): saving matters
        // more than keeping a second copy out, so this copy writes as before.
        lock.state_ = State::Owned;
        lock.problem_ = "cannot lock " + file.string() + ": " + std::strerror(errno);
        return lock;
    }
    ::close(std::exchange(lock.fd_, -1));
    lock.state_ = State::InUse;
    return lock;
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

#endif

}  // namespace engine
