#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Platform/Render/Sprite.h"

namespace Platform {
class Component;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

using SpriteLoader = ReusableAssetLoaderFromResources<Platform::Sprite>;

namespace ImageSpriteLoad {

// Starts loading a built-in picture without waiting: the image is disabled at once and shows the
// sprite, enabled, only when one arrives. The loader is made on first use and bound to owner's
// lifetime; a newer load on the same loader cancels an older one. path runs inside the started
// load, so a path that cannot be built (an out-of-range value) fails there, leaving the image off.
void Start(Platform::Component* owner, Platform::UI::Image* image, std::unique_ptr<SpriteLoader>& loader,
           std::function<std::string()> path);

// Releases the held sprite, if any.
void Release(std::unique_ptr<SpriteLoader>& loader);

}  // namespace ImageSpriteLoad
}  // namespace MyProject
