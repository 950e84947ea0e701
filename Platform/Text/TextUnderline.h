#pragma once

namespace Platform {

struct RichText;
struct TextInfo;
struct TextMeshOptions;
struct TextGeometry;
class GlyphAtlas;

// The lines of <u> runs, drawn after a text's glyphs: one solid quad per underlined character of a
// horizontal line, from its pen position to its advance (so the spaces between underlined words are
// underlined too), a little below the baseline, in the tag's colour or else the character's.
class TextUnderline {
public:
    // parsed: the text's markup as RichTextParser reads it, one entry per laid-out character.
    static void Add(const RichText& parsed, const TextInfo& info, const TextMeshOptions& options, TextGeometry& out, GlyphAtlas& atlas);
};

}  // namespace Platform
