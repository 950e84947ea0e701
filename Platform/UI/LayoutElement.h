/*
 * Holds fixed layout numbers that are read through the ILayoutElement getters, plus a flag that
 * parent groups read through ILayoutIgnorer. Nothing is measured, so both calculation hooks are
 * empty. The setters and the enable hooks request a new pass through SetDirty.
 */
#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/LayoutInterfaces.h"

namespace Platform {

// Overrides the layout sizes of its node (values below 0 leave them to the other elements), or takes
// the node out of its parent's layout.
class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float value);
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float value);
    // LayoutUtility prefers the highest priority, so the default of 1 beats a LayoutGroup on the
    // same node, which reports 0.
    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    void SetDirty();

    bool m_ignoreLayout = false;
    // Negative means no opinion: LayoutUtility skips it, and an element of lower priority can
    // still supply that size. 0 is a real value and does override.
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
    int m_layoutPriority = 1;
};

}  // namespace Platform
