/*
 * Removes handlers by key, newest first, and sends to a copy in the order added.
 */
#include "engine/input/input_actions.h"

namespace engine {

bool InputNotification::remove(const void* key) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        if (it->key != key) continue;
        // base() points one past a reverse iterator's element, hence the step forward first.
        handlers_.erase(std::next(it).base());
        return true;
    }
    return false;
}

void InputNotification::send(const InputCallbackContext& context) const {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot) entry.handler(context);
}

}  // namespace engine
