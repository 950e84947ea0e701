#pragma once
#include <functional>

namespace Platform {

class ILayoutElement;
class RectTransform;

// The layout sizes of a rect from the layout elements on its node: among those that have an opinion
// (a value of 0 or more), the highest priority wins and, within it, the largest value.
namespace LayoutUtility {

float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
float GetMinWidth(const RectTransform* rect);
float GetPreferredWidth(const RectTransform* rect);
float GetFlexibleWidth(const RectTransform* rect);
float GetMinHeight(const RectTransform* rect);
float GetPreferredHeight(const RectTransform* rect);
float GetFlexibleHeight(const RectTransform* rect);
float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                        ILayoutElement** source = nullptr);

}  // namespace LayoutUtility

}  // namespace Platform
