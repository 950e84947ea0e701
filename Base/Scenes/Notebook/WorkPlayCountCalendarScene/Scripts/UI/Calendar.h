#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {
class WorkPlayCountData;
struct YearMonthData;
}

namespace MyProject::WorkPlayCountCalendar {

// One day of the month calendar: its number and, on a day with plays, the count badge.
class CalendarElement final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int day, Platform::Color color, int count);
    void SetActive(bool isActive);
    bool IsShown() const;
    std::string DayText() const;
    // The badge's count; empty when no badge shows.
    std::string CountText() const;

private:
    Platform::Ref<Platform::Node> m_base;
    Platform::Ref<Platform::Text> m_dayText;
    Platform::Ref<Platform::Node> m_countBase;
    Platform::Ref<Platform::Text> m_countText;

public:
    PLATFORM_FIELDS(CalendarElement, m_base, m_dayText, m_countBase, m_countText)
};

// The month as 6 weeks of 7 days, Sunday first; a six-week month is shrunk to fit.
class Calendar final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const YearMonthData& yearMonth, const std::vector<WorkPlayCountData>& workPlayCountDatas);
    const std::vector<Platform::Ref<CalendarElement>>& Elements() const { return m_elements; }
    float Scale() const;

private:
    Platform::Ref<CalendarElement> m_elementSource;
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<Platform::Node> m_scaleBase;
    float m_scale = 0.85f;
    std::vector<Platform::Ref<CalendarElement>> m_elements;

public:
    PLATFORM_FIELDS(Calendar, m_elementSource, m_parent, m_scaleBase, m_scale)
};

}  // namespace MyProject::WorkPlayCountCalendar
