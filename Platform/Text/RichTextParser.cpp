/*
 * Reads marked-up UTF-8 text into a flat list of characters, each carrying the size, colour,
 * offset, spacing and underline in force where it stood. Run walks the text and offers each
 * possible tag to ApplyTag, which changes the parser's state; Emit then copies that state into
 * every character it appends. A tag that ApplyTag refuses stays in the output as ordinary
 * characters. Style tags feed their own markup back through Run, so nested text works on the same
 * state. Lengths stay relative to the font size, which is not known here.
 */
#include "Platform/Text/RichTextParser.h"

#include <charconv>
#include <optional>
#include "Platform/Text/TextStyleSheet.h"

namespace Platform {

namespace {

// Measured from '<' up to but not including '>', so at most 127 bytes can stand between the
// brackets.
constexpr size_t kMaxTagLength = 128;
// Bounds the recursion between Run and ApplyTag: a style whose markup names itself would otherwise
// never end.
constexpr int kMaxStyleDepth = 8;

// Decodes one code point at i and advances i.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The high bits of the lead byte tell how many bytes follow. A stray continuation byte, or
    // 0xF8 and above, matches no pattern and gives -1.
    int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A bad or cut-off sequence uses up one byte only, so decoding picks up again at the very next
    // byte and the caller's loop still moves forward. The caller must pass i < s.size().
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the payload bits of the lead byte. For E3 81 82: 0xE3 & 0x0F = 3, then (3 <<
    // 6) | 1 = 0xC1, then (0xC1 << 6) | 2 = U+3042.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return c;
}

// Changes ASCII letters only, so the bytes of multi-byte characters pass through intact.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Needs two characters, so a lone quote mark is kept as it is. Blanks inside the quotes go as
    // well, through the second Trim.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return Trim(s);
}

std::optional<float> ParseNumber(std::string_view s) {
    // std::from_chars accepts a leading minus but no plus, so the plus has to go first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole string: "12x" gives no value rather than 12.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

enum class Unit { Points, Em, Percent };

struct Number {
    float value;
    Unit unit;
    bool signedValue;
};

std::optional<Number> ParseLength(std::string_view s) {
    s = Unquote(s);
    Unit unit = Unit::Points;
    std::string lower = Lower(s);
    // A view into the local lower-case copy, shortened from the end as the unit is cut off:
    // "1.5EM" becomes "1.5em", then "1.5" with Unit::Em. A number without a suffix counts as
    // points, the same as px.
    std::string_view v = lower;
    if (v.ends_with("em")) {
        unit = Unit::Em;
        v.remove_suffix(2);
    } else if (v.ends_with("%")) {
        unit = Unit::Percent;
        v.remove_suffix(1);
    } else if (v.ends_with("px")) {
        v.remove_suffix(2);
    }
    v = Trim(v);
    // Noted before ParseNumber drops the plus, because a size of "+4" and one of "4" mean
    // different things to ApplyTag.
    bool sign = !v.empty() && (v.front() == '+' || v.front() == '-');
    auto n = ParseNumber(v);
    if (!n) return std::nullopt;
    return Number{*n, unit, sign};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view s) {
    s = Unquote(s);
    if (!s.empty() && s.front() == '#') {
        s.remove_prefix(1);
        int d[8];
        if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return std::nullopt;
        for (size_t i = 0; i < s.size(); ++i)
            if ((d[i] = HexDigit(s[i])) < 0) return std::nullopt;
        if (s.size() <= 4) {
            // Short form: one digit stands for a doubled pair, and d * 17 equals d * 16 + d.
            // "#F80" gives 255, 136, 0, with alpha 255 as no fourth digit is present.
            auto at = [&](size_t i) { return static_cast<uint8_t>(d[i] * 17); };
            return Color::FromBytes(at(0), at(1), at(2), s.size() == 4 ? at(3) : 255);
        }
        // Long form: two digits per channel, so "1A" gives 1 * 16 + 10 = 26.
        auto at = [&](size_t i) { return static_cast<uint8_t>(d[2 * i] * 16 + d[2 * i + 1]); };
        return Color::FromBytes(at(0), at(1), at(2), s.size() == 8 ? at(3) : 255);
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named names[] = {{"black", Color::Black()}, {"white", Color::White()}, {"red", Color::Red()},
                                  {"green", Color::Green()}, {"blue", Color::Blue()}, {"yellow", Color(1, 0.92f, 0.016f)},
                                  {"orange", Color::FromBytes(255, 128, 0)}, {"purple", Color::FromBytes(160, 32, 240)}};
    std::string lower = Lower(s);
    for (const Named& n : names)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

// Holds the state for one text. Nested Run calls for styles share it, so a tag opened by a style's
// markup stays in force after that call returns. Finish moves the result out, so an object serves
// a single parse.
class Parser {
public:
    explicit Parser(bool rich) : m_rich(rich) {}

    RichText Finish() {
        // Space still pending here had no later character to attach to, so it is handed over
        // separately.
        m_out.trailingSpace = m_pendingSpace;
        return std::move(m_out);
    }

    void Run(std::string_view s, int sourceOffset, int depth) {
        size_t i = 0;
        while (i < s.size()) {
            // Characters that come from a style's markup all take the position of the tag that
            // brought them in, since an index into that markup would mean nothing in the source
            // text.
            int source = depth == 0 ? static_cast<int>(i) : sourceOffset;
            if (m_rich && s[i] == '<') {
                size_t end = s.find('>', i + 1);
                size_t nextOpen = s.find('<', i + 1);
                // Another '<' before the '>' means this one opens no tag. In "a < b <br>" the
                // first '<' is kept as text and <br> is still recognised.
                if (end != std::string_view::npos && end - i <= kMaxTagLength && (nextOpen == std::string_view::npos || nextOpen > end) &&
                    ApplyTag(s.substr(i + 1, end - i - 1), source, depth)) {
                    i = end + 1;
                    continue;
                }
            }
            // Both characters belong to the text itself, a backslash and an 'n'; a real line feed
            // goes through the decoder below.
            if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
                Emit(U'\n', source);
                i += 2;
                continue;
            }
            char32_t c = NextCodePoint(s, i);
            // Dropped so that a CR LF pair yields a single line feed.
            if (c == U'\r') continue;
            Emit(c, source);
        }
    }

private:
    ScaledLength CurrentSize() const { return m_sizes.back(); }

    void Emit(char32_t c, int source) {
        RichCharacter ch;
        ch.character = c;
        ch.sourceIndex = source;
        ch.size = CurrentSize();
        ch.voffset = m_voffset;
        ch.cspace = m_cspace;
        ch.spaceBefore = m_pendingSpace;
        if (!m_colors.empty()) {
            ch.color = m_colors.back();
            ch.hasColor = true;
        }
        ch.nobr = m_nobr;
        if (!m_underlines.empty()) {
            ch.underline = true;
            if (m_underlines.back()) {
                ch.underlineColor = *m_underlines.back();
                ch.hasUnderlineColor = true;
            }
        }
        // The space belongs to the character just built; left in place, it would be repeated
        // before each one that follows.
        m_pendingSpace = {};
        m_out.characters.push_back(ch);
        AppendUtf8(m_out.parsedText, c);
    }

    // A length relative to the current size for em and %, in points otherwise.
    std::optional<ScaledLength> Length(std::string_view value) const {
        auto n = ParseLength(value);
        if (!n) return std::nullopt;
        switch (n->unit) {
            // Scales both parts of the current size. Under <size=20> the size is {0, 20}, so 0.5em
            // gives {0, 10}; at the default {1, 0} it gives {0.5, 0} and keeps following the font
            // size.
            case Unit::Em: return CurrentSize() * n->value;
            case Unit::Percent: return CurrentSize() * (n->value / 100.0f);
            case Unit::Points: break;
        }
        return ScaledLength{0, n->value};
    }

    // <u>, <u color=VALUE> and </u>; false when the tag is not one of them or its colour does not parse.
    bool ApplyUnderline(std::string_view content, bool closing, bool& handled) {
        std::string_view rest = Trim(content);
        // The letter must stand alone or be followed by a blank, so longer names beginning with u
        // are left to ApplyTag.
        handled = !rest.empty() && (rest.front() == 'u' || rest.front() == 'U') &&
                  (rest.size() == 1 || rest[1] == ' ' || rest[1] == '\t');
        if (!handled) return false;
        rest = Trim(rest.substr(1));
        if (closing) {
            if (!rest.empty()) return false;
            if (!m_underlines.empty()) m_underlines.pop_back();
            return true;
        }
        if (rest.empty()) {
            // An empty entry means underlined without a colour of its own. The innermost entry
            // decides, so a plain <u> inside a coloured one goes back to the character's colour.
            m_underlines.emplace_back();
            return true;
        }
        size_t eq = rest.find('=');
        if (eq == std::string_view::npos || Lower(Trim(rest.substr(0, eq))) != "color") return false;
        auto c = ParseColor(Unquote(rest.substr(eq + 1)));
        if (!c) return false;
        m_underlines.emplace_back(*c);
        return true;
    }

    bool ApplyTag(std::string_view content, int source, int depth) {
        bool closing = !content.empty() && content.front() == '/';
        if (closing) content.remove_prefix(1);
        bool underline = false;
        // Tried first because "u color=red" would otherwise be split at '=' into the name "u
        // color". Once the tag is known to be an underline, its result is final, even when it is a
        // refusal.
        bool applied = ApplyUnderline(content, closing, underline);
        if (underline) return applied;
        size_t eq = content.find('=');
        // Without '=', eq is npos and substr takes the whole content as the name.
        std::string name = Lower(Trim(content.substr(0, eq)));
        bool hasValue = eq != std::string_view::npos;
        std::string_view value = hasValue ? content.substr(eq + 1) : std::string_view{};
        if (name.empty()) return false;

        if (closing) {
            if (hasValue) return false;
            if (name == "color") {
                // A closing tag with nothing open is still accepted, so it vanishes from the text
                // instead of being shown.
                if (!m_colors.empty()) m_colors.pop_back();
            } else if (name == "size") {
                if (m_sizes.size() > 1) m_sizes.pop_back();
            } else if (name == "voffset") {
                // Unlike colour and size, this is a single value and not a stack: closing returns
                // to zero, not to an outer tag's offset.
                m_voffset = {};
            } else if (name == "cspace") {
                m_cspace = {};
            } else if (name == "nobr") {
                m_nobr = false;
            } else if (name == "style") {
                if (m_styles.empty()) return true;
                // Copied and popped before it runs, because the closing markup may itself open or
                // close styles and so change m_styles.
                std::string closingMarkup = m_styles.back();
                m_styles.pop_back();
                if (depth < kMaxStyleDepth) Run(closingMarkup, source, depth + 1);
            } else {
                return false;
            }
            return true;
        }

        if (name == "br" || name == "br/") {
            if (hasValue) return false;
            Emit(U'\n', source);
        } else if (name == "nobr") {
            if (hasValue) return false;
            m_nobr = true;
        } else if (name == "color") {
            auto c = ParseColor(value);
            if (!c) return false;
            m_colors.push_back(*c);
        } else if (name == "size") {
            auto n = ParseLength(value);
            if (!n) return false;
            ScaledLength size;
            // Sizes refer to the text's own font size, not to the enclosing tag: 50% inside 200%
            // gives {0.5, 0}. A signed number is added to the font size, so "+4" gives {1, 4},
            // while "4" gives {0, 4}.
            if (n->unit == Unit::Percent) size = {n->value / 100.0f, 0};
            else if (n->unit == Unit::Em) size = {n->value, 0};
            else if (n->signedValue) size = {1, n->value};
            else size = {0, n->value};
            m_sizes.push_back(size);
        } else if (name == "voffset") {
            auto l = Length(value);
            if (!l) return false;
            m_voffset = *l;
        } else if (name == "cspace") {
            auto l = Length(value);
            if (!l) return false;
            m_cspace = *l;
        } else if (name == "space") {
            auto l = Length(value);
            if (!l) return false;
            // Consecutive space tags add up until the next character takes the sum.
            m_pendingSpace = m_pendingSpace + *l;
        } else if (name == "style") {
            const TextStyleSheet::Style* style = TextStyleSheet::Find(Unquote(value));
            if (!style) return false;
            // Pushed even at the depth limit, where the opening markup is skipped, so that each
            // </style> still finds its own entry.
            m_styles.push_back(style->closing);
            if (depth < kMaxStyleDepth) Run(style->opening, source, depth + 1);
        } else {
            return false;
        }
        return true;
    }

    bool m_rich;
    RichText m_out;
    // The bottom entry stands for the font size itself and is never popped, which lets CurrentSize
    // call back() without a check.
    std::vector<ScaledLength> m_sizes{ScaledLength{1, 0}};
    std::vector<Color> m_colors;
    std::vector<std::string> m_styles;
    ScaledLength m_voffset, m_cspace, m_pendingSpace;
    bool m_nobr = false;
    std::vector<std::optional<Color>> m_underlines;
};

}  // namespace

RichText RichTextParser::Parse(std::string_view text, bool richText) {
    Parser p(richText);
    p.Run(text, 0, 0);
    return p.Finish();
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // The byte count is an upper bound, as every code point uses up at least one byte.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) out.push_back(NextCodePoint(text, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // The reverse of NextCodePoint: U+3042 splits into 3, 1 and 2 and is written as E3 81 82.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace Platform
