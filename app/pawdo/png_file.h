// PNG files through libpng: screenshots are written compressed, and any PNG
// (any colour type, bit depth, filter or interlacing) reads back as 8-bit
// RGBA, so frame checks work on pictures from any tool.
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

// Throws std::runtime_error naming the file and the cause when it cannot be written.
void writePng(const std::filesystem::path& file, const RgbaImage& image);
// Throws std::runtime_error naming the file and the cause when it is not a readable PNG.
RgbaImage readPng(const std::filesystem::path& file);

}  // namespace desktop
