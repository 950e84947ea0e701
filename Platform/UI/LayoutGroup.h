#pragma once
#include <cstdint>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/LayoutInterfaces.h"

namespace Platform {

class RectTransform;

// Where content sits in a larger rect.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Padding inside a layout group, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
    PLATFORM_RECORD(RectOffset, left, right, top, bottom)
};

// Base of the components that place their children: the active children with a rect that do not
// ignore layout, anchored at the group's top-left. A group notices on its own when children come,
// go, switch on or off or change size, and relays out before the next draw.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public ILayoutWatcher {
public:
    ~LayoutGroup() override;

    const RectOffset& padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Collects the children; subclasses add their sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMinSize.x; }
    float preferredWidth() const override { return m_totalPreferredSize.x; }
    float flexibleWidth() const override { return m_totalFlexibleSize.x; }
    float minHeight() const override { return m_totalMinSize.y; }
    float preferredHeight() const override { return m_totalPreferredSize.y; }
    float flexibleHeight() const override { return m_totalFlexibleSize.y; }
    int layoutPriority() const override { return 0; }

    bool PollLayoutChange() override;
    // Asks for a layout pass before the next draw.
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    LayoutGroup() = default;

    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    float GetTotalMinSize(int axis) const { return m_totalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexibleSize[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Offset of content of this size (without padding) placed by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis for the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child along an axis from the group's left (x) or top (y) edge, keeping its size.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
    // Places and sizes a child along an axis.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
    // The group's own rect size.
    glm::vec2 RectSize() const;
    // For change detection: whether the group sets its children's size along the axis.
    virtual bool ControlsChildSize(int /*axis*/) const { return false; }
    virtual bool UsesChildScale(int /*axis*/) const { return false; }

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;

private:
    uint64_t Signature() const;

    std::vector<RectTransform*> m_rectChildren;
    glm::vec2 m_totalMinSize{0.0f};
    glm::vec2 m_totalPreferredSize{0.0f};
    glm::vec2 m_totalFlexibleSize{0.0f};
    uint64_t m_signature = 0;
    bool m_watching = false;
};

}  // namespace Platform
