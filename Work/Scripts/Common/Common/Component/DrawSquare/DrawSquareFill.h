#pragma once
#include <functional>
#include "Platform/Core/Color.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class Node;
class SpriteRenderer;
}  // namespace Platform

// The paint of a square: shown by its scale, 1 or 0.
namespace MyProject {
class DrawSquareComponent;
}

namespace MyProject::DrawSquareFill {

// Colour and state at once, no tween.
void Set(Platform::SpriteRenderer* fill, const Platform::Color& color, bool isOn);
// A square's set-up: the running tween killed, the fill set at once, onEnter handed to its touch.
void Setup(Platform::Tween& running, Platform::SpriteRenderer* fill, const Platform::Color& color, bool isOn, DrawSquareComponent* touch,
           std::function<void()> onEnter);
// Kills the running tween and scales the fill to its new state on the square's life.
Platform::Tween TweenTo(Platform::Tween& running, Platform::SpriteRenderer* fill, bool isOn, float duration, Platform::Ease ease,
                        bool ignoreTimeScale, Platform::Node* link);
void Kill(Platform::Tween& running);

}  // namespace MyProject::DrawSquareFill
