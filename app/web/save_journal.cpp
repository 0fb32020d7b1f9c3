#include "app/web/save_journal.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/web/browser.h"

namespace web {

namespace {

// The journal as the page holds it, "[]" when it has none.
EM_JS(char*, pawdo_journal_text, (), {
    var text = typeof pawdoSaves == 'object' ? pawdoSaves.journalText() : '[]';
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, pawdo_journal_commit, (const char* json), {
    if (typeof pawdoSaves == 'object') pawdoSaves.committed(UTF8ToString(json));
});

bool fitsInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    const auto number = value.get<long long>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// The journal's entries in the page's JSON, [[key, "int" | "text", value], ...].
// Entries of another shape (the page's storage is anyone's to edit) are
// left out and named in `problems`.
std::vector<engine::SaveEntry> parseJournal(const std::string& json, std::vector<std::string>& problems) {
    std::vector<engine::SaveEntry> entries;
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) {
        problems.push_back("the journal is not a JSON list");
        return entries;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& item = list[i];
        const bool shaped = item.is_array() && item.size() == 3 && item[0].is_string() && item[1].is_string();
        const std::string kind = shaped ? item[1].get<std::string>() : "";
        if (shaped && kind == "int" && fitsInt(item[2])) {
            entries.push_back({item[0].get<std::string>(), static_cast<std::int32_t>(item[2].get<long long>())});
        } else if (shaped && kind == "text" && item[2].is_string()) {
            entries.push_back({item[0].get<std::string>(), item[2].get<std::string>()});
        } else {
            problems.push_back("entry " + std::to_string(i) + " is not [key, \"int\" or \"text\", value]");
        }
    }
    return entries;
}

std::string journalJson(const std::vector<engine::SaveEntry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const engine::SaveEntry& entry : entries) {
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
            list.push_back({entry.key, "int", *number});
        } else {
            list.push_back({entry.key, "text", std::get<std::string>(entry.value)});
        }
    }
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void SaveJournal::replayInto(engine::SaveStore& store) {
    std::unique_ptr<char, decltype(&std::free)> text(pawdo_journal_text(), &std::free);
    std::vector<std::string> problems;
    const std::vector<engine::SaveEntry> entries = parseJournal(text ? text.get() : "[]", problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "pawdo: the save journal in localStorage: %s; left out\n", problem.c_str());
    for (const engine::SaveEntry& entry : entries) {
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
            store.writeInt(entry.key, *number);
        } else {
            store.writeText(entry.key, std::get<std::string>(entry.value));
        }
    }
    store.commit();
    // The page has what it journaled; from here on each commit's changes go to it.
    for (const engine::SaveEntry& entry : store.entries()) known_.insert_or_assign(entry.key, entry.value);
    if (!entries.empty()) syncSaves();  // the replayed keys into IndexedDB too
}

void SaveJournal::committed(const engine::SaveStore& store) {
    std::vector<engine::SaveEntry> changed;
    for (engine::SaveEntry& entry : store.entries()) {
        const auto found = known_.find(entry.key);
        if (found != known_.end() && found->second == entry.value) continue;
        known_.insert_or_assign(entry.key, entry.value);
        changed.push_back(std::move(entry));
    }
    pawdo_journal_commit(journalJson(changed).c_str());
}

}  // namespace web
