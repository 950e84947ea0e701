#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

// A scroll view inside another: a drag across its own direction goes to the enclosing view
// (a sideways list in a page that scrolls up and down).
class NestedScrollRect final : public Platform::ScrollRect {
public:
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

    Platform::ScrollRect* ParentScrollRect();
    bool SendToParent() const { return m_sendToParent; }

private:
    Platform::Ref<Platform::ScrollRect> m_parentScrollRect;
    bool m_isParentCached = false;
    bool m_sendToParent = false;
};

}  // namespace MyProject
