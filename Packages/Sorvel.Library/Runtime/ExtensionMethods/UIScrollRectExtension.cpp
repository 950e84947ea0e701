#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

namespace Sorvel::ScrollRectExtension {

using EngineObjectGuard::Require;

float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Node* target) {
    const Platform::ScrollRect& scroll = Require(self);
    const Platform::RectTransform* content = scroll.content();
    const Platform::RectTransform* viewport = scroll.viewRect();
    if (!content || !viewport) throw Platform::NullReferenceException();
    const float contentWidth = content->rect().width;
    const float viewportWidth = viewport->rect().width;
    const float x = const_cast<Platform::Node&>(Require(target)).LocalPosition().x;
    // Without room to scroll the quotient is infinite or NaN; the only position is the start.
    if (contentWidth - viewportWidth <= 0) return 0;
    return std::clamp((x - viewportWidth * 0.5f) / (contentWidth - viewportWidth), 0.0f, 1.0f);
}

float GetHorizontalNormalizedPosition(const Platform::ScrollRect* self, const Platform::Component* target) {
    return GetHorizontalNormalizedPosition(self, Require(target).GetNode());
}

void JumpTo(Platform::ScrollRect* self, const Platform::Node* target) {
    const float position = GetHorizontalNormalizedPosition(self, target);
    self->SetHorizontalNormalizedPosition(position);
}

void JumpTo(Platform::ScrollRect* self, const Platform::Component* target) {
    JumpTo(self, Require(target).GetNode());
}

}  // namespace Sorvel::ScrollRectExtension
