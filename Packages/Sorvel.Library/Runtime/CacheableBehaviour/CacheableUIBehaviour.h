/*
 * Adds UI rectangle helpers to the transform helpers of the base class. Every getter and vec2
 * setter goes through Rect(), which obtains the cached rectangle and throws if there is none. The
 * single-axis and two-float forms build a full pair and pass it to the vec2 setter of the same
 * property, so each property has one place where it is written. The rectangle cache is separate
 * from the base's transform cache, and each fills on its own first use.
 */
#pragma once
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"

namespace Sorvel {

// Base of UI components: also keeps the node's UI rectangle after the first lookup that finds one.
// The rectangle helpers fail with NullReferenceException on a node without a rectangle.
class CacheableUIBehaviour : public CacheableBehaviour {
public:
    // The cached UI rectangle; hides Component::rectTransform(). Empty for a node without one.
    Platform::RectTransform* rectTransform() {
        // A node without a rectangle leaves the cache empty, so each later call searches again and
        // one added afterwards is still found.
        if (!m_rectTransformCache) m_rectTransformCache = Platform::Component::rectTransform();
        return m_rectTransformCache.Get();
    }

    glm::vec2 anchoredPosition() { return Rect().anchoredPosition(); }
    glm::vec2 offsetMax() { return Rect().offsetMax(); }
    glm::vec2 offsetMin() { return Rect().offsetMin(); }
    glm::vec2 anchorMin() { return Rect().anchorMin(); }
    glm::vec2 anchorMax() { return Rect().anchorMax(); }
    glm::vec2 pivot() { return Rect().pivot(); }
    glm::vec2 sizeDelta() { return Rect().sizeDelta(); }

    // Anchored position.
    void ResetAnchoredPosition() { SetAnchoredPosition(glm::vec2(0.0f)); }
    // Reads the current y first and writes both values together: from (10, 20), x = 5 gives (5,
    // 20).
    void SetAnchoredPositionX(float x) { SetAnchoredPosition(x, anchoredPosition().y); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition(anchoredPosition().x, y); }
    void SetAnchoredPosition(const glm::vec2& v) { Rect().SetAnchoredPosition(v); }
    void SetAnchoredPosition(float x, float y) { SetAnchoredPosition(glm::vec2(x, y)); }
    void AddAnchoredPositionX(float x) { AddAnchoredPosition(x, 0); }
    void AddAnchoredPositionY(float y) { AddAnchoredPosition(0, y); }
    // Reads, sums and writes, so repeated calls accumulate: adding (3, 0) twice to (10, 20) ends
    // at (16, 20).
    void AddAnchoredPosition(const glm::vec2& v) { SetAnchoredPosition(anchoredPosition() + v); }
    void AddAnchoredPosition(float x, float y) { AddAnchoredPosition(glm::vec2(x, y)); }

    // Offsets.
    void SetOffsetMaxX(float x) { SetOffsetMax(x, offsetMax().y); }
    void SetOffsetMaxY(float y) { SetOffsetMax(offsetMax().x, y); }
    void SetOffsetMax(const glm::vec2& v) { Rect().SetOffsetMax(v); }
    void SetOffsetMax(float x, float y) { SetOffsetMax(glm::vec2(x, y)); }
    // Only the minimum offset is read and written here; the maximum offset has its own pair of
    // calls.
    void SetOffsetMinX(float x) { SetOffsetMin(x, offsetMin().y); }
    void SetOffsetMinY(float y) { SetOffsetMin(offsetMin().x, y); }
    void SetOffsetMin(const glm::vec2& v) { Rect().SetOffsetMin(v); }
    void SetOffsetMin(float x, float y) { SetOffsetMin(glm::vec2(x, y)); }

    // Anchors.
    void SetAnchorMinX(float x) { SetAnchorMin(x, anchorMin().y); }
    void SetAnchorMinY(float y) { SetAnchorMin(anchorMin().x, y); }
    void SetAnchorMin(const glm::vec2& v) { Rect().SetAnchorMin(v); }
    void SetAnchorMin(float x, float y) { SetAnchorMin(glm::vec2(x, y)); }
    // Keeps the maximum anchor's y. Nothing here compares it with the minimum anchor, so keeping
    // the two in order is up to the caller.
    void SetAnchorMaxX(float x) { SetAnchorMax(x, anchorMax().y); }
    void SetAnchorMaxY(float y) { SetAnchorMax(anchorMax().x, y); }
    void SetAnchorMax(const glm::vec2& v) { Rect().SetAnchorMax(v); }
    void SetAnchorMax(float x, float y) { SetAnchorMax(glm::vec2(x, y)); }

    // Pivot.
    void SetPivotX(float x) { SetPivot(x, pivot().y); }
    void SetPivotY(float y) { SetPivot(pivot().x, y); }
    // The value is passed on as given, with no clamping in this class.
    void SetPivot(const glm::vec2& v) { Rect().SetPivot(v); }
    void SetPivot(float x, float y) { SetPivot(glm::vec2(x, y)); }

    // Size delta.
    void SetSizeDeltaX(float x) { SetSizeDelta(x, sizeDelta().y); }
    void SetSizeDeltaY(float y) { SetSizeDelta(sizeDelta().x, y); }
    void SetSizeDelta(const glm::vec2& v) { Rect().SetSizeDelta(v); }
    void SetSizeDelta(float x, float y) { SetSizeDelta(glm::vec2(x, y)); }
    void AddSizeDeltaX(float x) { AddSizeDelta(x, 0); }
    void AddSizeDeltaY(float y) { AddSizeDelta(0, y); }
    // The change is an amount and not a factor: (100, 40) plus (10, 0) gives (110, 40). A negative
    // amount shrinks the value, and no lower limit is applied here.
    void AddSizeDelta(const glm::vec2& v) { SetSizeDelta(sizeDelta() + v); }
    void AddSizeDelta(float x, float y) { AddSizeDelta(glm::vec2(x, y)); }

protected:
    // Protected, so only derived components can be built on it.
    CacheableUIBehaviour() = default;

private:
    // Use this in new helpers rather than rectTransform(), whose result may be null; the exception
    // comes before any property is read or changed.
    Platform::RectTransform& Rect() {
        Platform::RectTransform* r = rectTransform();
        if (!r) throw Platform::NullReferenceException();
        return *r;
    }

    // Filled only by rectTransform(), and a failed lookup is not remembered as an answer.
    Platform::Ref<Platform::RectTransform> m_rectTransformCache;
};

}  // namespace Sorvel
