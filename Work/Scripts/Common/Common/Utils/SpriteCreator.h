#pragma once
#include <memory>

namespace Platform {
class Sprite;
}

namespace MyProject {

class SpritesHandle;

// Cuts a picture's whole texture into column x row pictures, top left first, row by row, each with
// the picture's relative pivot. Disposing the handle lets go of the pieces.
class SpriteCreator final {
public:
    SpriteCreator() = delete;

    // defaultTextureSize: the texture width drawn at 100 pixels per unit.
    static std::shared_ptr<SpritesHandle> Create(const Platform::Sprite& sprite, int column, int row, float defaultTextureSize);
    static std::shared_ptr<SpritesHandle> Create(const Platform::Sprite& sprite, int column, int row);
};

}  // namespace MyProject
