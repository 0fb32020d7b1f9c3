/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, and writes it
 * out in one go. The byte order is produced by hand, so it doesn't depend on the machine.
 */
#include "bench/sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace soundcheck {

namespace {

// Low byte first, as RIFF wants: 0x1234 becomes 0x34, 0x12.
void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Copies exactly four characters, without the terminator.
void putText(std::vector<char>& out, const char* text) { out.insert(out.end(), text, text + 4); }

}  // namespace

void writeWav(const std::filesystem::path& file, std::span<const float> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    putText(bytes, "RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
    put32(bytes, 36 + dataBytes);
    putText(bytes, "WAVE");
    putText(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, 1);  // mono
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
    put32(bytes, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(bytes, 2);
    put16(bytes, 16);
    putText(bytes, "data");
    put32(bytes, dataBytes);
    for (float s : samples) {
        // Clamped first, because a louder sample would not fit 16 bits. Full scale becomes 32767
        // or -32767.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(bytes, static_cast<std::uint16_t>(v));
    }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace soundcheck
