/*
 * Splits a sprite into a grid and wraps the pieces in a shared handle. The short form passes the
 * texture's own width as the default, which comes to 100 pixels per unit.
 */
#include "Work/Scripts/Common/Common/Utils/SpriteCreator.h"
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Base/Scripts/UI/Sprite/SpriteGridSplitter.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {

std::shared_ptr<SpritesHandle> SpriteCreator::Create(const Platform::Sprite& sprite, int column, int row, float defaultTextureSize) {
    if (!sprite.texture()) throw Platform::ArgumentNullException("sprite.texture");
    // A texture 2048 wide with a default of 1024 gives 200 pixels per unit, so it is drawn as
    // large as a 1024 one at 100.
    const float pixelsPerUnit = static_cast<float>(sprite.texture()->width()) / defaultTextureSize * 100.0f;
    return std::make_shared<SpritesHandle>(SpriteGridSplitter::Split(sprite, column, row, SpriteMeshType::FullRect, pixelsPerUnit));
}

std::shared_ptr<SpritesHandle> SpriteCreator::Create(const Platform::Sprite& sprite, int column, int row) {
    if (!sprite.texture()) throw Platform::ArgumentNullException("sprite.texture");
    return Create(sprite, column, row, static_cast<float>(sprite.texture()->width()));
}

}  // namespace MyProject
