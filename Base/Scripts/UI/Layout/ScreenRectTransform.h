#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

// A rect that spans the screen (or the safe area), with the positions at which a rect of a given
// size sits just outside each edge. Left and bottom tests are strict; right and top include the edge.
class ScreenRectTransform final : public Sorvel::CacheableBehaviour {
public:
    float Width() { return Rect().width; }
    float Height() { return Rect().height; }
    float LeftEdge() { return Rect().xMin(); }
    float RightEdge() { return Rect().xMin() + Rect().width; }
    float BottomEdge() { return Rect().yMin(); }
    float TopEdge() { return Rect().yMin() + Rect().height; }

    float GetLeftEdge(const Platform::RectTransform& r) { return LeftEdge() - r.rect().width * 0.5f; }
    float GetRightEdge(const Platform::RectTransform& r) { return RightEdge() + r.rect().width * 0.5f; }
    float GetBottomEdge(const Platform::RectTransform& r) { return BottomEdge() - r.rect().height * 0.5f; }
    float GetTopEdge(const Platform::RectTransform& r) { return TopEdge() + r.rect().height * 0.5f; }

    bool IsOverLeftEdge(const Platform::RectTransform& r) { return r.anchoredPosition().x < GetLeftEdge(r); }
    bool IsOverRightEdge(const Platform::RectTransform& r) { return GetRightEdge(r) <= r.anchoredPosition().x; }
    bool IsOverBottomEdge(const Platform::RectTransform& r) { return r.anchoredPosition().y < GetBottomEdge(r); }
    bool IsOverTopEdge(const Platform::RectTransform& r) { return GetTopEdge(r) <= r.anchoredPosition().y; }

private:
    Platform::Rect Rect();
    Platform::Ref<Platform::RectTransform> m_rectTransform;
};

}  // namespace MyProject
