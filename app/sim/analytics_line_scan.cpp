#include "app/sim/analytics_line_scan.h"

#include <charconv>

namespace sim {

namespace {

constexpr std::size_t kLongestKeptText = 256;  // longer names and ids are cut: nothing real is near it

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::string object(ScannedLine& out) {
        skipSpace();
        if (!take('{')) return "not a JSON object";
        skipSpace();
        if (take('}')) return finish(out);
        for (;;) {
            std::string_view key;
            if (!text(key, scratchKey_)) return "not JSON (a key is not text)";
            skipSpace();
            if (!take(':')) return "not JSON (no ':' after a key)";
            skipSpace();
            if (std::string problem = value(key, out); !problem.empty()) return problem;
            skipSpace();
            if (take('}')) break;
            if (!take(',')) return "not JSON (no ',' between fields)";
            skipSpace();
        }
        skipSpace();
        if (at_ != text_.size()) return "not JSON (text after the object)";
        return finish(out);
    }

private:
    static std::string finish(const ScannedLine& out) {
        if (!out.hasTime || !out.hasName) return "expected {\"time\": integer, \"name\": text}";
        return "";
    }

    std::string value(std::string_view key, ScannedLine& out) {
        if (peek() == '"') {
            std::string_view value;
            if (!text(value, scratchValue_)) return "not JSON (a text is not ended)";
            if (key == "name") {
                out.name.assign(value.substr(0, kLongestKeptText));
                out.hasName = true;
            } else if (key == "install") {
                out.install.assign(value.substr(0, kLongestKeptText));
                out.hasInstall = true;
            }
            return "";
        }
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
            std::int64_t number = 0;
            const bool whole = integer(number);
            if (key == "time") {
                if (!whole) return "expected {\"time\": integer, \"name\": text}";
                out.time = number;
                out.hasTime = true;
            } else if (key == "seq" && whole && number >= 0) {
                out.seq = number;
            }
            return "";
        }
        for (std::string_view word : {"true", "false", "null"})
            if (text_.substr(at_, word.size()) == word) {
                at_ += word.size();
                return "";
            }
        return "not JSON (a value is not text, a number or a literal; nested values are not event fields)";
    }

    // A whole number; a fraction or exponent reads as a number that is not whole.
    bool integer(std::int64_t& number) {
        const char* begin = text_.data() + at_;
        const char* end = text_.data() + text_.size();
        auto [stop, error] = std::from_chars(begin, end, number);
        std::size_t length = static_cast<std::size_t>(stop - begin);
        bool whole = error == std::errc() && length > 0;
        if (error == std::errc::result_out_of_range) {  // skip the digits of a number past 64 bits
            length = (*begin == '-') ? 1 : 0;
            while (begin + length < end && begin[length] >= '0' && begin[length] <= '9') ++length;
        }
        at_ += length;
        while (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E' ||
                                      text_[at_] == '+' || text_[at_] == '-' ||
                                      (text_[at_] >= '0' && text_[at_] <= '9'))) {
            ++at_;
            whole = false;
        }
        return whole && length > 0;
    }

    // A text's characters: a view of the line when it has no escapes (the
    // usual case, read without copying), else decoded into `scratch`.
    bool text(std::string_view& out, std::string& scratch) {
        if (peek() != '"') return false;
        std::size_t end = at_ + 1;
        while (end < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[end]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            ++end;
        }
        if (end < text_.size() && text_[end] == '"') {
            out = text_.substr(at_ + 1, end - at_ - 1);
            at_ = end + 1;
            return true;
        }
        if (!string(scratch)) return false;
        out = scratch;
        return true;
    }

    bool string(std::string& out) {
        if (!take('"')) return false;
        out.clear();
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                keep(out, c);
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char e = text_[at_++];
            switch (e) {
                case '"': case '\\': case '/': keep(out, e); break;
                case 'b': keep(out, '\b'); break;
                case 'f': keep(out, '\f'); break;
                case 'n': keep(out, '\n'); break;
                case 'r': keep(out, '\r'); break;
                case 't': keep(out, '\t'); break;
                case 'u': if (!unicode(out)) return false; break;
                default: return false;
            }
        }
        return false;
    }

    bool unicode(std::string& out) {
        if (at_ + 4 > text_.size()) return false;
        unsigned code = 0;
        auto [stop, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc() || stop != text_.data() + at_ + 4) return false;
        at_ += 4;
        // UTF-8 of the code unit; a surrogate pair's halves are kept as they come (names are ASCII).
        if (code < 0x80) {
            keep(out, static_cast<char>(code));
        } else if (code < 0x800) {
            keep(out, static_cast<char>(0xC0 | (code >> 6)));
            keep(out, static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            keep(out, static_cast<char>(0xE0 | (code >> 12)));
            keep(out, static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            keep(out, static_cast<char>(0x80 | (code & 0x3F)));
        }
        return true;
    }

    static void keep(std::string& out, char c) {
        if (out.size() < kLongestKeptText) out += c;
    }

    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool take(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r')) ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string scratchKey_, scratchValue_;
};

}  // namespace

std::string scanAnalyticsLine(std::string_view text, ScannedLine& out) {
    out.hasTime = out.hasInstall = out.hasName = false;
    out.seq = -1;
    out.install.clear();
    out.name.clear();
    return Scanner(text).object(out);
}

}  // namespace sim
