#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"

namespace Platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    glm::vec2 size() const { return {width, height}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

// The rectangle of a canvas node, placed by anchors in its parent's rectangle. The node's local
// position follows from it: pivot point = anchor reference point + anchored position.
class RectTransform final : public Component {
public:
    bool CanDisable() const override { return false; }

    glm::vec2 anchorMin() const { return m_anchorMin; }
    glm::vec2 anchorMax() const { return m_anchorMax; }
    glm::vec2 anchoredPosition() const { return m_anchoredPosition; }
    glm::vec2 sizeDelta() const { return m_sizeDelta; }
    glm::vec2 pivot() const { return m_pivot; }
    void SetAnchorMin(glm::vec2 v) { m_anchorMin = v; Changed(); }
    void SetAnchorMax(glm::vec2 v) { m_anchorMax = v; Changed(); }
    void SetAnchoredPosition(glm::vec2 v) { m_anchoredPosition = v; Changed(); }
    void SetSizeDelta(glm::vec2 v) { m_sizeDelta = v; Changed(); }
    // The pivot stays at the anchored position, so the rectangle moves around it.
    void SetPivot(glm::vec2 v) { m_pivot = v; Changed(); }

    // Edges relative to the anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // The rectangle in the node's own space (pivot at the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Local x/y of the pivot in the parent's space.
    glm::vec2 LocalPivotPosition() const;
    // Anchored position that puts the pivot at the given local x/y.
    glm::vec2 AnchoredPositionFor(glm::vec2 localXY) const;

    // Fields as written in templates.
    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_anchoredPosition{0.0f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
    glm::vec2 m_pivot{0.5f, 0.5f};

private:
    void Changed();
    glm::vec2 ParentSize() const;
    glm::vec2 ParentMin() const;
};

}  // namespace Platform
