/*
 * Declares the landscape test; the forward declaration spares includers the texture header.
 */
#pragma once

namespace Platform {
class Texture2D;
}

namespace MyProject {

namespace Texture2DExtensionMethods {
bool IsWide(const Platform::Texture2D* texture);
}  // namespace Texture2DExtensionMethods

}  // namespace MyProject
