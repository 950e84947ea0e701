/*
 * Cuts a sprite's whole texture into an even grid of new sprites that share its relative pivot
 * and, unless the caller gives another, its pixels per unit. A missing texture throws.
 */
#include "Base/Scripts/UI/Sprite/SpriteGridSplitter.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {

std::vector<std::shared_ptr<Platform::Sprite>> SpriteGridSplitter::Split(const Platform::Sprite& sprite, int column, int row,
                                                                         SpriteMeshType, std::optional<float> pixelsPerUnit) {
    const auto& texture = sprite.sharedTexture();
    if (!texture) throw Platform::NullReferenceException();
    const float W = static_cast<float>(texture->width()), H = static_cast<float>(texture->height());
    // The pivot in pixels of the sprite's own rect, made relative to the whole texture.
    const glm::vec2 pivot = sprite.pivotPixels();
    const glm::vec2 relativePivot(pivot.x / W, pivot.y / H);
    const float ppu = pixelsPerUnit.value_or(sprite.pixelsPerUnit());
    const float w = W / static_cast<float>(column), h = H / static_cast<float>(row);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    // Zero columns or rows give an empty list, as the loop never runs.
    for (int i = 0; i < column * row; ++i) {
        int x = i % column, y = i / column;
        // Rects count from the bottom, so the row is flipped. For 300 x 200 in 3 x 2 cells, i = 0
        // starts at (0, 100) and i = 4 (x = 1, y = 1) at (100, 0).
        Platform::Rect cell{w * static_cast<float>(x), h * static_cast<float>(row - 1 - y), w, h};
        sprites.push_back(Platform::Sprite::Create(texture, cell, relativePivot, ppu));
    }
    return sprites;
}


}  // namespace MyProject
