#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>
#include <glm/vec2.hpp>

namespace Platform {

class Font;
class Texture2D;

// Where a rasterised glyph sits in the atlas and the quad it covers, in em from the glyph's origin.
struct AtlasGlyph {
    int page = -1;              // -1: nothing to draw (an empty glyph)
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 emMin{0.0f}, emMax{0.0f};
    bool color = false;         // keeps its own colours (emoji)
};

// Glyphs rasterised on demand into RGBA pages: coverage in alpha over white, or colour for emoji.
// Sizes snap up to a short list of pixel sizes, so a text is drawn from glyphs a little larger than it
// needs and shrunk by the sampler. A full page opens a new one. Main thread only.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024);
    ~GlyphAtlas();
    static GlyphAtlas& Shared();

    // The raster size for an em of this many screen pixels.
    static int BucketFor(float emPixels);
    // outlinePixels > 0: the glyph grown by a stroke of that radius (drawn under the glyph for outlines).
    const AtlasGlyph& Get(const Font& font, uint32_t glyph, int pixelSize, float outlinePixels = 0);
    // A hollow box for characters without a glyph; its quad is the unit square.
    const AtlasGlyph& ReplacementBox(int pixelSize);
    // An opaque white patch; its uv centre is sampled for solid quads (underlines).
    const AtlasGlyph& SolidPatch();

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const std::shared_ptr<Texture2D>& Page(int index) const { return m_pages[index].texture; }
    int PageSize() const { return m_pageSize; }
    // Changes when the atlas is cleared; meshes made before then must be rebuilt.
    uint64_t Generation() const { return m_generation; }
    void Clear();

private:
    struct Key {
        uint64_t font;
        uint32_t glyph;
        uint16_t pixels;
        uint16_t outline;       // quarter pixels
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Shelf {
        int y, height, x;
    };
    struct PageData {
        std::shared_ptr<Texture2D> texture;
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    // A w x h bitmap (rows top first, RGBA) placed at bitmap offset (left, top) in pixels of an em of pixelSize.
    AtlasGlyph Store(const uint8_t* rgba, int w, int h, float left, float top, float pixelSize, bool color);
    bool Allocate(int w, int h, int& page, int& x, int& y);
    void NewPage();

    int m_pageSize;
    std::vector<PageData> m_pages;
    std::unordered_map<Key, AtlasGlyph, KeyHash> m_glyphs;
    uint64_t m_generation = 1;
};

}  // namespace Platform
