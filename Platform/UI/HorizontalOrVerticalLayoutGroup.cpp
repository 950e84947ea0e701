/*
 * Implements row and column layout with one pair of routines, which the two concrete classes call
 * with an axis and a direction flag. CalcAlongAxis totals the children's minimum, preferred and
 * flexible sizes and stores them; SetChildrenAlongAxis reads those totals back to share out the
 * real size, so the calculation for an axis must come before its placement. Both get each child's
 * figures from GetChildSizes, which keeps measuring and placing consistent. Along the direction of
 * the group sizes add up, and across it each child is handled by itself.
 */
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/LayoutUtility.h"

namespace Platform {

namespace {
struct Registration {
    Registration() {
        TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", {"LayoutGroup", "ILayoutElement", "ILayoutGroup"});
        TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup", {"LayoutGroup", "ILayoutElement", "ILayoutGroup"});
    }
} s_registration;
}  // namespace

// Each generated setter returns early on an equal value, so repeated calls don't trigger another
// layout.
#define PLATFORM_UI_SETTER(Name, field, Type) \
    void HorizontalOrVerticalLayoutGroup::Name(Type value) { \
        if (value == field) return;                             \
        field = value;                                          \
        SetDirty();                                             \
    }
PLATFORM_UI_SETTER(SetSpacing, m_spacing, float)
PLATFORM_UI_SETTER(SetChildForceExpandWidth, m_childForceExpandWidth, bool)
PLATFORM_UI_SETTER(SetChildForceExpandHeight, m_childForceExpandHeight, bool)
PLATFORM_UI_SETTER(SetChildControlWidth, m_childControlWidth, bool)
PLATFORM_UI_SETTER(SetChildControlHeight, m_childControlHeight, bool)
PLATFORM_UI_SETTER(SetChildScaleWidth, m_childScaleWidth, bool)
PLATFORM_UI_SETTER(SetChildScaleHeight, m_childScaleHeight, bool)
PLATFORM_UI_SETTER(SetReverseArrangement, m_reverseArrangement, bool)
#undef PLATFORM_UI_SETTER

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // A child whose size isn't controlled counts with its current size as both minimum and
    // preferred, so it neither shrinks nor grows.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applied to uncontrolled children too: they get a larger slot while their own size stays the
    // same.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Totals start from the padding, so an empty group still reports its padding as its size.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const bool controlSize = ControlsChildSize(axis);
    const bool useScale = UsesChildScale(axis);
    const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // Across the row (height of a horizontal group) the largest child decides; along it they add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Scaled sizes are what the child really covers, so the totals have to use them.
        if (useScale) {
            const float s = child->GetNode()->LocalScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Children of 50 and 80 with padding 20 give 100, the larger one plus padding.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Adds a spacing after each child, and the one too many is taken off after the loop.
            // Three children of 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // A child can report a minimum above its preferred size. Raising the total keeps the range
    // used for interpolation in SetChildrenAlongAxis from turning negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = RectSize()[axis];
    const bool controlSize = ControlsChildSize(axis);
    const bool useScale = UsesChildScale(axis);
    const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    // True for the height of a row and the width of a column, false for the direction in which
    // children follow each other.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const int count = static_cast<int>(rectChildren().size());
    // For an empty group start equals end in both directions (0 and 0, or -1 and -1), so the loops
    // don't run.
    const int start = m_reverseArrangement ? count - 1 : 0;
    const int end = m_reverseArrangement ? -1 : count;
    const int step = m_reverseArrangement ? -1 : 1;
    auto scaleOf = [&](RectTransform* child) { return useScale ? child->GetNode()->LocalScale()[axis] : 1.0f; };

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? m_padding.horizontal() : m_padding.vertical());
        for (int i = start; i != end; i += step) {
            RectTransform* child = rectChildren()[static_cast<size_t>(i)];
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scaleFactor = scaleOf(child);
            // A rigid child stops at its preferred size, while a flexible one may fill the inner
            // size. With an inner size of 80, minimum 20 and preferred 50, they get 50 and 80.
            const float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float startOffset = GetStartOffset(axis, required * scaleFactor);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, required, scaleFactor);
            } else {
                // Aligns the unchanged child inside its slot: a child of 50 in a slot of 80,
                // centred at 0.5, moves by 15.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    float itemFlexibleMultiplier = 0;
    // Space beyond the preferred total goes to flexible children in proportion: size 300,
    // preferred 200 and total flexible 2 give 50 per unit. If nobody is flexible, the whole block
    // is shifted by the alignment instead, measured without padding.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? m_padding.horizontal() : m_padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far children sit between minimum and preferred: size 150 with totals of 100 and 200
    // gives 0.5. The clamp keeps them at their minimum when space runs short, so they overflow
    // instead of shrinking further. Equal totals would divide by zero and are skipped.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
    for (int i = start; i != end; i += step) {
        RectTransform* child = rectChildren()[static_cast<size_t>(i)];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scaleFactor = scaleOf(child);
        float childSize = min + (preferred - min) * minMaxLerp;
        // Adds the flexible share on top: preferred 60 and flexible 1 at 50 per unit give 110.
        // Without surplus the multiplier is 0.
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scaleFactor);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
        }
        // The next child starts after the scaled size, but the spacing itself isn't scaled.
        pos += childSize * scaleFactor + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Visit("m_spacing", ValueOf(m_spacing));
    v.Visit("m_childForceExpandWidth", ValueOf(m_childForceExpandWidth));
    v.Visit("m_childForceExpandHeight", ValueOf(m_childForceExpandHeight));
    v.Visit("m_childControlWidth", ValueOf(m_childControlWidth));
    v.Visit("m_childControlHeight", ValueOf(m_childControlHeight));
    v.Visit("m_childScaleWidth", ValueOf(m_childScaleWidth));
    v.Visit("m_childScaleHeight", ValueOf(m_childScaleHeight));
    v.Visit("m_reverseArrangement", ValueOf(m_reverseArrangement));
}

// The base class step runs in the horizontal calculation and isn't repeated in the vertical one,
// so the horizontal one must come first.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// Same sequence as for the row, but here the horizontal axis is the one across the group, so the
// widest child decides the width.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Platform
