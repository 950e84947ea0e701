#pragma once

namespace Platform {
class Component;
class Node;
class ScrollRect;
}  // namespace Platform

// Scrolls a horizontal list so that an element sits in the middle of the viewport.
namespace Sorvel::ScrollRectExtension {

// 0..1; the target's local x is taken from the content's left edge. Content no wider than the
// viewport cannot scroll, so the answer is then 0.
float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Node* target);
float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Component* target);
// At once, without animation.
void JumpTo(Platform::ScrollRect* self, const Platform::Node* target);
void JumpTo(Platform::ScrollRect* self, const Platform::Component* target);

}  // namespace Sorvel::ScrollRectExtension
