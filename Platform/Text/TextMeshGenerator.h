#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>
#include "Platform/Core/Color.h"
#include "Platform/Render/DrawList.h"

namespace Platform {

class GlyphAtlas;
class Texture2D;
struct TextInfo;
struct CharacterTransform;

// Triangles of one atlas page, in the text's local space; draw batches in order.
struct TextMeshBatch {
    std::shared_ptr<Texture2D> texture;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

struct TextGeometry {
    std::vector<TextMeshBatch> batches;
    int quadCount = 0;
    void Clear() {
        batches.clear();
        quadCount = 0;
    }
};

struct TextMeshOptions {
    // Screen pixels per local unit: glyphs are rasterised for that size.
    float pixelsPerUnit = 1;
    // Outline thickness as a fraction of the em (0: none, at most 0.5 drawn), under every glyph.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    int maxVisibleCharacters = INT_MAX;
    // Indexed by character; shorter or empty leaves the rest untouched.
    const std::vector<CharacterTransform>* transforms = nullptr;
};

// Turns laid-out characters into textured quads: outlines first, then glyphs.
class TextMeshGenerator {
public:
    static void Generate(const TextInfo& info, const TextMeshOptions& options, TextGeometry& out);
    static void Generate(const TextInfo& info, const TextMeshOptions& options, TextGeometry& out, GlyphAtlas& atlas);
};

}  // namespace Platform
