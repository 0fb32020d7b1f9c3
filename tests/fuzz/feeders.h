// The fuzzed entry points: each feeder takes one input (any bytes) to the
// code that reads that kind of text, the way the game reads it, and goes
// on as far as the input lets it (a scene that loads is played for a few
// steps). Problems the readers report (content errors, malformed scripts)
// are the expected outcome; anything else escapes, and the fuzzer or the
// regression test reports it. Each feeder keeps a scratch folder of its own.
#pragma once

#include <memory>
#include <string_view>

#include "engine/world/world.h"
#include "tests/support/temp_dir.h"

namespace fuzz {

// A scene, and the same text as a template (stages are templates), read
// beside the shipped templates, stages, sounds and animators, then placed in
// a fresh game world and stepped.
class ContentFeeder {
public:
    ContentFeeder();
    void feed(std::string_view input);

private:
    std::unique_ptr<engine::World> freshWorld();
    testing_support::TempDir content_;
    testing_support::TempDir data_;
};

// The input action asset text, built into actions on an input system.
class InputAssetFeeder {
public:
    void feed(std::string_view input);
};

// A sound definition, synthesized at a low rate when it reads.
class SoundFeeder {
public:
    void feed(std::string_view input);
};

// An animator controller, played through a few updates with its parameters set.
class AnimatorFeeder {
public:
    void feed(std::string_view input);
};

// A playtest script: split and checked, and when it passes and asks for
// little time, run headless on the shipped content with an empty save.
class ScriptFeeder {
public:
    void feed(std::string_view input);

private:
    testing_support::TempDir data_;
};

}  // namespace fuzz
