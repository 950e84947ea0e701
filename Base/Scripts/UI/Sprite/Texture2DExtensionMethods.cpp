/*
 * Tells landscape textures from others by a strict comparison, so a square texture is not wide;
 * null throws NullReferenceException.
 */
#include "Base/Scripts/UI/Sprite/Texture2DExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {

namespace Texture2DExtensionMethods {
bool IsWide(const Platform::Texture2D* texture) {
    if (!texture) throw Platform::NullReferenceException();
    return texture->width() > texture->height();
}
}  // namespace Texture2DExtensionMethods

}  // namespace MyProject
