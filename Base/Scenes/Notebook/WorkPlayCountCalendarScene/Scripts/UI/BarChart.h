#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject {
class WorkPlayCountData;
struct YearMonthData;
}

namespace MyProject::WorkPlayCountCalendar {

// One day's bar: the day under odd days, the count only over the month's highest bar.
class BarChartElement final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int day, int count, int maxCount, bool isMax);
    float BarHeight() const;
    float FullHeight() const { return m_height; }
    bool IsDayShown() const;
    // The count label; empty when it is hidden.
    std::string CountText() const;

private:
    Platform::Ref<Platform::Text> m_dayText;
    Platform::Ref<Platform::UI::Image> m_barChartImage;
    Platform::Ref<Platform::Text> m_countText;
    float m_height = 400.0f;

public:
    PLATFORM_FIELDS(BarChartElement, m_dayText, m_barChartImage, m_countText, m_height)
};

// One bar per day of the month.
class BarChart final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const YearMonthData& yearMonth, const std::vector<WorkPlayCountData>& workPlayCountDatas);
    const std::vector<Platform::Ref<BarChartElement>>& Elements() const { return m_barChartElements; }

private:
    Platform::Ref<BarChartElement> m_barChartElementSource;
    Platform::Ref<Platform::Node> m_barChartParent;
    std::vector<Platform::Ref<BarChartElement>> m_barChartElements;

public:
    PLATFORM_FIELDS(BarChart, m_barChartElementSource, m_barChartParent)
};

}  // namespace MyProject::WorkPlayCountCalendar
