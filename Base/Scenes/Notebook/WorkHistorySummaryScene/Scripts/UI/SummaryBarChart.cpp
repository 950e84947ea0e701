/*
 * Draws a bar chart by scaling every bar against one shared maximum. BarChart works out that
 * maximum from the counts and passes each element its icon, colour and count, and the element
 * turns the count into a bar height.
 */
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/UI/SummaryBarChart.h"
#include <algorithm>
#include <string>
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/WorkHistorySummaryCounts.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkHistorySummary {

PLATFORM_REGISTER_COMPONENT(BarChartElement, WorkHistorySummaryBarChartElement);
PLATFORM_REGISTER_COMPONENT(BarChart, WorkHistorySummaryBarChart);

void BarChartElement::Setup(std::shared_ptr<Platform::Sprite> icon, Platform::Color color, int count, int maxCount) {
    // The icon decides visibility, not the count: an element with an icon and a count of 0 stays
    // shown with a flat bar. This is also set back to active when a reused element gets an icon
    // again.
    GetNode()->SetActive(icon != nullptr);
    if (!icon) return;
    if (auto* image = m_iconImage.Get()) image->SetSprite(std::move(icon));
    // A maximum of 0 or less gives an empty bar instead of a division by zero. With a count of 18,
    // a maximum of 24 and the default height of 432, the ratio is 0.75 and the bar is 324 high.
    const float ratio = maxCount > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(maxCount), 0.0f, 1.0f) : 0.0f;
    if (auto* bar = m_barImage.Get()) {
        bar->SetColor(color);
        // Changes the height alone and keeps the width set in the layout.
        if (auto* rect = bar->GetNode()->Rect()) rect->SetSizeDelta({rect->sizeDelta().x, m_height * ratio});
    }
    if (auto* text = m_countText.Get()) text->SetText(std::to_string(count));
}

// Reads the height back from the bar's rectangle; 0 when the bar or its rectangle is missing.
float BarChartElement::BarHeight() const {
    auto* bar = m_barImage.Get();
    auto* rect = bar ? bar->GetNode()->Rect() : nullptr;
    return rect ? rect->sizeDelta().y : 0.0f;
}

void BarChart::Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& icons, const std::vector<Platform::Color>& colors, const std::vector<int>& counts) {
    const int max = WorkHistorySummaryCounts::ScaleMax(counts);
    // The number of elements sets the limit: list entries past it are not drawn, and missing
    // entries become a null icon, which hides the element.
    for (size_t i = 0; i < m_elements.size(); ++i) {
        BarChartElement* element = m_elements[i].Get();
        if (!element) continue;
        element->Setup(i < icons.size() ? icons[i] : nullptr, i < colors.size() ? colors[i] : Platform::Color(0, 0, 0, 0), i < counts.size() ? counts[i] : 0, max);
    }
}

}  // namespace MyProject::WorkHistorySummary
