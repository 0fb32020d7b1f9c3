#include "app/sim/state_hash.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/save/save.h"
#include "engine/services/analytics/envelope_stamp.h"

namespace sim {

namespace {

// FNV-1a, 64 bits: plenty to tell two states apart, and no library needed.
class Fnv {
public:
    void bytes(const void* data, std::size_t size) {
        // Read as unsigned, since bytes from 128 up would otherwise sign-extend where char is
        // signed and change the upper bits too.
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    void text(const std::string& s) {
        const std::uint64_t size = s.size();
        bytes(&size, sizeof size);  // the length keeps "ab"+"c" apart from "a"+"bc"
        bytes(s.data(), s.size());
    }
    // Hashes the raw memory, so T must have no padding, and 0.0 and -0.0 count as different.
    template <class T>
    void value(const T& v) { bytes(&v, sizeof v); }
    std::uint64_t hash() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

void addEntry(Fnv& fnv, const engine::SaveEntry& entry) {
    fnv.text(entry.key);
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
        // The tag keeps an integer entry apart from a text entry whose bytes happen to be the
        // same.
        fnv.value('i');
        fnv.value(*number);
    } else {
        fnv.value('t');
        fnv.text(std::get<std::string>(entry.value));
    }
}

void addObject(Fnv& fnv, const engine::SceneObject& object) {
    fnv.text(object.name());
    fnv.value(object.isShown());
    const engine::Vec3 p = object.transform().position();
    const engine::Quat q = object.transform().rotation();
    for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) fnv.value(f);
}

}  // namespace

std::uint64_t worldStateHash(engine::World& world) {
    Fnv fnv;
    fnv.text(world.sceneName());
    std::vector<engine::SaveEntry> entries = world.store().entries();
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    for (const engine::SaveEntry& entry : entries)
        if (!engine::isEnvelopeKey(entry.key)) addEntry(fnv, entry);  // the analytics' own counters
    for (const engine::SceneObject* object : world.objects()) addObject(fnv, *object);
    return fnv.hash();
}

std::uint64_t contentHash(const std::filesystem::path& contentDir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(contentDir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    Fnv fnv;
    for (const std::filesystem::path& file : files) {
        // Relative and with forward slashes, so the hash does not depend on where the folder lies.
        fnv.text(file.lexically_relative(contentDir).generic_string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fnv.text(bytes);
    }
    return fnv.hash();
}

std::string hashText(std::uint64_t hash) {
    // Sixteen digits and the closing zero; 255 gives 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace sim
