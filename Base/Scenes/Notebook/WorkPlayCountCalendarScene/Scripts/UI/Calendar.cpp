/*
 * Lays a month out over a fixed grid of 42 cells copied from a template. Calendar::Setup throws
 * the old cells away, makes new ones, then maps each cell index to a day number and hides the
 * cells that fall outside the month. CalendarElement shows one day with its colour and count
 * badge. At the end the whole grid is scaled down if the month needs a sixth row.
 */
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/UI/Calendar.h"
#include <string>
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/DayOfWeekExtensionMethods.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/Data/YearMonthData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkPlayCountCalendar {

PLATFORM_REGISTER_COMPONENT(CalendarElement, CalendarElement);
PLATFORM_REGISTER_COMPONENT(Calendar, WorkPlayCountCalendarCalendar);

namespace {
// Six weeks of seven days, the most a month can touch: at worst 6 blanks and 31 days take 37
// cells.
constexpr int kCells = 42;
}  // namespace

void CalendarElement::Setup(int day, Platform::Color color, int count) {
    if (auto* text = m_dayText.Get()) {
        text->SetText(std::to_string(day));
        text->SetColor(color);
    }
    // A day without plays hides the badge and also clears its text, so no count from an earlier
    // call is left behind.
    if (auto* badge = m_countBase.Get()) badge->SetActive(count > 0);
    if (auto* text = m_countText.Get()) text->SetText(count > 0 ? std::to_string(count) : std::string());
}

// Switches m_base, the same node IsShown reads, and not the visibility of the badge, which Setup
// decides.
void CalendarElement::SetActive(bool isActive) {
    if (auto* base = m_base.Get()) base->SetActive(isActive);
}

bool CalendarElement::IsShown() const {
    auto* base = m_base.Get();
    return base && base->ActiveSelf();
}

std::string CalendarElement::DayText() const {
    auto* text = m_dayText.Get();
    return text ? text->text() : std::string();
}

std::string CalendarElement::CountText() const {
    auto* badge = m_countBase.Get();
    auto* text = m_countText.Get();
    return badge && badge->ActiveSelf() && text ? text->text() : std::string();
}

float Calendar::Scale() const {
    auto* base = m_scaleBase.Get();
    // Setup gives x and y the same scale, so x stands for both; without a base node the grid
    // counts as unscaled.
    return base ? base->LocalScale().x : 1.0f;
}

void Calendar::Setup(const YearMonthData& yearMonth, const std::vector<WorkPlayCountData>& workPlayCountDatas) {
    for (const auto& element : m_elements)
        if (auto* e = element.Get()) Platform::Destroy(e->GetNode());
    m_elements.clear();
    CalendarElement* source = m_elementSource.Get();
    if (!source) return;
    for (int k = 0; k < kCells; ++k) {
        CalendarElement* copy = Platform::Instantiate(source, m_parent.Get());
        copy->GetNode()->SetActive(true);
        m_elements.emplace_back(copy);
    }
    const CalendarMonth month = CalendarMonth::Of(yearMonth.Year, yearMonth.Month);
    const int blanks = DayOfWeekExtensionMethods::GetStartDay(month.FirstDayOfWeek);
    for (int k = 0; k < kCells; ++k) {
        // In a month that starts on a Wednesday blanks is 3: cell 0 gives day -2 and is hidden,
        // cell 3 gives day 1, and cell 33 gives day 31.
        const int day = k - blanks + 1;
        CalendarElement* element = m_elements[static_cast<size_t>(k)].Get();
        element->SetActive(day >= 1 && day <= month.Days);
        // Setup is skipped for hidden cells, as there is no valid day to colour or count.
        if (day < 1 || day > month.Days) continue;
        element->Setup(day, DayOfWeekExtensionMethods::GetColor(month.DayOfWeek(day)), CountOf(workPlayCountDatas, month.Year, month.Month, day));
    }
    // The scale is written for shorter months too, which undoes the shrinking left by a six-row
    // month shown before.
    const float scale = month.NeedsSixRows() ? m_scale : 1.0f;
    if (auto* base = m_scaleBase.Get()) base->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace MyProject::WorkPlayCountCalendar
