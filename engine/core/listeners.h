// Listener lists whose listeners cannot outlive what they write into: adding
// a listener hands back a Subscription, and the listener is called only
// while that subscription lives. The owner keeps the subscription next to
// what its listener writes into, declared after it, so the listener goes
// first; either side may be destroyed first without a dangling call.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps one listener attached; moving it moves the attachment, destroying
// or reset() detaches it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> token) : token_(std::move(token)) {}
    void reset() { token_.reset(); }
    bool attached() const { return token_ != nullptr; }

private:
    std::shared_ptr<void> token_;
};

template <class Event>
class Listeners {
public:
    using Listener = std::function<void(const Event&)>;

    [[nodiscard]] Subscription add(Listener listener) {
        auto held = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(held);
        return Subscription(std::move(held));
    }

    // A listener may detach itself or others while it is called; one
    // detached before its turn is not called.
    void notify(const Event& event) {
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [](const std::weak_ptr<Listener>& weak) { return weak.expired(); }),
                         listeners_.end());
        const std::vector<std::weak_ptr<Listener>> now = listeners_;
        for (const std::weak_ptr<Listener>& weak : now)
            if (auto held = weak.lock()) (*held)(event);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace engine
