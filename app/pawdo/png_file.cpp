#include "app/pawdo/png_file.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace desktop {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kMaxStoredBlock = 65535;

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t get32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& body) {
    put32(out, static_cast<std::uint32_t>(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

// Each row starts with filter type 0 (none).
std::vector<std::uint8_t> scanlines(const RgbaImage& image) {
    std::vector<std::uint8_t> raw;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto* row = image.pixels.data() + rowBytes * static_cast<std::size_t>(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    return raw;
}

std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(kMaxStoredBlock, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    put32(z, adler32(raw));
    return z;
}

std::vector<std::uint8_t> unstore(const std::vector<std::uint8_t>& z, const std::string& name) {
    std::vector<std::uint8_t> raw;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size() || (z[at] & 0x6) != 0) throw std::runtime_error(name + ": not stored deflate blocks");
        last = (z[at] & 1) != 0;
        const std::size_t n = z[at + 1] | (std::size_t{z[at + 2]} << 8);
        at += 5;
        if (at + n > z.size()) throw std::runtime_error(name + ": truncated image data");
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at), z.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    return raw;
}

}  // namespace

void writePng(const std::filesystem::path& file, const RgbaImage& image) {
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", storedZlib(scanlines(image)));
    chunk(out, "IEND", {});
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

RgbaImage readPng(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        throw std::runtime_error(name + ": not a PNG file");
    RgbaImage image;
    std::vector<std::uint8_t> z;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = get32(&bytes[at]);
        const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4), bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const std::uint8_t* body = &bytes[at + 8];
        if (at + 12 + length > bytes.size()) throw std::runtime_error(name + ": truncated chunk " + type);
        if (type == "IHDR") {
            image.width = static_cast<int>(get32(body));
            image.height = static_cast<int>(get32(body + 4));
            if (body[8] != 8 || body[9] != 6) throw std::runtime_error(name + ": not 8-bit RGBA");
        } else if (type == "IDAT") {
            z.insert(z.end(), body, body + length);
        }
        at += 12 + length;
    }
    const std::vector<std::uint8_t> raw = unstore(z, name);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (raw.size() != (rowBytes + 1) * static_cast<std::size_t>(image.height))
        throw std::runtime_error(name + ": image data has the wrong size");
    for (int y = 0; y < image.height; ++y) {
        const std::size_t row = (rowBytes + 1) * static_cast<std::size_t>(y);
        if (raw[row] != 0) throw std::runtime_error(name + ": filtered rows are not read");
        image.pixels.insert(image.pixels.end(), raw.begin() + static_cast<std::ptrdiff_t>(row + 1),
                            raw.begin() + static_cast<std::ptrdiff_t>(row + 1 + rowBytes));
    }
    return image;
}

}  // namespace desktop
