// PNG files without a compression library: images are written with stored
// (uncompressed) deflate blocks, which every PNG reader accepts, and read
// back when they were written that way (the screenshot checks read ours).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, rows top to bottom

    const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Throws std::runtime_error naming the file when it cannot be written.
void writePng(const std::filesystem::path& file, const RgbaImage& image);
// Reads an 8-bit RGBA PNG of stored deflate blocks; throws std::runtime_error otherwise.
RgbaImage readPng(const std::filesystem::path& file);

}  // namespace desktop
