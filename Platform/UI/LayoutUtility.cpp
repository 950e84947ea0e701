/*
 * Picks one layout size for a rect out of the layout elements on its node. The named getters each
 * pass a property to GetLayoutProperty, which scans the components once, and the axis versions
 * choose between width (0) and height (any other value). Preferred sizes are additionally raised
 * to the minimum.
 */
#include "Platform/UI/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/LayoutInterfaces.h"

namespace Platform::LayoutUtility {

float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                        ILayoutElement** source) {
    if (source) *source = nullptr;
    // Without a rect or node the result is 0, not defaultValue.
    if (!rect || !rect->GetNode()) return 0;
    float best = defaultValue;
    // Starting at the lowest int lets the first usable value replace the default, even when it is
    // smaller than the default.
    int maxPriority = INT_MIN;
    for (auto& c : rect->GetNode()->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element || !c->IsActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        const float value = property(*element);
        // Skipped before maxPriority is raised, so an element without an opinion does not hide
        // lower ones. With 120 at priority 0 and -1 at priority 1 the result is 120; if the second
        // value were 50, the result would be 50.
        if (value < 0) continue;
        if (priority > maxPriority) {
            best = value;
            maxPriority = priority;
            if (source) *source = element;
        } else if (value > best) {
            best = value;
            if (source) *source = element;
        }
    }
    return best;
}

float GetMinWidth(const RectTransform* rect) { return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0); }
float GetMinHeight(const RectTransform* rect) { return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0); }
// The minimum and preferred sizes may come from different elements, so they can disagree: a
// minimum of 100 with a preferred width of 60 gives 100.
float GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetMinWidth(rect), GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}
float GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect), GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}
float GetFlexibleWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float GetFlexibleHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

float GetMinSize(const RectTransform* rect, int axis) { return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect); }
float GetPreferredSize(const RectTransform* rect, int axis) { return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect); }
float GetFlexibleSize(const RectTransform* rect, int axis) { return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect); }

}  // namespace Platform::LayoutUtility
