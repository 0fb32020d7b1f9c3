// The handlers of one action notification (started, performed or canceled).
// A handler is added under a key, the receiver it calls, so whoever added it
// can take it off again; added twice under one key, it is removed twice.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/input_callback_context.h"

namespace engine {

class InputNotification {
public:
    using Handler = std::function<void(const InputCallbackContext&)>;

    void add(const void* key, Handler handler) { handlers_.push_back({key, std::move(handler)}); }
    // Removes the handler added last under `key`; false when there is none.
    bool remove(const void* key);
    // To the handlers as they were when sending began, so a handler may add
    // or remove handlers.
    void send(const InputCallbackContext& context) const;
    std::size_t size() const { return handlers_.size(); }

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace engine
