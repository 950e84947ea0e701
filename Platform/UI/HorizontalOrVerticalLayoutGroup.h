#pragma once
#include "Platform/UI/LayoutGroup.h"

namespace Platform {

// Lays children out in a row or a column: spacing between them, each child's size from its layout
// sizes when the group controls that axis (else its own), surplus space shared by flexible sizes
// (childForceExpand makes every child at least flexible 1), the rest placed by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float value);
    bool childForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool value);
    bool childScaleWidth() const { return m_childScaleWidth; }
    void SetChildScaleWidth(bool value);
    bool childScaleHeight() const { return m_childScaleHeight; }
    void SetChildScaleHeight(bool value);
    // Lays the children out last to first.
    bool reverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool value);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    bool ControlsChildSize(int axis) const override { return axis == 0 ? m_childControlWidth : m_childControlHeight; }
    bool UsesChildScale(int axis) const override { return axis == 0 ? m_childScaleWidth : m_childScaleHeight; }

    float m_spacing = 0;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_childScaleWidth = false;
    bool m_childScaleHeight = false;
    bool m_reverseArrangement = false;

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
};

// Children left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Platform
