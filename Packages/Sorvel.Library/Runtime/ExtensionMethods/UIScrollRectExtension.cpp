#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"

#include <algorithm>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

namespace Sorvel::ScrollRectExtension {

using EngineObjectGuard::Require;

namespace {
// The content's and the viewport's rectangles of a scroll view that has both.
std::pair<Platform::Rect, Platform::Rect> ContentAndViewport(const Platform::ScrollRect* self) {
    const Platform::ScrollRect& scroll = Require(self);
    const Platform::RectTransform* content = scroll.content();
    const Platform::RectTransform* viewport = scroll.viewRect();
    if (!content || !viewport) throw Platform::NullReferenceException();
    return {content->rect(), viewport->rect()};
}
}  // namespace

float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Node* target) {
    const auto [content, viewport] = ContentAndViewport(self);
    const float contentWidth = content.width;
    const float viewportWidth = viewport.width;
    const float x = const_cast<Platform::Node&>(Require(target)).LocalPosition().x;
    // Without room to scroll the quotient is infinite or NaN; the only position is the start.
    if (contentWidth - viewportWidth <= 0) return 0;
    return std::clamp((x - viewportWidth * 0.5f) / (contentWidth - viewportWidth), 0.0f, 1.0f);
}

float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Component* target) {
    return GetHorizontalNormalizedPosition(self, Require(target).GetNode());
}

float GetVerticalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Node* target) {
    const auto [content, viewport] = ContentAndViewport(self);
    const float contentHeight = content.height;
    const float viewportHeight = viewport.height;
    if (contentHeight - viewportHeight <= 0) return 1;
    Platform::Node& node = const_cast<Platform::Node&>(Require(target));
    const float y = node.LocalPosition().y;
    const auto* rect = node.GetComponent<Platform::RectTransform>();
    const float bottom = rect ? rect->rect().yMin() : 0.0f;
    const float height = rect ? rect->rect().height : 0.0f;
    const float n = (contentHeight + y + bottom + height * 0.5f - viewportHeight * 0.5f) / (contentHeight - viewportHeight);
    return n < 0 ? 0.0f : std::min(n, 1.0f);
}

void JumpTo(Platform::ScrollRect* self, const Platform::Node* target) {
    if (!Require(self).horizontal()) {
        self->SetVerticalNormalizedPosition(GetVerticalNormalizedPosition(self, target));
        return;
    }
    const float position = GetHorizontalNormalizedPosition(self, target);
    self->SetHorizontalNormalizedPosition(position);
}

void JumpTo(Platform::ScrollRect* self, const Platform::Component* target) {
    JumpTo(self, Require(target).GetNode());
}

}  // namespace Sorvel::ScrollRectExtension
