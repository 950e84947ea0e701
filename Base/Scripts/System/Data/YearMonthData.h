#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace MyProject {

// One month of the play calendar.
struct YearMonthData {
    int Year = 0;
    int Month = 0;

    YearMonthData() = default;
    YearMonthData(int year, int month) : Year(year), Month(month) {}

    bool Equals(const YearMonthData& other) const { return Year == other.Year && Month == other.Month; }
    std::size_t GetHashCode() const { return std::hash<int>{}(Year) * 31u + std::hash<int>{}(Month); }
    friend bool operator==(const YearMonthData& a, const YearMonthData& b) { return a.Equals(b); }
};

namespace YearMonthDataExtensionMethods {

// Every month from the earliest to the latest given one, in order, gaps filled and duplicates once;
// nothing for an empty list.
std::vector<YearMonthData> Fill(std::span<const YearMonthData> yearMonths);

}  // namespace YearMonthDataExtensionMethods

}  // namespace MyProject

template <>
struct std::hash<MyProject::YearMonthData> {
    std::size_t operator()(const MyProject::YearMonthData& value) const noexcept { return value.GetHashCode(); }
};
