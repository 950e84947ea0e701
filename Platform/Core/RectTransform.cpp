/*
 * Works out a rectangle from anchors, pivot and size on each call; nothing is cached. ParentSize
 * and rect() recurse through parents until one has no rect transform, which counts as zero size.
 * Setters write the fields, then Changed marks the node's transform dirty.
 */
#include "Platform/Core/RectTransform.h"

#include <glm/mat4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"

namespace Platform {

void RectTransform::Changed() {
    if (GetNode()) GetNode()->MarkTransformDirty();
}

glm::vec2 RectTransform::ParentSize() const {
    Node* parent = GetNode() ? GetNode()->Parent() : nullptr;
    if (!parent || !parent->Rect()) return {0, 0};
    return parent->Rect()->rect().size();
}

glm::vec2 RectTransform::ParentMin() const {
    Node* parent = GetNode() ? GetNode()->Parent() : nullptr;
    if (!parent || !parent->Rect()) return {0, 0};
    Rect r = parent->Rect()->rect();
    return {r.x, r.y};
}

Rect RectTransform::rect() const {
    // Parent 200 wide, anchors 0 to 1 and size delta -20 give a width of 180; pivot 0.5 puts x at
    // -90.
    glm::vec2 size = ParentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::LocalPivotPosition() const {
    glm::vec2 ps = ParentSize(), pm = ParentMin();
    glm::vec2 aMin = pm + ps * m_anchorMin;
    glm::vec2 aMax = pm + ps * m_anchorMax;
    return aMin + (aMax - aMin) * m_pivot + m_anchoredPosition;
}

glm::vec2 RectTransform::AnchoredPositionFor(glm::vec2 localXY) const {
    // Taking off the current anchored position leaves the anchor reference point, so the result
    // doesn't depend on it.
    return localXY - (LocalPivotPosition() - m_anchoredPosition);
}

glm::vec2 RectTransform::offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
glm::vec2 RectTransform::offsetMax() const { return m_anchoredPosition + m_sizeDelta * (glm::vec2(1) - m_pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // Keeps offsetMax fixed: with pivot 0.5, size 100 and position 0, moving the minimum from -50
    // to -30 gives size 80, position 10 and still maximum 50.
    glm::vec2 offset = v - offsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += offset * (glm::vec2(1) - m_pivot);
    Changed();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    glm::vec2 offset = v - offsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += offset * m_pivot;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    glm::vec2 ps = ParentSize();
    m_sizeDelta[axis] = size - ps[axis] * (m_anchorMax[axis] - m_anchorMin[axis]);
    Changed();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const glm::mat4& m = GetNode()->LocalToWorldMatrix();
    auto w = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    return {w(r.xMin(), r.yMin()), w(r.xMin(), r.yMax()), w(r.xMax(), r.yMax()), w(r.xMax(), r.yMin())};
}

}  // namespace Platform
