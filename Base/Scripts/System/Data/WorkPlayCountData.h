#pragma once
#include <string>

namespace MyProject {

class PlayerData;

// How many works a child played on one calendar day.
class WorkPlayCountData final {
public:
    // The day from a "yyyy-MM-dd" key; a key that is not such a date gives year 1, month 1, day 1.
    WorkPlayCountData(const std::string& date, int count);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    int Count() const { return m_count; }

    // The child's daily limit is set (not 0) and reached.
    bool IsPlayCountLimit(const PlayerData& playerData) const;
    // "2024/5/3: 4".
    std::string ToString() const;

private:
    int m_year = 1;
    int m_month = 1;
    int m_day = 1;
    int m_count = 0;
};

}  // namespace MyProject
