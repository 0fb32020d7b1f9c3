// Writes mono samples as a 16-bit PCM WAV file, so a person can listen to
// what the synthesizer made with any player.
#pragma once

#include <filesystem>
#include <span>

namespace soundcheck {

// Throws std::runtime_error naming the file when it cannot be written.
void writeWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate);

}  // namespace soundcheck
