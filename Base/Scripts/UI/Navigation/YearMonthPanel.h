#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// The play calendar's year and month, the month in its own colour.
class YearMonthPanel final : public Sorvel::CacheableBehaviour {
public:
    // Any record with Year and Month.
    template <class T>
    void Setup(const T& yearMonth) { Setup(yearMonth.Year(), yearMonth.Month()); }
    // ArgumentOutOfRangeException naming "month" outside 1..12, after the year is written.
    void Setup(int year, int month);
    static Platform::Color MonthColor(int month);

private:
    Platform::Ref<Platform::Text> m_yearText;
    Platform::Ref<Platform::Text> m_monthText;

public:
    PLATFORM_FIELDS(YearMonthPanel, m_yearText, m_monthText)
};

}  // namespace MyProject
