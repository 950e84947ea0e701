#pragma once

namespace Platform {
class Component;
class Node;
class ScrollRect;
}  // namespace Platform

// Scrolls a list so that an element sits in the middle of the viewport.
namespace Sorvel::ScrollRectExtension {

// 0..1; the target's local x is taken from the content's left edge. Content no wider than the
// viewport cannot scroll, so the answer is then 0.
float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Node* target);
float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Component* target);
// 0..1 (1 the top); the target's local y is taken from the content's top edge, its own rectangle
// from its pivot. Content no taller than the viewport gives 1: the list stays at its top.
float GetVerticalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Node* target);
// At once, without animation; a list that does not scroll sideways scrolls up or down.
void JumpTo(Platform::ScrollRect* self, const Platform::Node* target);
void JumpTo(Platform::ScrollRect* self, const Platform::Component* target);

}  // namespace Sorvel::ScrollRectExtension
