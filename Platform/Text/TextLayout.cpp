/*
 * Turns a text and its settings into placed characters and lines, in two stages. The first parses
 * the tags, chooses a font for each character, shapes runs with HarfBuzz and ranks the places
 * where a line may start; its results are in em, so they are kept until the text, font, direction
 * or styles change. The second scales them to one font size, breaks lines, stacks them and writes
 * positions for the mesh. Auto-sizing repeats the second stage on the same prepared data. Placing
 * reads the lines and baselines left by the last run, so a run at the final size has to come
 * directly before it.
 */
#include "Platform/Text/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <glm/common.hpp>
#include "Platform/Text/FontInternal.h"
#include "Platform/Text/FontRegistry.h"
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextCharacters.h"
#include "Platform/Text/TextStyleSheet.h"

namespace Platform {

namespace {

namespace TC = TextCharacters;

// Stands for "no limit" when lines do not wrap; negated, it marks a height that nothing has set
// yet.
constexpr float kInf = std::numeric_limits<float>::infinity();
// Slack in local units, so that a line exactly as long as its rectangle does not wrap or vanish
// through float rounding.
constexpr float kEpsilon = 1e-3f;
// Centre of the ideographic em box above the baseline: sideways glyphs turn about it.
constexpr float kEmCentre = 0.38f;
// A replacement box inside a character's advance, in em.
constexpr float kBoxWidth = 0.5f, kBoxHeight = 0.7f;

// Glyph and Box count as ink: they set a line's width and can force a wrap. A Space only moves the
// pen. A Continuation has no glyph of its own, because an earlier character's glyph covers it.
enum class Kind : uint8_t { Glyph, Space, LineFeed, Continuation, Box };

// Where a line may start, worst to best. Children's texts part words with two spaces: a line ends there
// before it ends at one space, and never inside a word unless the word is longer than the line. A nobr run
// (the readings over katakana leave theirs open to the end of the text) gives way at its spaces only where
// the line offers nothing better.
enum BreakRank : uint8_t { kNoBreak, kBetweenCharacters, kSpaceInNobr, kSpace, kWideSpaceInNobr, kWideSpace, kBreakRanks };

// A character after font choice and shaping, in em of its own size.
struct Shaped {
    Kind kind = Kind::Glyph;
    // Index into Prepared::fonts.
    int font = 0;
    uint32_t glyph = 0;
    float advance = 0;          // along the line
    glm::vec2 offset{0.0f};     // glyph origin from the pen (see the placing code for the frame)
    // In em, relative to the glyph's origin; empty for glyphs without an outline.
    GlyphExtents ink;
    bool rotated = false;
    bool color = false;
};

// The line feed falls in this range too, so callers deal with it before asking.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0xFEFF; }

// Adds the no-break spaces and the word joiner, which are blank but do not count as whitespace
// when breaks are ranked.
bool IsInvisibleSpace(char32_t c) { return TC::IsWhitespace(c) || c == 0xA0 || c == 0x202F || c == 0x2060; }

// One buffer is reused by every run and lives until the program ends. ShapeRun clears it first;
// two threads must not shape at the same time.
hb_buffer_t* SharedBuffer() {
    static hb_buffer_t* buffer = hb_buffer_create();
    return buffer;
}

}  // namespace

// The stage that does not depend on size. The first group of fields is the key that Prepare
// compares; the rest is derived from it. rich.characters, shaped and breakRank run in parallel,
// one entry per code point.
struct TextLayout::Prepared {
    // What the preparation was made from.
    std::string text;
    bool richText = true;
    bool vertical = false;
    // As asked for, null included; the font actually used is fonts[0].
    std::shared_ptr<Font> requestedFont;
    // A style sheet change alters what tags mean while the text stays equal, so its version is
    // part of the key.
    uint64_t styleVersion = 0;
    // False until the first Build. Without it, empty text with default settings would match a
    // fresh object, and fonts would still be empty.
    bool valid = false;

    RichText rich;
    std::vector<Shaped> shaped;
    // How good a line start this character is (BreakRank; 0: a line never starts here).
    std::vector<uint8_t> breakRank;
    // Index 0 is the primary font; fallbacks are appended as characters first need them.
    std::vector<std::shared_ptr<Font>> fonts;
    // In em of the primary font; the descender is negative, below the baseline.
    float ascender = 1.16f, descender = -0.288f, lineGap = 0;

    void Build(const TextLayoutSettings& s);
    int FontFor(size_t i, const std::u32string& cps);
    void ShapeRun(const std::u32string& cps, size_t start, size_t end, int font, bool ttb);
};

// Returns an index into fonts. The order is: a colour fallback if an emoji form is requested, the
// primary font, the other fallbacks in registry order, and the primary again if none has the
// character.
int TextLayout::Prepared::FontFor(size_t i, const std::u32string& cps) {
    char32_t c = cps[i];
    // Refers to the Font itself, not to the vector's element, so it survives the push_back below.
    const Font& primary = *fonts[0];
    // U+FE0F after a character asks for its emoji form, which wins even where the primary font has
    // a plain glyph.
    bool wantsColor = i + 1 < cps.size() && cps[i + 1] == 0xFE0F;
    // A font must keep a single index: runs are split by comparing indices, so a second entry for
    // one font would cut runs in two.
    auto indexOf = [&](const std::shared_ptr<Font>& f) {
        for (size_t k = 0; k < fonts.size(); ++k)
            if (fonts[k] == f) return static_cast<int>(k);
        fonts.push_back(f);
        return static_cast<int>(fonts.size() - 1);
    };
    if (wantsColor)
        for (const auto& f : FontRegistry::Fallbacks())
            if (f->HasColorGlyphs() && f->HasCharacter(c)) return indexOf(f);
    if (primary.HasCharacter(c)) return 0;
    for (const auto& f : FontRegistry::Fallbacks())
        if (f.get() != &primary && f->HasCharacter(c)) return indexOf(f);
    return 0;
}

// Shapes [start, end) in one font and direction and files each glyph under the character it came
// from. The range must hold no line feed.
void TextLayout::Prepared::ShapeRun(const std::u32string& cps, size_t start, size_t end, int font, bool ttb) {
    Font::Impl& impl = *fonts[font]->impl();
    hb_buffer_t* buf = SharedBuffer();
    hb_buffer_clear_contents(buf);
    // Characters keep clusters of their own unless shaping merges them, so advances stay per
    // character. A ligature reports its lowest index, and its other characters remain
    // Continuation.
    hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // The whole text is passed with a range inside it: HarfBuzz sees the neighbours as context,
    // and cluster values are indices into the whole text that can address shaped directly.
    hb_buffer_add_codepoints(buf, reinterpret_cast<const uint32_t*>(cps.data()), static_cast<int>(cps.size()),
                             static_cast<unsigned>(start), static_cast<int>(end - start));
    hb_buffer_set_direction(buf, ttb ? HB_DIRECTION_TTB : HB_DIRECTION_LTR);
    static const hb_language_t japanese = hb_language_from_string("ja", -1);
    // Selects the Japanese forms of ideographs shared between languages.
    hb_buffer_set_language(buf, japanese);
    // Fills in only what is still unset, here the script, so direction and language must be set
    // before it.
    hb_buffer_guess_segment_properties(buf);
    hb_shape(impl.hb, buf, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buf, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    // Font units to em: at 1000 units per em, an advance of 500 becomes 0.5.
    float k = 1.0f / impl.unitsPerEm;
    // Every character starts as covered by another. The first glyph of a cluster claims its
    // character below, and a claimed character shows that a further glyph belongs to it.
    for (size_t i = start; i < end; ++i) shaped[i].kind = Kind::Continuation;
    for (unsigned g = 0; g < count; ++g) {
        size_t c = infos[g].cluster;
        if (c < start || c >= end) continue;
        Shaped& sh = shaped[c];
        // HarfBuzz advances downwards with negative y, while advances here are positive along the
        // line.
        float advance = ttb ? -pos[g].y_advance * k : pos[g].x_advance * k;
        if (sh.kind != Kind::Continuation) {
            // A second glyph of one character (a mark): its advance still counts.
            sh.advance += advance;
            continue;
        }
        sh.kind = Kind::Glyph;
        sh.font = font;
        sh.glyph = infos[g].codepoint;
        sh.advance = advance;
        sh.offset = {pos[g].x_offset * k, pos[g].y_offset * k};
        // In vertical text a run shaped left to right is one that lies sideways.
        sh.rotated = !ttb && vertical;
        sh.color = impl.color;
        sh.ink = impl.Extents(sh.glyph);
        char32_t ch = cps[c];
        // Tested before the missing glyph, so that a blank or control character the font lacks
        // does not show up as a box.
        if (IsInvisibleSpace(ch) || IsControl(ch)) {
            sh.kind = Kind::Space;
        } else if (sh.glyph == 0 && sh.ink.Empty()) {
            // Glyph 0 is the font's missing-glyph sign. Where it has an outline it is drawn like
            // other glyphs; the box stands in only when it is empty.
            sh.kind = Kind::Box;
        } else if (ttb && TC::RotatesInVertical(ch) && sh.glyph == fonts[font]->GlyphIndex(ch)) {
            // No vertical form in the font: turn the horizontal glyph.
            sh.rotated = true;
            // Once turned, the glyph takes up its horizontal width along the column, and the
            // offset from the vertical origin no longer applies.
            sh.advance = impl.Advance(sh.glyph);
            sh.offset = {0, 0};
        }
    }
}

// Of the settings it reads only text, richText, isVertical and font. If it comes to depend on
// another one, that one must join the key fields and the comparison in Prepare, or stale results
// are reused.
void TextLayout::Prepared::Build(const TextLayoutSettings& s) {
    text = s.text;
    richText = s.richText;
    vertical = s.isVertical;
    requestedFont = s.font;
    styleVersion = TextStyleSheet::Version();
    valid = true;

    rich = RichTextParser::Parse(s.text, s.richText);
    const size_t n = rich.characters.size();
    // HarfBuzz needs the code points side by side, without the tag data between them.
    std::u32string cps(n, U'\0');
    for (size_t i = 0; i < n; ++i) cps[i] = rich.characters[i].character;

    fonts.clear();
    fonts.push_back(s.font ? s.font : FontRegistry::Default());
    const Font& primary = *fonts[0];
    ascender = primary.Ascender();
    descender = primary.Descender();
    // What the line height has beyond ascender and descender: a height of 1.5 with 1.16 and -0.288
    // leaves 0.052. A smaller height gives 0, not an overlap.
    lineGap = std::max(0.0f, primary.LineHeight() - (ascender - descender));

    shaped.assign(n, Shaped{});
    // Without a usable primary font nothing is shaped and the fallbacks are not asked; fixed
    // advances keep wrapping and alignment working, with boxes for letters.
    if (!primary.IsValid()) {
        for (size_t i = 0; i < n; ++i) {
            char32_t c = cps[i];
            Shaped& sh = shaped[i];
            if (c == U'\n') {
                sh.kind = Kind::LineFeed;
            } else if (IsInvisibleSpace(c) || IsControl(c)) {
                sh.kind = Kind::Space;
                // In em: the ideographic space is as wide as an ideograph, other blanks a quarter
                // of that.
                sh.advance = c == U'\u3000' ? 1.0f : 0.25f;
            } else if (TC::JoinsPrevious(c)) {
                sh.kind = Kind::Continuation;
            } else {
                sh.kind = Kind::Box;
                sh.advance = TC::IsCjk(c) ? 1.0f : 0.6f;
            }
        }
    } else {
        // Fonts and orientation per character, then runs that share them.
        std::vector<int> font(n, 0);
        std::vector<uint8_t> sideways(n, 0);
        for (size_t i = 0; i < n; ++i) {
            char32_t c = cps[i];
            if (c == U'\n') continue;
            // A mark stays in its base's run, since shaping can combine the two only within one
            // run. At the very start of the text there is no base, and it is treated as an
            // ordinary character.
            if (i > 0 && TC::JoinsPrevious(c)) {
                font[i] = font[i - 1];
                sideways[i] = sideways[i - 1];
                continue;
            }
            // Blanks stay with the primary font, so their width does not depend on the fallbacks
            // around them.
            font[i] = (IsInvisibleSpace(c) || IsControl(c)) ? 0 : FontFor(i, cps);
            // A space between sideways words lies sideways with them.
            sideways[i] = vertical && (TC::SidewaysInVertical(c) || (c == U' ' && i > 0 && sideways[i - 1]));
        }
        // Latin and CJK shape apart, so each gets its script's features (kerning, vertical forms).
        auto scriptClass = [&](size_t i) -> int {
            char32_t c = cps[i];
            if (IsInvisibleSpace(c) || TC::JoinsPrevious(c)) return -1;
            return TC::IsCjk(c) ? 1 : 0;
        };
        size_t i = 0;
        while (i < n) {
            if (cps[i] == U'\n') {
                shaped[i].kind = Kind::LineFeed;
                ++i;
                continue;
            }
            size_t j = i + 1;
            int cls = scriptClass(i);
            // A run ends at a line feed or at a change of font, orientation or script. In "A あ"
            // with one font, the space is neutral and stays with the A, giving the runs [0, 2) and
            // [2, 3).
            while (j < n && cps[j] != U'\n' && font[j] == font[i] && sideways[j] == sideways[i]) {
                int cj = scriptClass(j);
                if (cls >= 0 && cj >= 0 && cj != cls) break;
                // A run that opens with neutral characters takes the script of the first one that
                // has any.
                if (cls < 0) cls = cj;
                ++j;
            }
            ShapeRun(cps, i, j, font[i], vertical && !sideways[i]);
            i = j;
        }
    }

    // Index 0 keeps rank 0: the text's first character needs no break before it.
    breakRank.assign(n, 0);
    for (size_t i = 1; i < n; ++i) {
        const RichCharacter& a = rich.characters[i - 1];
        const RichCharacter& b = rich.characters[i];
        if (!TC::CanBreakBetween(a.character, b.character)) continue;
        // Both neighbours must be inside, so the edges of a nobr run break like ordinary text.
        const bool nobr = a.nobr && b.nobr;
        if (!TC::IsWhitespace(a.character)) {
            breakRank[i] = nobr ? 0 : kBetweenCharacters;
            continue;
        }
        // Two spaces part words; one keeps a number or a mark with its counter or particle ("3 つ", "● に").
        const bool wide = i >= 2 && TC::IsWhitespace(rich.characters[i - 2].character);
        // Looks two characters back: in "a  b" the b follows two spaces and gets the wide rank, in
        // "a b" the plain one.
        breakRank[i] = wide ? (nobr ? kWideSpaceInNobr : kWideSpace) : (nobr ? kSpaceInNobr : kSpace);
    }
}

// The special members are defined here because destroying or moving m_prepared needs the complete
// Prepared type.
TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

// Rebuilds only when the key differs. A new size, rectangle, spacing or alignment reuses the
// shaped text, which keeps repeated sizing cheap. The result stays owned by this object and is
// overwritten by the next rebuild.
TextLayout::Prepared& TextLayout::Prepare(const TextLayoutSettings& s) {
    // Null before the first use, and again after the layout has been moved from.
    if (!m_prepared) m_prepared = std::make_unique<Prepared>();
    Prepared& p = *m_prepared;
    if (!p.valid || p.text != s.text || p.richText != s.richText || p.vertical != s.isVertical || p.requestedFont != s.font ||
        p.styleVersion != TextStyleSheet::Version())
        p.Build(s);
    return p;
}

// Refers into the prepared data, so a later call with other text changes what the caller holds.
const RichText& TextLayout::Parsed(const TextLayoutSettings& settings) { return Prepare(settings).rich; }

namespace {

// One character at one font size, in local units. pre and post are the room before and after it;
// post is left out when a line's end is tested, so trailing spacing cannot cause a wrap.
struct Measured {
    float size, pre, advance, post;
    float over, under;  // cross extents: above/below the baseline (right/left of the column centre)
};

// Characters [first, end), including the line feed that ends the line and the spaces that hang
// past it. width reaches only to the last ink.
struct Line {
    int first, end;
    bool hardBreak;
    float width;
    float over, under;
};

struct PassResult {
    bool fits = true;
    float length = 0;   // longest line
    float depth = 0;    // all lines across
};

// Lays out prepared text at a given size. It keeps references to both arguments, which must
// outlive it, and reuses its vectors from run to run.
class Pass {
public:
    Pass(const TextLayout::Prepared& p, const TextLayoutSettings& s) : m_p(p), m_s(s) {}

    // The order is fixed: breaking needs the measures, stacking needs the lines. limit has no
    // effect unless wrap is set.
    PassResult Run(float base, float limit, bool wrap) {
        Measure(base);
        BreakLines(limit, wrap);
        return Stack(base);
    }

    // Must get the same base as the Run before it, because sizes are resolved again here.
    void Place(float base, TextInfo& out);

private:
    void Measure(float base);
    void BreakLines(float limit, bool wrap);
    PassResult Stack(float base);

    const TextLayout::Prepared& m_p;
    const TextLayoutSettings& m_s;
    std::vector<Measured> m_m;
    std::vector<Line> m_lines;
    std::vector<float> m_baselines;
    // Set when a line had to be cut where no break is allowed. It makes the size count as not
    // fitting, so auto-sizing shrinks the text before it splits a word.
    bool m_emergency = false;
};

void Pass::Measure(float base) {
    const auto& chars = m_p.rich.characters;
    const float upp = m_s.unitsPerPoint;
    const float lineBox = m_p.ascender - m_p.descender + m_p.lineGap;
    m_m.resize(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        const RichCharacter& c = chars[i];
        const Shaped& sh = m_p.shaped[i];
        Measured& m = m_m[i];
        m.size = std::max(0.0f, c.size.Resolve(base)) * upp;
        m.pre = c.spaceBefore.Resolve(base) * upp;
        m.advance = sh.advance * m.size;
        // Spacing follows the character's own size: 5 at size 36 adds 1.8 points.
        m.post = c.cspace.Resolve(base) * upp + m_s.characterSpacing * 0.01f * m.size;
        // No spacing for covered characters, so a ligature is spaced once and not once per letter.
        if (sh.kind == Kind::LineFeed || sh.kind == Kind::Continuation) m.post = 0;
        float v = c.voffset.Resolve(base) * upp;
        if (m.size <= 0) {
            // Zero-size characters must not raise their line; Stack replaces the height if nothing
            // else sets it.
            m.over = m.under = -kInf;
        } else if (m_p.vertical) {
            // A column extends half a line box to each side of its centre; a positive offset moves
            // the character right.
            m.over = lineBox * 0.5f * m.size + v;
            m.under = lineBox * 0.5f * m.size - v;
        } else {
            // With the metrics 1.16 and -0.288, size 36 gives 41.76 above and 10.368 below. An
            // offset of 5 shifts both, to 46.76 and 5.368.
            m.over = m_p.ascender * m.size + v;
            m.under = -m_p.descender * m.size - v;
        }
    }
}

// Fills lines one after another. Spaces never trigger a break themselves; they hang at the end of
// the line they follow.
void Pass::BreakLines(float limit, bool wrap) {
    m_lines.clear();
    m_emergency = false;
    const int n = static_cast<int>(m_m.size());
    int start = 0;
    bool endsWithLineFeed = false;
    while (start < n) {
        float pen = 0, width = 0;
        std::array<int, kBreakRanks> lastBreak;
        lastBreak.fill(-1);
        int i = start;
        bool hard = false, inked = false;
        for (; i < n; ++i) {
            const Shaped& sh = m_p.shaped[i];
            // Noted before the overflow test, so a break directly in front of the character that
            // does not fit can be used. A break at the line's own start is skipped, as it would
            // give an empty line for ever.
            if (i > start && m_p.breakRank[i]) lastBreak[m_p.breakRank[i]] = i;
            if (sh.kind == Kind::LineFeed) {
                // The line feed belongs to the line it ends.
                ++i;
                hard = true;
                break;
            }
            const Measured& m = m_m[i];
            float end = pen + m.pre + m.advance;
            bool ink = sh.kind == Kind::Glyph || sh.kind == Kind::Box;
            // Some ink must already be on the line, so a character wider than the limit still gets
            // placed and the loop moves on, even with a limit of 0.
            if (wrap && ink && inked && end > limit + kEpsilon) {
                // The line ends at its best kind of break (BreakRank); without one it is cut here.
                int best = -1;
                // The better rank wins over the later position. If "aa  bb cc" overflows at the
                // last c, the line ends after the double space and not after "bb ".
                for (int rank = kBreakRanks - 1; rank > 0 && best < 0; --rank)
                    if (lastBreak[rank] > start) best = lastBreak[rank];
                if (best >= 0) {
                    // Going back takes characters off the line, which is why the width is measured
                    // again below.
                    i = best;
                } else {
                    m_emergency = true;
                }
                break;
            }
            if (ink) {
                width = std::max(width, end);
                inked = true;
            }
            pen = end + m.post;
        }
        if (i < n && !hard) {
            // The line ends at a break: measure only what stays on it.
            width = 0;
            float p = 0;
            for (int k = start; k < i; ++k) {
                const Shaped& sh = m_p.shaped[k];
                float end = p + m_m[k].pre + m_m[k].advance;
                if (sh.kind == Kind::Glyph || sh.kind == Kind::Box) width = std::max(width, end);
                p = end + m_m[k].post;
            }
        }
        m_lines.push_back({start, i, hard, width, 0, 0});
        endsWithLineFeed = hard;
        start = i;
    }
    // A final line feed opens an empty line.
    if (endsWithLineFeed) m_lines.push_back({n, n, false, 0, 0, 0});
}

// Sets baselines relative to the block's leading edge at 0, growing negative downwards (leftwards
// for columns). Place adds the real position.
PassResult Pass::Stack(float base) {
    PassResult r;
    const float upp = m_s.unitsPerPoint;
    const float baseSize = base * upp;
    // Based on the text's size, so enlarged tags raise their line but not the gap.
    const float gap = m_p.lineGap * baseSize + m_s.lineSpacing * 0.01f * baseSize;
    m_baselines.resize(m_lines.size());
    float pos = 0;
    for (size_t l = 0; l < m_lines.size(); ++l) {
        Line& line = m_lines[l];
        float over = -kInf, under = -kInf;
        for (int i = line.first; i < line.end; ++i) {
            over = std::max(over, m_m[i].over);
            under = std::max(under, m_m[i].under);
        }
        if (over == -kInf) {
            // An empty line (or only zero-size characters): the size of its line feed, else the text's.
            float size = baseSize;
            if (line.first < line.end) size = m_m[line.first].size;
            else if (line.first > 0) size = m_m[line.first - 1].size;
            if (m_p.vertical) {
                float half = (m_p.ascender - m_p.descender + m_p.lineGap) * 0.5f * size;
                over = under = half;
            } else {
                over = m_p.ascender * size;
                under = -m_p.descender * size;
            }
        }
        line.over = over;
        line.under = under;
        // Two lines of 41.76 above and 10.368 below, without a gap, get baselines -41.76 and
        // -93.888, and the depth comes to 104.256.
        if (l == 0) pos = -over;
        else pos -= m_lines[l - 1].under + over + gap;
        m_baselines[l] = pos;
        r.length = std::max(r.length, line.width);
    }
    if (!m_lines.empty()) r.depth = -(m_baselines.back() - m_lines.back().under);
    float along = m_p.vertical ? m_s.rect.height : m_s.rect.width;
    float across = m_p.vertical ? m_s.rect.width : m_s.rect.height;
    // The length check catches what wrapping cannot: unwrapped lines and single characters wider
    // than the rectangle.
    r.fits = !m_emergency && r.depth <= across + kEpsilon && r.length <= along + kEpsilon;
    return r;
}

// Writes every character, those of dropped lines included, but only shown lines reach lineInfo and
// the text box.
void Pass::Place(float base, TextInfo& out) {
    const auto& chars = m_p.rich.characters;
    const Rect& rect = m_s.rect;
    const bool vertical = m_p.vertical;
    const float along = vertical ? rect.height : rect.width;
    const float across = vertical ? rect.width : rect.height;

    // Lines that do not fit across are dropped when truncating.
    size_t shown = m_lines.size();
    // Lines are kept from the first up to the first one that does not fit.
    if (m_s.overflowMode == TextOverflowMode::Truncate) {
        shown = 0;
        while (shown < m_lines.size() && -(m_baselines[shown] - m_lines[shown].under) <= across + kEpsilon) ++shown;
    }
    // Depth of the shown lines alone, so middle and bottom alignment place what is visible.
    float depth = shown ? -(m_baselines[shown - 1] - m_lines[shown - 1].under) : 0;

    // Where the block starts across: the top edge (right edge of the first column in vertical text).
    float blockStart;
    if (!vertical) {
        switch (m_s.verticalAlignment) {
            case VerticalAlignment::Top: blockStart = rect.yMax(); break;
            case VerticalAlignment::Middle: blockStart = rect.center().y + depth * 0.5f; break;
            default: blockStart = rect.yMin() + depth; break;
        }
    } else {
        // Columns advance leftwards from the block's right edge. With a rectangle from 0 to 200
        // and a depth of 104, left alignment starts at 104 and right alignment at 200.
        switch (m_s.horizontalAlignment) {
            case HorizontalAlignment::Left: blockStart = rect.xMin() + depth; break;
            case HorizontalAlignment::Center: blockStart = rect.center().x + depth * 0.5f; break;
            default: blockStart = rect.xMax(); break;
        }
    }

    out.characterInfo.assign(chars.size(), TextCharacterInfo{});
    out.lineInfo.clear();
    out.characterCount = static_cast<int>(chars.size());
    out.fontSize = base;
    out.fonts = m_p.fonts;
    // An inside-out box: the first shown line replaces both corners.
    glm::vec2 lo(kInf), hi(-kInf);

    const float upp = m_s.unitsPerPoint;
    for (size_t l = 0; l < m_lines.size(); ++l) {
        const Line& line = m_lines[l];
        bool visibleLine = l < shown;
        float cross = blockStart + m_baselines[l];

        // Start along the line, and extra room for justified lines.
        float width = line.width;
        float start, extraPerGap = 0;
        // The end of a paragraph counts as a last line too, and is not stretched.
        bool lastLine = l + 1 == m_lines.size() || line.hardBreak;
        // Returns x for horizontal text and the top y for columns, where the pen moves down. width
        // leaves out hanging spaces, so they do not push a line off centre.
        auto alignAlong = [&](int mode) {  // 0 start, 1 centre, 2 end
            if (!vertical) return mode == 0 ? rect.xMin() : mode == 1 ? rect.center().x - width * 0.5f : rect.xMax() - width;
            return mode == 0 ? rect.yMax() : mode == 1 ? rect.center().y + width * 0.5f : rect.yMin() + width;
        };
        int mode;
        if (!vertical) {
            mode = m_s.horizontalAlignment == HorizontalAlignment::Center ? 1 : m_s.horizontalAlignment == HorizontalAlignment::Right ? 2 : 0;
        } else {
            mode = m_s.verticalAlignment == VerticalAlignment::Middle ? 1 : m_s.verticalAlignment == VerticalAlignment::Bottom ? 2 : 0;
        }
        start = alignAlong(mode);
        bool justify = !vertical && m_s.horizontalAlignment == HorizontalAlignment::Justified && !lastLine && m_s.enableWordWrapping;
        // Justified lines widen their spaces, or, with none (Japanese), every gap between characters.
        bool spacesOnly = false;
        if (justify) {
            // Counting stops at the last ink, since hanging spaces need no share of the room.
            // Adjacent spaces count as one gap, taken at the step from a space to the next word.
            int gaps = 0, spaces = 0, lastInk = -1;
            for (int i = line.first; i < line.end; ++i)
                if (m_p.shaped[i].kind == Kind::Glyph || m_p.shaped[i].kind == Kind::Box) lastInk = i;
            for (int i = line.first + 1; i <= lastInk; ++i) {
                if (m_p.shaped[i].kind != Kind::Continuation) ++gaps;
                if (m_p.shaped[i - 1].kind == Kind::Space && m_p.shaped[i].kind != Kind::Space) ++spaces;
            }
            spacesOnly = spaces > 0;
            int n = spacesOnly ? spaces : gaps;
            // A line of 180 in a width of 200 with 4 gaps adds 5 to each.
            if (n > 0 && along > width) extraPerGap = (along - width) / n;
        }

        TextLineInfo li;
        li.firstCharacterIndex = line.first;
        li.lastCharacterIndex = line.end - 1;
        li.characterCount = line.end - line.first;
        li.baseline = cross;
        li.ascender = cross + line.over;
        li.descender = cross - line.under;
        li.width = width;

        float pen = 0;
        for (int i = line.first; i < line.end; ++i) {
            const RichCharacter& rc = chars[i];
            const Shaped& sh = m_p.shaped[i];
            const Measured& m = m_m[i];
            TextCharacterInfo& ci = out.characterInfo[i];
            // Has to agree with the counting above, or the last drawn character misses the far
            // edge. Covered characters get nothing, as their ligature cannot be stretched.
            if (i > line.first && sh.kind != Kind::Continuation &&
                (!spacesOnly || (m_p.shaped[i - 1].kind == Kind::Space && sh.kind != Kind::Space)))
                pen += extraPerGap;
            pen += m.pre;
            float s = m.size;
            float v = rc.voffset.Resolve(base) * upp;
            ci.character = rc.character;
            ci.index = i;
            ci.lineNumber = static_cast<int>(l);
            // Back from local units to points, guarding against a zero factor.
            ci.pointSize = s / (upp > 0 ? upp : 1);
            ci.baseLine = cross;
            ci.scale = s;
            ci.glyphIndex = sh.glyph;
            ci.fontIndex = (sh.kind == Kind::Glyph) ? sh.font : -1;
            ci.replacementBox = sh.kind == Kind::Box;
            ci.colorGlyph = sh.color && sh.kind == Kind::Glyph;
            ci.rotated = sh.rotated;
            ci.hasColorTag = rc.hasColor;
            ci.tagColor = rc.color;
            // Provisional: the text's own colour and alpha come in through ApplyTextColor.
            ci.color = rc.hasColor ? rc.color : Color::White();
            bool ink = sh.kind == Kind::Glyph || sh.kind == Kind::Box;
            ci.isVisible = ink && visibleLine;

            GlyphExtents box = sh.ink;
            glm::vec2 off = sh.offset;
            if (sh.kind == Kind::Box) {
                // An upright box in a column fills a whole em cell; elsewhere it is centred in its
                // advance, so 0.6 puts it from 0.05 to 0.55.
                float adv = vertical && !sh.rotated ? 1.0f : sh.advance;
                box = {(adv - kBoxWidth) * 0.5f, 0, (adv + kBoxWidth) * 0.5f, kBoxHeight};
                // Moves from the pen, at the cell's top centre, to the box's origin: the box then
                // spans 0.25 em to either side and 0.15 to 0.85 em below the pen.
                off = vertical && !sh.rotated ? glm::vec2(-0.5f, -0.85f) : glm::vec2(0.0f);
            }
            if (!vertical) {
                float x = start + pen;
                ci.origin = {x, cross};
                ci.xAdvance = x + m.advance;
                ci.glyphOrigin = {x + off.x * s, cross + off.y * s + v};
                if (ink) {
                    ci.bottomLeft = ci.glyphOrigin + glm::vec2(box.xMin, box.yMin) * s;
                    ci.topRight = ci.glyphOrigin + glm::vec2(box.xMax, box.yMax) * s;
                } else {
                    // Blanks have no ink, so their box spans the advance and the primary font's
                    // ascender and descender.
                    ci.bottomLeft = {x, cross + m_p.descender * s + v};
                    ci.topRight = {x + m.advance, cross + m_p.ascender * s + v};
                }
                // Hides the character but keeps its position. With wrapping on, the line breaks
                // already deal with the side.
                if (visibleLine && m_s.overflowMode == TextOverflowMode::Truncate && !m_s.enableWordWrapping &&
                    ci.xAdvance > rect.xMax() + kEpsilon)
                    ci.isVisible = false;
            } else {
                float y = start - pen;
                float cx = cross + v;
                ci.origin = {cross, y};
                ci.xAdvance = y - m.advance;
                // The glyph's up direction now points right, so its baseline lies left of the
                // centre by kEmCentre. At size 100, ink from 0 to 0.7 em covers -38 to 32 around
                // the centre.
                if (sh.rotated) {
                    // Glyph space (u, v) lands on (ox + v, oy - u).
                    ci.glyphOrigin = {cx - kEmCentre * s + off.y * s, y - off.x * s};
                    if (ink) {
                        // The turn maps the glyph's right end to the lowest y, so xMax goes into
                        // the bottom corner and xMin into the top one.
                        ci.bottomLeft = {ci.glyphOrigin.x + box.yMin * s, ci.glyphOrigin.y - box.xMax * s};
                        ci.topRight = {ci.glyphOrigin.x + box.yMax * s, ci.glyphOrigin.y - box.xMin * s};
                    }
                } else {
                    // For top-to-bottom runs the shaped offset already leads from the top centre
                    // of the cell to the glyph's origin.
                    ci.glyphOrigin = {cx + off.x * s, y + off.y * s};
                    if (ink) {
                        ci.bottomLeft = ci.glyphOrigin + glm::vec2(box.xMin, box.yMin) * s;
                        ci.topRight = ci.glyphOrigin + glm::vec2(box.xMax, box.yMax) * s;
                    }
                }
                if (!ink) {
                    ci.bottomLeft = {cx - 0.5f * s, y - m.advance};
                    ci.topRight = {cx + 0.5f * s, y};
                }
                // The pen runs downwards, so the far side is the rectangle's bottom.
                if (visibleLine && m_s.overflowMode == TextOverflowMode::Truncate && !m_s.enableWordWrapping &&
                    ci.xAdvance < rect.yMin() - kEpsilon)
                    ci.isVisible = false;
            }
            if (ci.isVisible) ++li.visibleCharacterCount;
            pen += m.advance + m.post;
        }
        if (visibleLine) {
            if (!vertical) {
                lo = glm::min(lo, glm::vec2(start, li.descender));
                hi = glm::max(hi, glm::vec2(start + width, li.ascender));
            } else {
                lo = glm::min(lo, glm::vec2(li.descender, start - width));
                hi = glm::max(hi, glm::vec2(li.ascender, start));
            }
            // Shown lines come first, so lineNumber indexes lineInfo for them. Characters of
            // dropped lines carry numbers beyond its end; check before indexing.
            out.lineInfo.push_back(li);
        }
    }
    out.lineCount = static_cast<int>(out.lineInfo.size());
    // With no line shown, the box collapses to the corner where text starts, so the infinities do
    // not get out.
    if (out.lineCount == 0) {
        lo = hi = glm::vec2(vertical ? rect.xMax() : rect.xMin(), rect.yMax());
    }
    out.textMin = lo;
    out.textMax = hi;
}

}  // namespace

// Settles the size, then lays out and places the text. The result lives in this object until the
// next Update.
const TextInfo& TextLayout::Update(const TextLayoutSettings& s) {
    Prepared& p = Prepare(s);
    Pass pass(p, s);
    const bool vertical = s.isVertical;
    float along = vertical ? s.rect.height : s.rect.width;
    float limit = s.enableWordWrapping ? along : kInf;

    float base = s.fontSize;
    bool fits = true;
    if (s.enableAutoSizing) {
        // Accepts the two limits in either order.
        float lo = std::min(s.fontSizeMin, s.fontSizeMax), hi = std::max(s.fontSizeMin, s.fontSizeMax);
        if (pass.Run(hi, limit, s.enableWordWrapping).fits) {
            base = hi;
        } else if (!pass.Run(lo, limit, s.enableWordWrapping).fits) {
            base = lo;
            // Not even the smallest size fits: it is used all the same, and the result reports it.
            fits = false;
        } else {
            // Fitting shrinks with the size (lines only get shorter), so bisect to a hundredth of a point.
            while (hi - lo > 0.01f) {
                // lo fits and hi does not at each step. From 18 to 72, 13 halvings bring the gap
                // below 0.01.
                float mid = (lo + hi) * 0.5f;
                if (pass.Run(mid, limit, s.enableWordWrapping).fits) lo = mid;
                else hi = mid;
            }
            // Rounds down, since rounding up could pass the size that fits. Rounding may drop
            // below the minimum (18.005 to 18.00), hence the lower bound.
            base = std::max(std::min(s.fontSizeMin, s.fontSizeMax), std::floor(lo * 100.0f) / 100.0f);
        }
    }
    // The last trial may have used another size, and Place needs lines broken at this one.
    PassResult r = pass.Run(base, limit, s.enableWordWrapping);
    pass.Place(base, m_info);
    m_info.fits = fits && r.fits;
    return m_info;
}

// Length is that of the unwrapped lines, while depth follows the wrapping in the current
// rectangle, so the two come from separate runs. Auto-sizing is measured at fontSizeMax. The
// stored result is left alone.
glm::vec2 TextLayout::PreferredSize(const TextLayoutSettings& s) {
    Prepared& p = Prepare(s);
    Pass pass(p, s);
    float base = s.enableAutoSizing ? s.fontSizeMax : s.fontSize;
    float along = s.isVertical ? s.rect.height : s.rect.width;
    float length = pass.Run(base, kInf, false).length;
    float depth = pass.Run(base, s.enableWordWrapping ? along : kInf, s.enableWordWrapping).depth;
    return s.isVertical ? glm::vec2(depth, length) : glm::vec2(length, depth);
}

// For one-off use: the text is prepared anew on every call, and the result is copied out before
// the layout goes away.
TextInfo TextLayout::Compute(const TextLayoutSettings& settings) {
    TextLayout layout;
    return layout.Update(settings);
}

// Compares fonts by identity and floats exactly. A new settings field must be added here, or
// changes to it go unnoticed. The style sheet version is not part of it.
bool operator==(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.text == b.text && a.font == b.font && a.fontSize == b.fontSize && a.enableAutoSizing == b.enableAutoSizing &&
           a.fontSizeMin == b.fontSizeMin && a.fontSizeMax == b.fontSizeMax && a.characterSpacing == b.characterSpacing &&
           a.lineSpacing == b.lineSpacing && a.horizontalAlignment == b.horizontalAlignment &&
           a.verticalAlignment == b.verticalAlignment && a.enableWordWrapping == b.enableWordWrapping &&
           a.overflowMode == b.overflowMode && a.isVertical == b.isVertical && a.richText == b.richText &&
           a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.width == b.rect.width && a.rect.height == b.rect.height &&
           a.unitsPerPoint == b.unitsPerPoint;
}

// Recolours without a new layout. It starts from tagColor each time, so repeated calls do not
// multiply alpha again: a tag alpha of 0.5 under a text alpha of 0.5 stays at 0.25.
void ApplyTextColor(TextInfo& info, const Color& color) {
    for (TextCharacterInfo& c : info.characterInfo) {
        c.color = c.hasColorTag ? c.tagColor.WithAlpha(c.tagColor.a * color.a) : color;
    }
}

}  // namespace Platform
