#pragma once
// Private to the text engine's sources: FreeType and HarfBuzz types behind Font.
#include <cstdint>
#include <unordered_map>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include "Platform/Text/Font.h"

namespace Platform {

// Ink box of a glyph in em, from its origin: x to the right, y up.
struct GlyphExtents {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Empty() const { return xMax <= xMin || yMax <= yMin; }
};

struct Font::Impl {
    uint64_t serial = 0;       // unique per font, so caches never mistake a new font for a freed one
    FT_Face face = nullptr;
    hb_font_t* hb = nullptr;   // scaled to units per em, so shaped positions are in font units
    int faceIndex = 0;
    float unitsPerEm = 1000;
    float ascender = 0.88f, descender = -0.12f, lineHeight = 1.2f;
    bool color = false;
    int strikePixels = 0;      // the fixed size of a bitmap font
    int ftPixelSize = 0;       // the size FreeType is set to now
    std::unordered_map<uint32_t, GlyphExtents> extents;

    ~Impl();
    const GlyphExtents& Extents(uint32_t glyph);
    // Horizontal advance in em.
    float Advance(uint32_t glyph) const;
    // Sets FreeType's size for outline rendering; false for bitmap fonts.
    bool SetPixelSize(int pixels);
};

// The process-wide FreeType library (main thread only).
FT_Library FreeTypeLibrary();

}  // namespace Platform
