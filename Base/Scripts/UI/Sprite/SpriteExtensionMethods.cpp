/*
 * Tells whether a sprite is wide by asking the same question of its texture, not of the sprite's
 * own rect; a null sprite throws.
 */
#include "Base/Scripts/UI/Sprite/SpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/Texture2DExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"

namespace MyProject {

namespace SpriteExtensionMethods {
bool IsWide(const Platform::Sprite* sprite) {
    if (!sprite) throw Platform::NullReferenceException();
    return Texture2DExtensionMethods::IsWide(sprite->texture());
}
}  // namespace SpriteExtensionMethods

}  // namespace MyProject
