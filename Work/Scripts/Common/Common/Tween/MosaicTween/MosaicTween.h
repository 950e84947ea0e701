#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Platform/Render/Material.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

// A picture that sharpens through the mosaic material's "_PixelSize", one cell size after another,
// shared by the works that let a picture appear out of a mosaic.
namespace MyProject::MosaicTween {

// The shader property of the cell size, looked up once.
int PixelSizeId();

// A copy of the picture over the same texture, rectangle, pixels per unit and border with its pivot at
// the centre: the mosaic lays its cells from the pivot.
std::shared_ptr<Platform::Sprite> CentredCopy(const Platform::Sprite& source);

// A linear value tween from cell-size index start to the last of sizes over (n - start) x step seconds,
// bound to owner: on every update the index is the value rounded down, the material's "_PixelSize" the
// size at it and onIndex hears it; onComplete when it ends. The material shows sizes[start] at once.
// sizes must not be empty and start must index it.
Platform::Tween Play(Platform::Node* owner, std::shared_ptr<Platform::Material> material, std::vector<int> sizes, int start, float step,
                     std::function<void(int)> onIndex, std::function<void()> onComplete);

}  // namespace MyProject::MosaicTween
