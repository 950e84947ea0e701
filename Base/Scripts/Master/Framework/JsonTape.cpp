/*
 * Turns JSON text into a flat array of nodes in document order, without recursion. Scanner checks
 * the syntax and records each value as offsets into the text; strings are unescaped and numbers
 * converted later, when Unescape, Float or Int is called on a node. Parse scans a whole text at
 * once, while ForEachItem walks the top-level object and scans one value at a time through
 * ParseAt, reusing the same nodes. The readers rely on a scan that succeeded, so they do not check
 * the syntax again.
 */
#include "Base/Scripts/Master/Framework/JsonTape.h"
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include "Platform/Text/RichTextParser.h"

namespace MyProject {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Four hex digits at p; -1 when they are not.
int Hex4(const char* p, const char* end) {
    // Tested first so that the loop never reads past the end.
    if (end - p < 4) return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return -1;
        // For "00e9" the value goes 0, 0, 14, 233.
        value = value * 16 + digit;
    }
    return value;
}

// The length of the UTF-8 sequence starting with a byte above 0x7f, or 0 where it is malformed
// (overlong, a surrogate, past U+10FFFF, cut short): the ranges of RFC 3629 that the tree checks too.
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned lead = p[0];
    // Tests the length before it reads byte i, so a sequence cut off by the end of the text counts
    // as malformed.
    auto in = [&](size_t i, unsigned lo, unsigned hi) { return end - p > static_cast<std::ptrdiff_t>(i) && p[i] >= lo && p[i] <= hi; };
    if (lead >= 0xC2 && lead <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    // The second byte starts at 0xA0 here because E0 80 to E0 9F would be overlong forms; the
    // narrowed ranges for ED, F0 and F4 below likewise keep out surrogates, overlong forms and
    // values past U+10FFFF.
    if (lead == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (lead == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    // 0x80 to 0xC1 and 0xF5 to 0xFF cannot start a sequence.
    return 0;
}

// One scan over one value, including all that is nested in it. The node array and the stack of
// open containers belong to the caller, so their storage can serve many scans. The caller sets the
// node count to 0 beforehand; the stack is cleared here, as a failed scan can leave entries on it.
class Scanner {
public:
    // From `start` of the text; whole: the value must be all the text holds but white space.
    Scanner(std::string_view text, size_t start, JsonTape::Nodes& nodes, std::vector<uint32_t>& open, bool whole)
        : m_base(text.data()), m_p(text.data() + start), m_end(text.data() + text.size()), m_nodes(nodes), m_open(open), m_whole(whole) {
        m_open.clear();
    }

    // Where the scan stopped: after the value and the white space behind it.
    size_t Position() const { return static_cast<size_t>(m_p - m_base); }

    // The outer loop expects a value at m_p; the inner one runs after a value is complete. For
    // [1,[2]] the nodes are 0 the outer array, 1 the number 1, 2 the inner array and 3 the number
    // 2; node 0 ends with count 2 and next 4, node 2 with count 1 and next 4. After false the
    // nodes are incomplete.
    bool Run() {
        SkipSpace();
        for (;;) {
            if (m_p == m_end) return false;
            const char c = *m_p;
            if (c == '{' || c == '[') {
                const char close = c == '{' ? '}' : ']';
                // Taken before Push, when the size is still the index the new node will get.
                m_open.push_back(m_nodes.size);
                Push(c == '{' ? JsonTape::Kind::Object : JsonTape::Kind::Array, false, m_p, m_p);
                ++m_p;
                SkipSpace();
                // Only an empty container may close here. After a comma the scan goes on to a
                // value or a name, so [1,] and {"a":1,} both fail.
                if (m_p != m_end && *m_p == close) {
                    Close();
                } else {
                    if (c == '{' && !Key()) return false;
                    continue;
                }
            } else if (c == '"') {
                if (!String()) return false;
            } else if (c == '-' || IsDigit(c)) {
                if (!Number()) return false;
            } else if (!Literal()) {
                return false;
            }
            // A value is done: the container it is in takes a separator or its end.
            for (;;) {
                SkipSpace();
                if (m_open.empty()) return !m_whole || m_p == m_end;
                // Fetched anew for each finished value, because growing the node array moves it.
                // Key below can add a node, so the reference must not be used after that call.
                JsonTape::Node& container = m_nodes.data[m_open.back()];
                // A member of an object counts once, for its value; its name has a node of its own
                // but does not pass through here.
                ++container.count;
                if (m_p == m_end) return false;
                if (*m_p == ',') {
                    ++m_p;
                    SkipSpace();
                    if (container.kind == JsonTape::Kind::Object && !Key()) return false;
                    break;
                }
                if (*m_p != (container.kind == JsonTape::Kind::Object ? '}' : ']')) return false;
                // The closed container is then a value done in the one around it.
                Close();
            }
        }
    }

private:
    // Offsets fit 32 bits because Parse and ForEachItem turn away texts of NONE bytes or more.
    uint32_t Offset(const char* p) const { return static_cast<uint32_t>(p - m_base); }
    [[gnu::always_inline]] void Push(JsonTape::Kind kind, bool plain, const char* begin, const char* end) {
        const uint32_t index = m_nodes.size;
        // The last field, next, is right for a value without children; Close overwrites it for a
        // container.
        m_nodes.Push({kind, plain, Offset(begin), Offset(end), 0, index + 1});
    }
    void SkipSpace() {
        while (m_p != m_end && IsSpace(*m_p)) ++m_p;
    }
    // The bracket at m_p ends the innermost container.
    void Close() {
        JsonTape::Node& container = m_nodes.data[m_open.back()];
        m_open.pop_back();
        ++m_p;
        // The range of a container includes both brackets, and next skips everything nested in it.
        container.end = Offset(m_p);
        container.next = m_nodes.size;
    }
    // A member's name and its colon.
    bool Key() {
        if (m_p == m_end || *m_p != '"' || !String()) return false;
        SkipSpace();
        if (m_p == m_end || *m_p != ':') return false;
        ++m_p;
        SkipSpace();
        return true;
    }
    bool String() {
        // The node's range leaves out both quotes: it starts behind the first and stops at the
        // last.
        const char* begin = ++m_p;
        bool plain = true;
        for (;;) {
            // Eight plain ASCII bytes at a time: none below 0x20, above 0x7f, a quote or a backslash.
            while (m_end - m_p >= 8) {
                uint64_t word;
                std::memcpy(&word, m_p, 8);
                constexpr uint64_t ONES = 0x0101010101010101ULL;
                constexpr uint64_t HIGHS = 0x8080808080808080ULL;
                const uint64_t quote = word ^ (ONES * '"');
                const uint64_t backslash = word ^ (ONES * '\\');
                // A byte that must stop the run sets its top bit: below 0x20 the first subtraction
                // wraps (0x1F gives 0xFF), a quote or backslash is 0 after the xor and wraps to
                // 0xFF, and a byte from 0x80 has the bit already. A borrow can also mark the byte
                // above, so the result tells that the word holds a stop but not where; the byte
                // loop below finds it.
                const uint64_t stop = (word - ONES * 0x20) | (quote - ONES) | (backslash - ONES) | word;
                if (stop & HIGHS) break;
                m_p += 8;
            }
            while (m_p != m_end) {
                const auto c = static_cast<unsigned char>(*m_p);
                if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
                ++m_p;
            }
            if (m_p == m_end) return false;
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') break;
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20) return false;
            if (c == '\\') {
                plain = false;
                if (!Escape()) return false;
                continue;
            }
            const size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(m_p), reinterpret_cast<const unsigned char*>(m_end));
            if (length == 0) return false;
            // Only whole sequences are stepped over, so the next round starts at a character's
            // first byte.
            m_p += length;
        }
        Push(JsonTape::Kind::String, plain, begin, m_p);
        ++m_p;
        return true;
    }
    // One escape at m_p: a surrogate half only as the first of a pair.
    bool Escape() {
        if (m_end - m_p < 2) return false;
        const char c = m_p[1];
        if (c != 'u') {
            // strchr also matches the terminating null of its list, hence the separate test for
            // '\0'.
            if (!std::strchr("\"\\/bfnrt", c) || c == '\0') return false;
            m_p += 2;
            return true;
        }
        const int code = Hex4(m_p + 2, m_end);
        // A low half here has no high half before it.
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        m_p += 6;
        if (code < 0xD800 || code > 0xDBFF) return true;
        if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') return false;
        const int low = Hex4(m_p + 2, m_end);
        // Hex4's -1 lies below 0xDC00, so bad digits fail here as well.
        if (low < 0xDC00 || low > 0xDFFF) return false;
        m_p += 6;
        return true;
    }
    bool Digits() {
        if (m_p == m_end || !IsDigit(*m_p)) return false;
        while (m_p != m_end && IsDigit(*m_p)) ++m_p;
        return true;
    }
    // Plain means a whole number, with neither fraction nor exponent; Float and Int depend on it.
    bool Number() {
        const char* begin = m_p;
        bool plain = true;
        if (*m_p == '-') ++m_p;
        // A leading zero stands alone: in 01 the number ends after the 0, and the 1 is then
        // refused where a separator or an end is due.
        if (m_p != m_end && *m_p == '0') ++m_p;
        else if (!Digits()) return false;
        if (m_p != m_end && *m_p == '.') {
            plain = false;
            ++m_p;
            if (!Digits()) return false;
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            plain = false;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (!Digits()) return false;
        }
        Push(JsonTape::Kind::Number, plain, begin, m_p);
        return true;
    }
    bool Literal() {
        struct Word {
            const char* text;
            size_t size;
            JsonTape::Kind kind;
        };
        for (const Word& w : {Word{"true", 4, JsonTape::Kind::True}, Word{"false", 5, JsonTape::Kind::False}, Word{"null", 4, JsonTape::Kind::Null}}) {
            // The length is compared first so that memcmp stays inside the text.
            if (static_cast<size_t>(m_end - m_p) >= w.size && std::memcmp(m_p, w.text, w.size) == 0) {
                Push(w.kind, true, m_p, m_p + w.size);
                m_p += w.size;
                return true;
            }
        }
        return false;
    }

    const char* m_base;
    const char* m_p;
    const char* m_end;
    JsonTape::Nodes& m_nodes;
    // The containers not yet closed, innermost last.
    std::vector<uint32_t>& m_open;
    // False for ParseAt, which leaves what follows the value to its caller.
    const bool m_whole;
};

// Gives text.size() when only white space is left, so callers test for that before they read
// text[pos].
size_t SkipSpace(std::string_view text, size_t pos) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    return pos;
}

bool StartsWithMark(std::string_view text) { return text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0; }

}  // namespace

bool JsonTape::Parse(std::string_view text) {
    m_text = text;
    // Drops the nodes of the last text but keeps their storage.
    m_nodes.size = 0;
    if (text.size() >= NONE) return false;
    // The tree skips a byte order mark; rare enough to leave to it.
    if (StartsWithMark(text)) return false;
    // The shipped tables take a node for every 7 bytes or more, so a quarter never grows; the pages
    // beyond the last node are never touched.
    m_nodes.Reserve(text.size() / 4 + 16);
    return Scanner(text, 0, m_nodes, m_open, true).Run();
}

// Scans one value at offset and returns the position behind it and its white space, or SIZE_MAX
// when it is malformed or missing. The value is node 0, and it replaces the nodes of the call
// before.
size_t JsonTape::ParseAt(std::string_view text, size_t offset) {
    m_text = text;
    m_nodes.size = 0;
    m_nodes.Reserve(64);
    Scanner scanner(text, offset, m_nodes, m_open, false);
    return scanner.Run() ? scanner.Position() : SIZE_MAX;
}

// Calls item for each element of the array called name in the top-level object. For
// {"a":1,"rows":[10,20]} and "rows", item gets index 0 with 5 bytes left, then index 1 with 2. The
// tape holds an element only during its call. False can come after some calls were made, as a
// later part may be malformed, so the caller must be ready to discard what it gathered. Item stops
// the walk by returning false.
bool JsonTape::ForEachItem(std::string_view text, std::string_view name, const std::function<bool(const JsonTape& item, size_t index, size_t left)>& item) {
    if (text.size() >= NONE || StartsWithMark(text)) return false;
    size_t pos = SkipSpace(text, 0);
    if (pos == text.size() || text[pos] != '{') return false;
    pos = SkipSpace(text, pos + 1);
    bool found = false;
    for (;;) {
        // A member's name: one with escapes could be `name`, which Member would not answer either.
        if (pos == text.size() || text[pos] != '"') return false;
        pos = ParseAt(text, pos);
        if (pos == SIZE_MAX || !At(0).plain) return false;
        // Decided now, because parsing the value overwrites node 0.
        const bool wanted = Text(At(0)) == name;
        if (pos == text.size() || text[pos] != ':') return false;
        pos = SkipSpace(text, pos + 1);
        if (wanted) {
            // A second member of this name, or one that is not an array, fails the whole walk.
            if (found || pos == text.size() || text[pos] != '[') return false;
            found = true;
            pos = SkipSpace(text, pos + 1);
            if (pos < text.size() && text[pos] == ']') {
                ++pos;
            } else {
                for (size_t index = 0;; ++index) {
                    pos = ParseAt(text, pos);
                    if (pos == SIZE_MAX || !item(*this, index, text.size() - pos)) return false;
                    if (pos == text.size()) return false;
                    if (text[pos] == ']') {
                        ++pos;
                        break;
                    }
                    if (text[pos] != ',') return false;
                    pos = SkipSpace(text, pos + 1);
                }
            }
        } else {
            // Other members are scanned in full too, to check them and to find where they end.
            pos = ParseAt(text, pos);
            if (pos == SIZE_MAX) return false;
        }
        pos = SkipSpace(text, pos);
        if (pos == text.size()) return false;
        if (text[pos] == '}') break;
        if (text[pos] != ',') return false;
        pos = SkipSpace(text, pos + 1);
    }
    // False also when the text is well formed but has no such member.
    return found && SkipSpace(text, pos + 1) == text.size();
}

void JsonTape::Nodes::Reserve(size_t count) {
    if (count <= capacity) return;
    // Left uninitialized, so reserving much does not write to the memory; only the nodes in use
    // are copied.
    auto grown = std::make_unique_for_overwrite<Node[]>(count);
    if (size > 0) std::memcpy(grown.get(), data.get(), sizeof(Node) * size);
    data = std::move(grown);
    capacity = static_cast<uint32_t>(count);
}

// Takes a string node of a successful scan. Escape has checked that each backslash is followed by
// a complete escape, so neither p[1] nor the hex digits need a test here.
void JsonTape::Unescape(const Node& node, std::string& out) const {
    out.clear();
    const char* p = m_text.data() + node.begin;
    const char* const end = m_text.data() + node.end;
    while (p != end) {
        const char* plainEnd = static_cast<const char*>(std::memchr(p, '\\', static_cast<size_t>(end - p)));
        if (!plainEnd) plainEnd = end;
        out.append(p, plainEnd);
        p = plainEnd;
        if (p == end) break;
        const char c = p[1];
        p += 2;
        switch (c) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            auto code = static_cast<uint32_t>(Hex4(p, end));
            p += 4;
            if (code >= 0xD800 && code <= 0xDBFF) {
                const auto low = static_cast<uint32_t>(Hex4(p + 2, end));
                p += 6;
                // For d83d and de00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            Platform::AppendUtf8(out, static_cast<char32_t>(code));
            break;
        }
        default: out += c; break;  // " \ /
        }
    }
}

// Gives the index of the value's node, or NONE. It looks at all members even after a match, since
// a repeated key or a name with escapes anywhere in the object makes the answer NONE.
uint32_t JsonTape::Member(uint32_t object, std::string_view key) const {
    const Node& node = m_nodes.data[object];
    if (node.kind != Kind::Object) return NONE;
    uint32_t found = NONE;
    uint32_t name = object + 1;
    for (uint32_t i = 0; i < node.count; ++i) {
        const Node& keyNode = m_nodes.data[name];
        if (!keyNode.plain) return NONE;
        if (Text(keyNode) == key) {
            if (found != NONE) return NONE;
            found = name + 1;
        }
        // Names and values alternate, and a value's next leads to the following name. In
        // {"a":[1,2],"b":3} the name a is node 1 and its array node 2 with next 5, so b is node 5
        // and its value node 6.
        name = m_nodes.data[name + 1].next;
    }
    return found;
}

bool JsonTape::Float(const Node& node, float& out) const {
    if (node.kind != Kind::Number) return false;
    const char* begin = m_text.data() + node.begin;
    const char* end = m_text.data() + node.end;
    if (node.plain) {
        // The tree keeps a whole number as a signed or unsigned 64-bit value and converts that.
        if (*begin == '-') {
            long long value = 0;
            const auto [ptr, ec] = std::from_chars(begin, end, value);
            // A whole number beyond 64 bits is refused rather than rounded; out is then left
            // alone.
            if (ec != std::errc() || ptr != end) return false;
            out = static_cast<float>(value);
        } else {
            unsigned long long value = 0;
            const auto [ptr, ec] = std::from_chars(begin, end, value);
            if (ec != std::errc() || ptr != end) return false;
            out = static_cast<float>(value);
        }
        return true;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Tested as a double, since converting one beyond float's range is undefined. 1e39 fails here,
    // and 1e400 already in from_chars.
    if (ec != std::errc() || ptr != end || !(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}

// Takes whole numbers only: 1.0 and 1e3 are not plain and fail, as does a value that does not fit
// an int.
bool JsonTape::Int(const Node& node, int& out) const {
    if (node.kind != Kind::Number || !node.plain) return false;
    const char* begin = m_text.data() + node.begin;
    const char* end = m_text.data() + node.end;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace MyProject
