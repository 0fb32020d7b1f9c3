/*
 * Moves pixels between RgbaImage and PNG files through libpng's simplified API. Each direction
 * fills a png_image control structure and frees it once libpng is done, and a failing libpng call
 * ends in one shared helper that frees it and throws.
 */
#include "app/pawdo/png_file.h"

#include <png.h>

#include <stdexcept>

namespace desktop {

namespace {

// The simplified libpng API reports its own words in `message`.
[[noreturn]] void fail(png_image& image, const std::string& what, const std::filesystem::path& file) {
    // The message is copied into a string first, because it is part of the image that the next
    // line frees.
    const std::string cause = image.message[0] ? image.message : "unknown libpng error";
    png_image_free(&image);
    throw std::runtime_error("cannot " + what + " " + file.string() + ": " + cause);
}

png_image rgbaImage(int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return image;
}

}  // namespace

void writePng(const std::filesystem::path& file, const RgbaImage& image) {
    // libpng gets a bare pointer and cannot check the buffer's length, so it must match exactly: a
    // 2 by 3 image needs 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw std::runtime_error("cannot write " + file.string() + ": the image has no pixels or the wrong number");
    png_image png = rgbaImage(image.width, image.height);
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr))
        fail(png, "write", file);
    png_image_free(&png);
}

RgbaImage readPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) fail(png, "read", file);
    png.format = PNG_FORMAT_RGBA;  // libpng converts every colour type and depth to this
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // The size depends on the format set above (4 bytes a pixel), so the format has to be chosen
    // before this line.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) fail(png, "read", file);
    png_image_free(&png);
    return image;
}

}  // namespace desktop
