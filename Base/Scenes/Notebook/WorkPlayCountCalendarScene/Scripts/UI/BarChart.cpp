/*
 * Draws a month as one bar per day, each a copy of a template element, with heights relative to
 * the month's highest count. BarChart::Setup removes the bars of the previous call, finds the
 * maximum once and hands it to each copy, which sizes its image and sets its labels. The getters
 * of BarChartElement read the result back from the nodes, so they reflect the last Setup.
 */
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/UI/BarChart.h"
#include <algorithm>
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/DayOfWeekExtensionMethods.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/Data/YearMonthData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkPlayCountCalendar {

PLATFORM_REGISTER_COMPONENT(BarChartElement, WorkPlayCountCalendarBarChartElement);
PLATFORM_REGISTER_COMPONENT(BarChart, WorkPlayCountCalendarBarChart);

void BarChartElement::Setup(int day, int count, int maxCount, bool isMax) {
    if (auto* text = m_dayText.Get()) {
        text->GetNode()->SetActive(day % 2 == 1);
        text->SetText(std::to_string(day));
    }
    // The casts matter: integer division would turn 3 of 4 into 0, while here the ratio is 0.75
    // and the bar 300 high with the default m_height of 400. A highest count of 0, or a month
    // without counts, gives a flat bar instead of a division by zero.
    const float ratio = maxCount > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(maxCount), 0.0f, 1.0f) : 0.0f;
    if (auto* bar = m_barChartImage.Get())
        if (auto* rect = bar->GetNode()->Rect()) rect->SetSizeDelta({rect->sizeDelta().x, m_height * ratio});
    if (auto* text = m_countText.Get()) {
        text->GetNode()->SetActive(isMax);
        text->SetText(std::to_string(count));
    }
}

float BarChartElement::BarHeight() const {
    auto* bar = m_barChartImage.Get();
    auto* rect = bar ? bar->GetNode()->Rect() : nullptr;
    return rect ? rect->sizeDelta().y : 0.0f;
}

bool BarChartElement::IsDayShown() const {
    auto* text = m_dayText.Get();
    return text && text->GetNode()->ActiveSelf();
}

std::string BarChartElement::CountText() const {
    auto* text = m_countText.Get();
    return text && text->GetNode()->ActiveSelf() ? text->text() : std::string();
}

void BarChart::Setup(const YearMonthData& yearMonth, const std::vector<WorkPlayCountData>& workPlayCountDatas) {
    // The old bars go before the template is checked, so without a template the chart ends up
    // empty rather than showing the previous month.
    for (const auto& element : m_barChartElements)
        if (auto* e = element.Get()) Platform::Destroy(e->GetNode());
    m_barChartElements.clear();
    BarChartElement* source = m_barChartElementSource.Get();
    if (!source) return;
    const CalendarMonth month = CalendarMonth::Of(yearMonth.Year, yearMonth.Month);
    const WorkPlayCountData* max = MaxOf(workPlayCountDatas, month.Year, month.Month);
    for (int day = 1; day <= month.Days; ++day) {
        BarChartElement* copy = Platform::Instantiate(source, m_barChartParent.Get());
        // Activating the copy lets the template itself stay inactive in the scene.
        copy->GetNode()->SetActive(true);
        m_barChartElements.emplace_back(copy);
        // Comparing the day is enough, since MaxOf looked only at this month. When several days
        // tie, just the day it returned gets the count label.
        const bool isMax = max && max->Day() == day;
        copy->Setup(day, CountOf(workPlayCountDatas, month.Year, month.Month, day), max ? max->Count() : 0, isMax);
    }
}

}  // namespace MyProject::WorkPlayCountCalendar
