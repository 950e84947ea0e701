/*
 * Expands months given in any order into the unbroken run from the earliest to the latest.
 */
#include "Base/Scripts/System/Data/YearMonthData.h"

#include <algorithm>

namespace MyProject::YearMonthDataExtensionMethods {

std::vector<YearMonthData> Fill(std::span<const YearMonthData> yearMonths) {
    // On an empty range minmax_element returns the end iterator, which must not be dereferenced
    // below.
    if (yearMonths.empty()) return {};
    const auto [first, last] = std::minmax_element(yearMonths.begin(), yearMonths.end(), [](const YearMonthData& a, const YearMonthData& b) {
        return a.Year != b.Year ? a.Year < b.Year : a.Month < b.Month;
    });
    std::vector<YearMonthData> months;
    for (int year = first->Year; year <= last->Year; ++year) {
        // Only the first and last years are cut short: 2023/11 to 2024/2 gives 11 and 12, then 1
        // and 2.
        const int from = year == first->Year ? first->Month : 1;
        const int to = year == last->Year ? last->Month : 12;
        for (int month = from; month <= to; ++month) months.emplace_back(year, month);
    }
    return months;
}

}  // namespace MyProject::YearMonthDataExtensionMethods
