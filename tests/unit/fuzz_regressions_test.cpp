// The inputs under tests/fuzz/regressions/ (crashes the fuzzers found, and
// the faults mended by hand) go through the same feeders as the fuzz
// targets, here in the ordinary build: each must come out clean (no crash,
// nothing thrown past the reader's own errors).
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/fuzz/feeders.h"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void feedEvery(const char* target, const std::function<void(std::string_view)>& feed) {
    const fs::path folder = fs::path(PAWDO_FUZZ_REGRESSIONS) / target;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        testing::internal::CaptureStdout();  // the script runner prints its JSON lines
        EXPECT_NO_THROW(feed(readBytes(input)));
        testing::internal::GetCapturedStdout();
    }
}

TEST(FuzzRegressions, ContentInputsComeOutClean) {
    fuzz::ContentFeeder feeder;
    feedEvery("content", [&](std::string_view input) { feeder.feed(input); });
}

TEST(FuzzRegressions, InputAssetInputsComeOutClean) {
    fuzz::InputAssetFeeder feeder;
    feedEvery("input_asset", [&](std::string_view input) { feeder.feed(input); });
}

TEST(FuzzRegressions, SoundInputsComeOutClean) {
    fuzz::SoundFeeder feeder;
    feedEvery("sound", [&](std::string_view input) { feeder.feed(input); });
}

TEST(FuzzRegressions, AnimatorInputsComeOutClean) {
    fuzz::AnimatorFeeder feeder;
    feedEvery("animator", [&](std::string_view input) { feeder.feed(input); });
}

TEST(FuzzRegressions, ScriptInputsComeOutClean) {
    fuzz::ScriptFeeder feeder;
    feedEvery("script", [&](std::string_view input) { feeder.feed(input); });
}

}  // namespace
