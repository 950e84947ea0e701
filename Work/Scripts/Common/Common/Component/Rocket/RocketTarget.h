#pragma once
#include "Platform/Tween/Tween.h"

namespace Platform {
class Node;
class SpriteRenderer;
}  // namespace Platform

// What the targets of the rocket works share: they spin while they wait and jump away when reached.
namespace MyProject::RocketTarget {

// A full turn clockwise every `seconds`, linear and endless, on unscaled time, bound to link's life.
Platform::Tween Spin(Platform::Node* picture, float seconds, Platform::Node* link);

// Upright again, the picture jumps up one unit and back while it turns twice about y and fades out in
// the second half; then link hides. Bound to link's life, on unscaled time.
void PlayReached(Platform::SpriteRenderer* picture, Platform::Node* link);

}  // namespace MyProject::RocketTarget
