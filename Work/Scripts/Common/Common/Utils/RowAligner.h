#pragma once
#include <span>
#include <vector>

namespace Platform {
class Node;
class SpriteRenderer;
class TextBase;
}  // namespace Platform

namespace MyProject {

// Lays items out left to right, spacing[i] between item i and item i + 1, then centres the row on
// local x 0. Widths are the items' drawn widths; nodes keep their y and z. An empty row or too few
// spacings is an ArgumentException.
namespace RowAligner {
void Align(std::span<Platform::Node* const> nodes, std::span<const float> widths, std::span<const float> spacings);
}  // namespace RowAligner

// Rows of texts by their preferred widths.
class Text_TextAlignner final {
public:
    Text_TextAlignner() = delete;

    static void Align(const std::vector<Platform::TextBase*>& texts, const std::vector<float>& layoutSpacings);
    static void Align(const std::vector<Platform::TextBase*>& texts, float layoutSpacing);
    static void Align(const std::vector<std::vector<Platform::TextBase*>>& rows, float layoutSpacing);
    static void AlignIf(const std::vector<Platform::TextBase*>& texts, bool condition, float layoutSpacing) {
        if (condition) Align(texts, layoutSpacing);
    }
};

// A row of pictures by their drawn widths.
class SpriteRendererAlignner final {
public:
    SpriteRendererAlignner() = delete;
    static void AlignDelay(const std::vector<Platform::SpriteRenderer*>& spriteRenderers, float layoutSpacing);
};

}  // namespace MyProject
