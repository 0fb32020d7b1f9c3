#include "engine/services/analytics/envelope_stamp.h"

#include <cassert>
#include <limits>

#include "engine/save/save.h"

namespace engine {

void EnvelopeStamp::beginSession() {
    install_ = store_.readText(kInstallIdKey);
    if (install_.empty()) {
        install_ = newInstallId();
        store_.writeText(kInstallIdKey, install_);
    }
    session_ = store_.readInt(kSessionKey) + std::int64_t{1};
    store_.writeInt(kSessionKey, static_cast<std::int32_t>(session_));
}

EventEnvelope EnvelopeStamp::stamp(const std::optional<EventNumber>& number) {
    if (session_ == 0) beginSession();
    const std::int32_t seq = store_.readInt(kNextSeqKey);
    // Saved with the tick's commit, before the event's line is written.
    assert(seq < std::numeric_limits<std::int32_t>::max());
    store_.writeInt(kNextSeqKey, seq + 1);
    EventEnvelope envelope;
    envelope.install = install_;
    envelope.session = session_;
    envelope.seq = seq;
    envelope.version = app_.version;
    envelope.content = app_.content;
    envelope.platform = app_.platform;
    envelope.lang = device_.language == Language::Japanese ? "ja" : "en";
    if (number) {
        envelope.numberField = std::string(number->field);
        envelope.number = number->value;
    }
    return envelope;
}

}  // namespace engine
