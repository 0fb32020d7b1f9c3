// Screenshots written and read through libpng: what is written reads back
// exactly and is compressed; PNGs written elsewhere, with every row filter,
// colour type, bit depth and interlacing, read as the same RGBA; a broken
// or missing file is an error that names it.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/pawdo/png_file.h"
#include "tests/support/temp_dir.h"

namespace {

using desktop::RgbaImage;

// A picture with a gradient, hard edges and see-through pixels, so every
// filter has something to predict and every channel matters.
std::uint8_t channel(int x, int y, int c) {
    // The casts keep the low eight bits, so a gradient may run past 255: at x = 36, y = 22 the
    // first channel is 274 and is stored as 18. Both written samples and expected values come from
    // this function, so the wrap is the same on both sides.
    switch (c) {
        case 0: return static_cast<std::uint8_t>(x * 7 + y);
        // Stripes three pixels wide: x = 0 to 2 gives 40, x = 3 to 5 gives 220, with no step
        // between.
        case 1: return static_cast<std::uint8_t>((x / 3) % 2 == 0 ? 40 : 220);
        case 2: return static_cast<std::uint8_t>(y * 11);
        default: return static_cast<std::uint8_t>(x < 4 ? 128 : 255);
    }
}

// Pixels go in row by row from y = 0, four bytes each in the order of channel's c, so 37 by 23
// gives 3404 bytes.
RgbaImage testImage(int width, int height) {
    RgbaImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c) image.pixels.push_back(channel(x, y, c));
    return image;
}

TEST(PngFile, WhatIsWrittenReadsBackExactly) {
    testing_support::TempDir dir;
    // Width and height differ, so a reader or writer that swapped them would fail the size checks
    // below.
    const RgbaImage image = testImage(37, 23);
    desktop::writePng(dir.path() / "shot.png", image);
    const RgbaImage back = desktop::readPng(dir.path() / "shot.png");
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 23);
    EXPECT_EQ(back.pixels, image.pixels);
}

// A screenshot is mostly large areas of one colour: compressed, it is a
// small part of its raw size (stored blocks only would be larger than raw).
TEST(PngFile, ScreenshotsAreCompressed) {
    testing_support::TempDir dir;
    RgbaImage image{540, 960, std::vector<std::uint8_t>(540 * 960 * 4, 0)};
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        // A row is 540 * 4 = 2160 bytes, so the byte offset divided by that is the row: offset
        // 2164 lies in row 1.
        const std::size_t y = i / (540 * 4);
        // The shade changes every fourth row and ends at 959 / 4 = 239, so it never wraps.
        image.pixels[i] = static_cast<std::uint8_t>(y / 4);
        image.pixels[i + 1] = 150;
        image.pixels[i + 2] = y > 600 ? 60 : 200;
        image.pixels[i + 3] = 255;
    }
    desktop::writePng(dir.path() / "big.png", image);
    // The raw picture is 2073600 bytes, so the file must stay under 103680. The read below shows
    // that nothing was lost to get there.
    EXPECT_LT(std::filesystem::file_size(dir.path() / "big.png"), image.pixels.size() / 20);
    EXPECT_EQ(desktop::readPng(dir.path() / "big.png").pixels, image.pixels);
}

// One way of encoding the picture. The colour type, bit depth and interlacing go into the header,
// filters is a mask of libpng's filter flags, and what only labels a failure.
struct ForeignPng {
    const char* what;
    int colourType;
    int bitDepth;
    int filters;
    int interlace;
};

// Samples stored for one pixel. A palette pixel stores one, its index, though it reads back as a
// full colour; the default stands for RGBA.
int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_PALETTE: return 1;
        default: return 4;
    }
}

// The RGBA a reader must see for a pixel of the foreign file.
std::array<std::uint8_t, 4> expectedPixel(const ForeignPng& png, int x, int y) {
    // Grey files carry the first channel alone, and a reader has to repeat it in red, green and
    // blue.
    const std::uint8_t grey = channel(x, y, 0);
    switch (png.colourType) {
        case PNG_COLOR_TYPE_GRAY: return {grey, grey, grey, 255};
        case PNG_COLOR_TYPE_GRAY_ALPHA: return {grey, grey, grey, channel(x, y, 3)};
        case PNG_COLOR_TYPE_RGB: return {channel(x, y, 0), channel(x, y, 1), channel(x, y, 2), 255};
        case PNG_COLOR_TYPE_PALETTE: {
            // The index and the colour made from it must agree with foreignRow and with the
            // palette in writeForeign. Index 3 gives red 180, green 10, blue 75.
            const auto index = static_cast<std::uint8_t>((x + y) % 4);
            return {static_cast<std::uint8_t>(index * 60), 10, static_cast<std::uint8_t>(255 - index * 60), 255};
        }
        default: return {channel(x, y, 0), channel(x, y, 1), channel(x, y, 2), channel(x, y, 3)};
    }
}

// One sample of the foreign file's row (16-bit samples repeat the byte, so
// they scale to it exactly).
void putSample(std::vector<png_byte>& row, const ForeignPng& png, std::uint8_t value) {
    row.push_back(value);
    // The two bytes are equal, so their order in the row makes no difference: 200 becomes 200 *
    // 257 = 51400.
    if (png.bitDepth == 16) row.push_back(value);
}

// Rows are derived from expectedPixel, so what is stored and what is later compared cannot drift
// apart. Palette files are the exception: they store the index, one byte each, which needs a bit
// depth of 8.
std::vector<png_byte> foreignRow(const ForeignPng& png, int y, int width) {
    std::vector<png_byte> row;
    for (int x = 0; x < width; ++x) {
        const std::array<std::uint8_t, 4> p = expectedPixel(png, x, y);
        if (png.colourType == PNG_COLOR_TYPE_PALETTE) {
            row.push_back(static_cast<png_byte>((x + y) % 4));
            continue;
        }
        const int channels = channelsOf(png.colourType);
        // In a grey pixel p[0] holds the grey and p[3] the alpha; the slots between only repeat
        // the grey and are not stored.
        if (channels <= 2) putSample(row, png, p[0]);
        if (channels == 2) putSample(row, png, p[3]);
        if (channels >= 3)
            for (int c = 0; c < channels; ++c) putSample(row, png, p[static_cast<std::size_t>(c)]);
    }
    return row;
}

// Writes with libpng's own writer, as another tool would: the chosen row
// filters, the strongest compression, optionally interlaced.
void writeForeign(const std::filesystem::path& file, const ForeignPng& def, int width, int height) {
    // These vectors own the bytes that libpng reaches through the pointers, so they must stay
    // unchanged until png_write_png has returned.
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < height; ++y) rows.push_back(foreignRow(def, y, width));
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    FILE* out = std::fopen(file.c_str(), "wb");
    // ASSERT_NE and FAIL return from the function they stand in, so this helper has to return
    // void.
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        FAIL() << "libpng could not write the fixture";
    }
    png_init_io(png, out);
    // The header is set before the palette, because png_set_PLTE checks the palette against its
    // colour type and bit depth.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), def.bitDepth,
                 def.colourType, def.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // The same formula as in expectedPixel, with reds of 0, 60, 120 and 180; change both together.
    for (int i = 0; i < 4; ++i)
        palette.push_back({static_cast<png_byte>(i * 60), 10, static_cast<png_byte>(255 - i * 60)});
    if (def.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), 4);
    // Says that the samples are sRGB encoded, so a reader need not assume that 16-bit samples are
    // linear light.
    if (def.bitDepth == 16) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // A single flag leaves libpng no choice of filter, while PNG_ALL_FILTERS lets it choose one
    // for each row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, def.filters);
    png_set_compression_level(png, 9);
    png_set_rows(png, info, pointers.data());
    // Writes everything from the header to the end of the file, and splits the full rows into
    // passes itself when the image is interlaced.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

TEST(PngFile, PngsFromOtherWritersReadAsTheSameRgba) {
    const ForeignPng cases[] = {
        {"RGBA, Sub filter", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_SUB, PNG_INTERLACE_NONE},
        {"RGB, Paeth filter", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_PAETH, PNG_INTERLACE_NONE},
        {"grey, Up filter", PNG_COLOR_TYPE_GRAY, 8, PNG_FILTER_UP, PNG_INTERLACE_NONE},
        {"grey and alpha, Average filter", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_FILTER_AVG, PNG_INTERLACE_NONE},
        {"palette, every filter", PNG_COLOR_TYPE_PALETTE, 8, PNG_ALL_FILTERS, PNG_INTERLACE_NONE},
        {"RGBA, every filter, interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS, PNG_INTERLACE_ADAM7},
        {"16-bit RGB, every filter", PNG_COLOR_TYPE_RGB, 16, PNG_ALL_FILTERS, PNG_INTERLACE_NONE},
    };
    testing_support::TempDir dir;
    // Neither side is a multiple of 8, so the interlaced case also has incomplete Adam7 blocks at
    // its right and bottom edges.
    constexpr int kWidth = 29, kHeight = 17;
    for (const ForeignPng& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reuses the name; opening with "wb" empties the file of the case before.
        const std::filesystem::path file = dir.path() / "foreign.png";
        writeForeign(file, c, kWidth, kHeight);
        const RgbaImage image = desktop::readPng(file);
        // The loops below index by the expected size, so a wrong size has to end the test before
        // any pixel is looked up.
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        // Counting gives one failure for a case instead of up to 493, one for each pixel.
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::array<std::uint8_t, 4> want = expectedPixel(c, x, y);
                if (!std::equal(want.begin(), want.end(), image.at(x, y))) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "pixels that read differently";
    }
}

TEST(PngFile, ABrokenOrMissingFileIsAnErrorNamingIt) {
    testing_support::TempDir dir;
    desktop::writePng(dir.path() / "whole.png", testImage(16, 16));
    std::ifstream whole(dir.path() / "whole.png", std::ios::binary);
    // The bytes of a valid file, so that the truncated case starts as a real PNG and just stops
    // halfway.
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    const struct {
        const char* name;
        std::string content;  // none: the file is not there
        bool exists;
    } cases[] = {
        {"missing.png", "", false},
        {"text.png", "this is not a picture", true},
        {"truncated.png", bytes.substr(0, bytes.size() / 2), true},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = dir.path() / c.name;
        if (c.exists) std::ofstream(file, std::ios::binary) << c.content;
        try {
            desktop::readPng(file);
            // This records a failure without throwing, so the catch below does not swallow it. An
            // exception of another type leaves the loop and fails the test.
            ADD_FAILURE() << c.name << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
    // Writing does not create the folder it is given; a missing one is an error as well.
    EXPECT_THROW(desktop::writePng(dir.path() / "no-such-folder" / "shot.png", testImage(4, 4)), std::runtime_error);
}

}  // namespace
