/*
 * Works out the shape of one month and looks up play counts in it, for both the calendar grid and
 * the bar chart. CalendarMonth::Of fills in the length and the first weekday, from which DayOfWeek
 * derives the weekday of a given day. The lookups scan the counts linearly and need no sorted
 * input.
 */
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/DayOfWeekExtensionMethods.h"
#include <chrono>
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"

namespace MyProject::WorkPlayCountCalendar {

namespace DayOfWeekExtensionMethods {

int GetStartDay(int dayOfWeek) { return dayOfWeek >= 0 && dayOfWeek <= 6 ? dayOfWeek : 0; }

Platform::Color GetColor(int dayOfWeek) {
    switch (dayOfWeek) {
        case 0: return Sorvel::ColorUtils::FromRGB("#F75E50");
        case 6: return Sorvel::ColorUtils::FromRGB("#2193A6");
        default: return Sorvel::ColorUtils::FromRGB("#966C57");
    }
}

}  // namespace DayOfWeekExtensionMethods

CalendarMonth CalendarMonth::Of(int year, int month) {
    using namespace std::chrono;
    // The month has to be 1 to 12; outside that range the chrono results below are unspecified.
    const year_month ym{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
    CalendarMonth out;
    out.Year = year;
    out.Month = month;
    out.Days = static_cast<int>(static_cast<unsigned>(year_month_day_last{ym / last}.day()));
    out.FirstDayOfWeek = static_cast<int>(weekday{sys_days{ym / 1}}.c_encoding());
    return out;
}

// With 31 days from a Friday, Saturdays fall on 2 to 30 and Sundays on 3 to 31, five of each: 5
// blanks and 31 days need 36 cells, one more than five rows hold. Starting on a Sunday there are
// only four Saturdays, so five rows do.
bool CalendarMonth::NeedsSixRows() const {
    int sundays = 0, saturdays = 0;
    for (int day = 1; day <= Days; ++day) {
        if (DayOfWeek(day) == 0) ++sundays;
        if (DayOfWeek(day) == 6) ++saturdays;
    }
    return sundays >= 5 && saturdays >= 5;
}

int CountOf(const std::vector<WorkPlayCountData>& counts, int year, int month, int day) {
    for (const WorkPlayCountData& count : counts)
        if (count.Year() == year && count.Month() == month && count.Day() == day) return count.Count();
    return 0;
}

const WorkPlayCountData* MaxOf(const std::vector<WorkPlayCountData>& counts, int year, int month) {
    const WorkPlayCountData* max = nullptr;
    // The strict comparison keeps the earlier entry on a tie. The result points into counts, so it
    // is valid only while that vector is unchanged.
    for (const WorkPlayCountData& count : counts)
        if (count.Year() == year && count.Month() == month && (!max || count.Count() > max->Count())) max = &count;
    return max;
}

}  // namespace MyProject::WorkPlayCountCalendar
