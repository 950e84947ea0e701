/*
 * Builds times on the 12-hour dial together with their reading and voice file names. Two factory
 * methods work out the minute, text and voices and then pass through the one constructor. The
 * table calls the hour factory for its 24 rows, and its finders hand out pointers into those rows
 * instead of copies. An object puts its list of voices together only when it is asked for.
 */
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include <cstdio>
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringFullWidthHalfWidthExtensionMethods.h"

namespace MyProject {

namespace {
std::string ClockVoice(int number) {
    char buffer[32];
    // %03d pads to three digits, so 7 gives "clock/007_clock.ogg". Even an eleven-character int
    // fits: 6 + 11 + 10 characters and the terminator make 28 of the 32 bytes.
    std::snprintf(buffer, sizeof buffer, "clock/%03d_clock.ogg", number);
    return buffer;
}
}  // namespace

ClockMaster::ClockMaster(int hour, int minute, bool isHalfHour, bool isOnlyHour, std::string text, std::string hourVoiceFileName,
                         std::string minuteVoiceFileName)
    : m_hour(hour),
      m_minute(minute),
      m_isHalfHour(isHalfHour),
      m_isOnlyHour(isOnlyHour),
      m_text(std::move(text)),
      m_hourVoiceFileName(std::move(hourVoiceFileName)),
      m_minuteVoiceFileName(std::move(minuteVoiceFileName)) {}

ClockMaster ClockMaster::CreateByHour(int hour, std::string text, bool isHalfHour) {
    return ClockMaster(hour, isHalfHour ? 30 : 0, isHalfHour, true, std::move(text), GetVoiceFileNameByHour(hour, isHalfHour), "");
}

ClockMaster ClockMaster::CreateByMinute(int hour, int minute) {
    std::string text = std::to_string(hour) + "じ";
    // Multiples of ten are read "ぷん" and the rest "ふん": 10 gives "10ぷん", 25 gives "25ふん". Minute 0
    // adds nothing, leaving "3じ".
    if (minute != 0) text += std::to_string(minute) + (minute % 10 == 0 ? "ぷん" : "ふん");
    // Half past is not special here: 3:30 takes the whole-hour voice 002 and the minute voice 029,
    // where CreateByHour would name the single voice 014.
    return ClockMaster(hour, minute, false, false, std::move(text), GetVoiceFileNameByHour(hour, false), GetVoiceFileNameByMinute(minute));
}

// Whole hours 1 to 12 take numbers 0 to 11 and half hours 12 to 23.
std::string ClockMaster::GetVoiceFileNameByHour(int hour, bool isHalfHour) { return ClockVoice(isHalfHour ? hour + 11 : hour - 1); }

std::string ClockMaster::GetVoiceFileNameByMinute(int minute) {
    // Voices exist for 5 to 55 in fives; any other minute would be spoken as a neighbour's.
    if (minute < 5 || minute > 55 || minute % 5 != 0) return "";
    // Follows on from the half hours: 5 gives 24 and 55 gives 34.
    return ClockVoice(minute / 5 + 23);
}

std::string ClockMaster::FullWidthText() const { return StringFullWidthHalfWidthExtensionMethods::HalfWidthNumberToFullWidth(m_text); }

const std::vector<std::string>& ClockMaster::VoiceFileNames() const {
    if (!m_voiceFileNames) {
        std::vector<std::string> names;
        // The hour goes in before the minute, so the list keeps the order in which the time is
        // read.
        if (MasterText::IsNotBlank(m_hourVoiceFileName)) names.push_back(m_hourVoiceFileName);
        if (MasterText::IsNotBlank(m_minuteVoiceFileName)) names.push_back(m_minuteVoiceFileName);
        m_voiceFileNames = std::move(names);
    }
    return *m_voiceFileNames;
}

const std::vector<ClockMaster>& ClockMasterTable::All() {
    // A function-local static is initialised once and never changed afterwards, so the pointers
    // from FindByHour stay valid until the program ends.
    static const std::vector<ClockMaster> all = [] {
        std::vector<ClockMaster> rows;
        rows.reserve(24);
        for (int hour = 1; hour <= 12; ++hour) rows.push_back(ClockMaster::CreateByHour(hour, std::to_string(hour) + "じ", false));
        for (int hour = 1; hour <= 12; ++hour) rows.push_back(ClockMaster::CreateByHour(hour, std::to_string(hour) + "じ  はん", true));
        return rows;
    }();
    return all;
}

const ClockMaster* ClockMasterTable::FindByHour(int hour, bool isHalfHour) {
    for (const ClockMaster& row : All())
        if (row.Hour() == hour && row.IsHalfHour() == isHalfHour) return &row;
    return nullptr;
}

std::vector<const ClockMaster*> ClockMasterTable::FindAllByHour(std::span<const int> hours, bool isHalfHour) {
    std::vector<const ClockMaster*> out;
    out.reserve(hours.size());
    // One entry per asked hour, in the same order and with repeats kept; an hour outside 1 to 12
    // leaves a nullptr in its place.
    for (int hour : hours) out.push_back(FindByHour(hour, isHalfHour));
    return out;
}

}  // namespace MyProject
