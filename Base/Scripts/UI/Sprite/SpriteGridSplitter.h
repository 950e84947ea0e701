#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class Sprite;
}

namespace MyProject {

// The engine keeps one mesh kind for sprites; the kind is taken for the callers' sake.
enum class SpriteMeshType { FullRect, Tight };

class SpriteGridSplitter final {
public:
    SpriteGridSplitter() = delete;
    // column x row sprites over the whole texture, top-left first, row by row; every cell keeps the
    // sprite's relative pivot.
    static std::vector<std::shared_ptr<Platform::Sprite>> Split(const Platform::Sprite& sprite, int column, int row,
                                                                SpriteMeshType meshType = SpriteMeshType::FullRect,
                                                                std::optional<float> pixelsPerUnit = std::nullopt);
};

}  // namespace MyProject
