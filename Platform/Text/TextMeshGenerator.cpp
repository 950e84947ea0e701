/*
 * Turns laid-out characters into textured quads, grouped into batches by atlas page. Generate
 * clears the geometry and makes up to two passes over the characters, outlines and then glyphs,
 * fetching each glyph from the atlas at a raster size that suits the screen. TextUnderline::Add
 * appends solid quads to the same geometry, so it has to run after Generate. Both go through
 * Builder, which keeps the batches in drawing order.
 */
#include "Platform/Text/TextMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Font.h"
#include "Platform/Text/GlyphAtlas.h"
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextInfo.h"
#include "Platform/Text/TextUnderline.h"

namespace Platform {

namespace {

// A stroke wider than half an em fuses neighbouring characters into one blob; wider asks are drawn at this.
constexpr float kMaxOutlineWidth = 0.5f;
// An underline's top below the baseline and its thickness, in em.
constexpr float kUnderlineOffset = 0.12f;
constexpr float kUnderlineThickness = 0.07f;

// Appends quads to the geometry and remembers, for the current pass, which batch takes each atlas
// page.
class Builder {
public:
    Builder(GlyphAtlas& atlas, TextGeometry& out) : m_atlas(atlas), m_out(out) {}

    // Here -1 means that the page has no batch in this pass yet. Forgetting the previous pass's
    // choices keeps a glyph from joining an early batch and being covered by outlines in a later
    // one.
    void BeginPass() { m_pageBatch.assign(m_atlas.PageCount() + 1, -1); }

    void AddQuad(int page, const glm::vec3 (&corners)[4], const AtlasGlyph& g, Color32 color) {
        // The list was sized when the pass began, so a page numbered beyond it gets its slot here.
        if (page >= static_cast<int>(m_pageBatch.size())) m_pageBatch.resize(page + 1, -1);
        int& b = m_pageBatch[page];
        if (b < 0) {
            // The previous pass's last batch on this page may simply continue.
            if (!m_out.batches.empty() && m_out.batches.back().texture == m_atlas.Page(page)) {
                b = static_cast<int>(m_out.batches.size()) - 1;
            } else {
                m_out.batches.push_back({m_atlas.Page(page), {}, {}});
                b = static_cast<int>(m_out.batches.size()) - 1;
            }
        }
        TextMeshBatch& batch = m_out.batches[b];
        // Indices count from the start of their own batch, so the base is read before the vertices
        // go in. The third quad has base 8 and indices 8, 9, 10, 8, 10, 11.
        auto base = static_cast<uint32_t>(batch.vertices.size());
        // Same order as the callers' corners: bottom left, top left, top right, bottom right.
        // Changing one without the other would twist the picture.
        const glm::vec2 uvs[4] = {{g.uvMin.x, g.uvMin.y}, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}};
        for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], uvs[i], color});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(base + k);
        ++m_out.quadCount;
    }

private:
    GlyphAtlas& m_atlas;
    TextGeometry& m_out;
    std::vector<int> m_pageBatch;
};

}  // namespace

void TextMeshGenerator::Generate(const TextInfo& info, const TextMeshOptions& options, TextGeometry& out) {
    Generate(info, options, out, GlyphAtlas::Shared());
}

void TextMeshGenerator::Generate(const TextInfo& info, const TextMeshOptions& options, TextGeometry& out, GlyphAtlas& atlas) {
    out.Clear();
    Builder builder(atlas, out);
    // A negative maximum simply leaves the loops with nothing to do.
    const int limit = std::min(options.maxVisibleCharacters, static_cast<int>(info.characterInfo.size()));
    // NaN is tested apart because clamp would hand it back unchanged.
    const float outlineWidth = std::isnan(options.outlineWidth) ? 0.0f : std::clamp(options.outlineWidth, 0.0f, kMaxOutlineWidth);
    const bool outlined = outlineWidth > 0;
    const CharacterTransform identity;

    // Pass 0 draws outlines and pass 1 glyphs. Finishing all the outlines first keeps one
    // character's stroke from covering its neighbour.
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        const bool outlinePass = pass == 0;
        builder.BeginPass();
        for (int i = 0; i < limit; ++i) {
            const TextCharacterInfo& c = info.characterInfo[i];
            if (!c.isVisible || c.scale <= 0) continue;
            // Colour glyphs and replacement boxes are drawn without an outline.
            if (outlinePass && (c.colorGlyph || c.replacementBox)) continue;
            const CharacterTransform& t =
                (options.transforms && i < static_cast<int>(options.transforms->size())) ? (*options.transforms)[i] : identity;
            Color color = c.color * t.color;
            // The outline fades with its character: an outline alpha of 0.8 on a character at 0.5
            // gives 0.4.
            if (outlinePass) color = options.outlineColor.WithAlpha(options.outlineColor.a * color.a);
            if (color.a <= 0) continue;

            // The scale is local units per em, so 3.6 at 50 pixels per unit asks for 180 pixels
            // per em before the bucket is chosen.
            float emPixels = c.scale * options.pixelsPerUnit;
            int px = GlyphAtlas::BucketFor(emPixels);
            const AtlasGlyph* g;
            glm::vec3 corners[4];
            if (c.replacementBox) {
                g = &atlas.ReplacementBox(px);
                // The box fills the character's laid-out rectangle and needs no font, so it is
                // handled before the font index is checked.
                corners[0] = {c.bottomLeft, 0};
                corners[1] = {c.bottomLeft.x, c.topRight.y, 0};
                corners[2] = {c.topRight, 0};
                corners[3] = {c.topRight.x, c.bottomLeft.y, 0};
            } else {
                if (c.fontIndex < 0 || c.fontIndex >= static_cast<int>(info.fonts.size())) continue;
                const Font& font = *info.fonts[c.fontIndex];
                // The stroke is given in raster pixels: a width of 0.1 at a 64-pixel raster is
                // 6.4.
                g = &atlas.Get(font, c.glyphIndex, px, outlinePass ? outlineWidth * px : 0);
                // An outlined glyph too big for a page is drawn from a smaller raster, so whether it shows
                // does not hang on the screen size.
                for (int smaller = px / 2; outlinePass && g->page < 0 && smaller >= GlyphAtlas::BucketFor(0); smaller /= 2) {
                    const int b = GlyphAtlas::BucketFor(static_cast<float>(smaller));
                    // The stroke is worked out again for the smaller raster, so it stays the same
                    // fraction of the em.
                    g = &atlas.Get(font, c.glyphIndex, b, outlineWidth * b);
                }
                // The quad is measured in em and scaled by the layout, so the raster size changes
                // the sharpness and not the placement.
                const glm::vec2 em[4] = {{g->emMin.x, g->emMin.y}, {g->emMin.x, g->emMax.y}, {g->emMax.x, g->emMax.y}, {g->emMax.x, g->emMin.y}};
                for (int k = 0; k < 4; ++k) {
                    glm::vec2 p = em[k] * c.scale;
                    // A quarter turn clockwise around the glyph's origin: a point straight up at
                    // (0, 1) goes to (1, 0).
                    glm::vec2 local = c.rotated ? glm::vec2(p.y, -p.x) : p;
                    corners[k] = {c.glyphOrigin + local, 0};
                }
            }
            // A negative page means there is no atlas picture to draw for this glyph.
            if (g->page < 0) continue;
            if (!t.IsIdentity()) {
                // Scale and rotation act around the middle of the character's box. The offset is
                // added after them, so it is neither scaled nor turned.
                glm::vec3 centre((c.bottomLeft + c.topRight) * 0.5f, 0);
                glm::quat q = EulerToQuat(t.rotation);
                for (glm::vec3& p : corners) p = centre + t.offset + q * ((p - centre) * t.scale);
            }
            // A colour glyph brings its own colours, so its vertices are white and carry only the
            // alpha.
            Color32 vertexColor = c.colorGlyph ? Color32::FromColor(Color::White().WithAlpha(color.a)) : Color32::FromColor(color);
            builder.AddQuad(g->page, corners, *g, vertexColor);
        }
    }
}

void TextUnderline::Add(const RichText& parsed, const TextInfo& info, const TextMeshOptions& options, TextGeometry& out, GlyphAtlas& atlas) {
    Builder builder(atlas, out);
    builder.BeginPass();
    // Layout and markup are matched by index, so the shortest of the three lengths bounds the
    // loop.
    const int limit = std::min({options.maxVisibleCharacters, static_cast<int>(info.characterInfo.size()), static_cast<int>(parsed.characters.size())});
    // A space is underlined only on a line that shows something (not on one truncated away).
    std::vector<int> shownLines;
    for (int i = 0; i < limit; ++i)
        if (info.characterInfo[i].isVisible) shownLines.push_back(info.characterInfo[i].lineNumber);
    for (int i = 0; i < limit; ++i) {
        const TextCharacterInfo& c = info.characterInfo[i];
        const RichCharacter& rc = parsed.characters[i];
                if (!rc.underline || c.rotated || c.scale <= 0) continue;
        if (!c.isVisible && ((c.character != U' ' && c.character != U'\u3000') ||
                             std::find(shownLines.begin(), shownLines.end(), c.lineNumber) == shownLines.end()))
            continue;
        // A tag's colour still takes the character's alpha, so the line fades with the text.
        Color color = rc.hasUnderlineColor ? rc.underlineColor.WithAlpha(rc.underlineColor.a * c.color.a) : c.color;
        if (options.transforms && i < static_cast<int>(options.transforms->size())) color = color * (*options.transforms)[i].color;
        // A character without a positive advance would give an empty or reversed quad.
        if (color.a <= 0 || c.xAdvance <= c.origin.x) continue;
        const AtlasGlyph& g = atlas.SolidPatch();
        if (g.page < 0) continue;
        // With a scale of 10 and the baseline at 0, the line runs from -1.2 down to -1.9.
        const float top = c.baseLine - kUnderlineOffset * c.scale;
        const float bottom = top - kUnderlineThickness * c.scale;
        const glm::vec3 corners[4] = {{c.origin.x, bottom, 0}, {c.origin.x, top, 0}, {c.xAdvance, top, 0}, {c.xAdvance, bottom, 0}};
        builder.AddQuad(g.page, corners, g, Color32::FromColor(color));
    }
}

}  // namespace Platform
