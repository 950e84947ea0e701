/*
 * Turns a day key into year, month and day, keeps the play count beside them, and compares that
 * count with the player's limit. The date fields are written only after every check has passed, so
 * a rejected key leaves the default date whole, while the count is kept either way.
 */
#include "Base/Scripts/System/Data/WorkPlayCountData.h"

#include <cctype>
#include <chrono>

#include "Base/Scripts/System/Data/PlayerData.h"

namespace MyProject {

namespace {
// The caller must make sure the text reaches from + count. The cast is needed because isdigit is
// undefined for negative char values.
bool Digits(const std::string& text, size_t from, size_t count, int& value) {
    value = 0;
    for (size_t k = from; k < from + count; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
        value = value * 10 + (text[k] - '0');
    }
    return true;
}
}  // namespace

WorkPlayCountData::WorkPlayCountData(const std::string& date, int count) : m_count(count) {
    int year = 0, month = 0, day = 0;
    // Exactly "yyyy-MM-dd", nothing around it.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return;
    if (!Digits(date, 0, 4, year) || !Digits(date, 5, 2, month) || !Digits(date, 8, 2, day)) return;
    // The chrono calendar accepts year 0, so ok() alone would let "0000-01-01" through.
    if (year < 1) return;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    // Drops days the calendar does not have: "2023-02-29" fails, "2024-02-29" passes.
    if (!ymd.ok()) return;
    m_year = year;
    m_month = month;
    m_day = day;
}

bool WorkPlayCountData::IsPlayCountLimit(const PlayerData& playerData) const {
    const int limit = playerData.PlayCountLimit();
    // With a limit of 3, a count of 2 is still below it, and 3 or more has reached it.
    return limit != 0 && m_count >= limit;
}

std::string WorkPlayCountData::ToString() const {
    return std::to_string(m_year) + "/" + std::to_string(m_month) + "/" + std::to_string(m_day) + ": " + std::to_string(m_count);
}

}  // namespace MyProject
