#pragma once

namespace Platform {
class Sprite;
}

namespace MyProject {

// Written with the namespace beside the utility library's family of the same name.
namespace SpriteExtensionMethods {
bool IsWide(const Platform::Sprite* sprite);
}  // namespace SpriteExtensionMethods

}  // namespace MyProject
