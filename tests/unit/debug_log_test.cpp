// The debug log's listeners: they hear lines written before they attached,
// and never outlive what they write into, whichever side goes first.
#include "engine/device/debug_log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(DebugLog, AListenerHearsEarlierLinesFirstThenNewOnes) {
    engine::DebugLog log;
    log.write("built");
    std::vector<std::string> heard;
    const engine::Subscription listening = log.listen([&](const std::string& line) { heard.push_back(line); });
    log.write("ticked");
    EXPECT_EQ(heard, (std::vector<std::string>{"built", "ticked"}));
}

TEST(DebugLog, AListenerIsCalledOnlyWhileItsSubscriptionLives) {
    engine::DebugLog log;
    auto heard = std::make_unique<std::vector<std::string>>();
    engine::Subscription listening = log.listen([&](const std::string& line) { heard->push_back(line); });
    log.write("one");
    listening.reset();
    heard.reset();    // what it wrote into is gone ...
    log.write("two"); // ... and it is not called
    EXPECT_FALSE(listening.attached());
}

TEST(DebugLog, ASubscriptionMayOutliveItsLog) {
    engine::Subscription listening;
    {
        engine::DebugLog log;
        listening = log.listen([](const std::string&) {});
    }
    listening.reset();
    SUCCEED();
}

TEST(DebugLog, AListenerDetachedByAnotherDuringALineIsNotCalled) {
    engine::DebugLog log;
    engine::Subscription second;
    int secondCalls = 0;
    const engine::Subscription first = log.listen([&](const std::string& line) {
        if (line == "stop") second.reset();
    });
    second = log.listen([&](const std::string&) { ++secondCalls; });
    log.write("go");
    log.write("stop");
    EXPECT_EQ(secondCalls, 1);
}

}  // namespace
