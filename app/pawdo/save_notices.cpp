#include "app/pawdo/save_notices.h"

#include <cstdio>

namespace desktop {

void SaveNotices::attach(engine::SaveStore& store) {
    listening_ = store.listen([this](const engine::SaveMessage& message) { hear(message); });
}

void SaveNotices::hear(const engine::SaveMessage& message) {
    if (toStderr_) std::fprintf(stderr, "pawdo: %s\n", message.line.c_str());
    if (message.notice.empty()) return;
    notice_ = message;
    started_ = false;
}

const std::string& SaveNotices::shown(Clock::time_point now, engine::Language language) {
    if (notice_.notice.empty()) return notice_.notice;
    if (!started_) {
        started_ = true;
        endsAt_ = now + kShownFor;
    }
    if (now >= endsAt_) notice_ = engine::SaveMessage("");
    return notice_.noticeIn(language);
}

}  // namespace desktop
