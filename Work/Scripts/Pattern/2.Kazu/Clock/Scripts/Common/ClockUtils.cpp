/*
 * Checks clock task rows and draws the times that the screens show. The Validate overloads make
 * sure a row has enough distinct values, and the drawing methods rely on this without checking
 * again, so a row should pass Validate for its screen first. Whole and half hours come from
 * HourTime as shared table rows, and minute times from MinuteTime as new objects. Choices are told
 * apart by pointer, so distinct hours and minutes matter as much as their number.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

#include <algorithm>
#include <set>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

namespace {
namespace Random = Sorvel::EnumerableExtensionMethods;

// Works on a shuffled copy. The count is capped at the list's size because a larger resize would
// add zeros as if they were picked values.
std::vector<int> FirstShuffled(const std::vector<int>& values, std::size_t count) {
    std::vector<int> picked = Random::ShuffleSafe(values);
    picked.resize(std::min(count, picked.size()));
    return picked;
}

// Sorting must come after the cut, or the smallest values would always win. From 2, 5, 7, 9
// shuffled to 9, 2, 7, 5, a count of 3 gives 2, 7, 9.
std::vector<int> FirstSorted(const std::vector<int>& values, std::size_t count) {
    std::vector<int> picked = FirstShuffled(values, count);
    std::sort(picked.begin(), picked.end());
    return picked;
}

std::vector<int> Without(const std::vector<int>& values, int without) {
    std::vector<int> others;
    for (int value : values)
        if (value != without) others.push_back(value);
    return others;
}

// One of three needs a single value from the row's list, as its wrong times are drawn from
// elsewhere.
int MinimumTimes(ClockTaskScreen screen) { return screen == ClockTaskScreen::OneOfThree ? 1 : 2; }


// The whole table is checked, so one bad row stops the setup even when another task is asked.
template <class Row>
const Row& FindChecked(std::shared_ptr<const MasterTableObject<Row>>& table, const std::string& path, ClockTaskScreen screen,
                       const WorkMixPatternSetupData& setupData) {
    const auto validate = [screen](const MasterTableObject<Row>& loaded, const std::string& name) {
        for (const Row& row : loaded.All()) ClockUtils::Validate(row, screen, name);
    };
    return KanaTaskTable::FindTaskRow(table, path, validate, setupData);
}

}  // namespace

// Tests the count, then repeats, then each value, and reports the first failure. A minCount of 0
// lets an empty list pass; step must not be 0, as it divides.
void ClockUtils::CheckValues(const std::vector<int>& values, int minCount, int low, int high, int step, const std::string& what, const std::string& where) {
    if (static_cast<int>(values.size()) < minCount)
        throw Platform::InvalidOperationException(where + "needs at least " + std::to_string(minCount) + " " + what);
    if (std::set<int>(values.begin(), values.end()).size() != values.size())
        throw Platform::InvalidOperationException(where + "repeats one of its " + what);
    for (int value : values)
        if (value < low || value > high || value % step != 0)
            throw Platform::InvalidOperationException(where + "has " + std::to_string(value) + " among its " + what);
}

std::string ClockUtils::TaskPlace(const std::string& tableName, int taskId) { return tableName + " task " + std::to_string(taskId) + ": "; }

std::vector<int> ClockUtils::HourNumbers() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

std::vector<int> ClockUtils::MinuteNumbers() { return {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}; }

std::vector<glm::vec2> ClockUtils::GetPositions(int taskId, int count) {
    if (count == 2) return {{-3.875f, 0.0f}, {3.875f, 0.0f}};
    if (count != 3) throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'count')\nActual value was " + std::to_string(count) + ".");
    // C++ keeps the dividend's sign, so a task id below 1 gives a negative remainder.
    const int remainder = (taskId - 1) % 2;
    if (remainder < 0) throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
    // Task 3 gives heights -1, 1, -1 and task 4 gives 1, -1, 1. With two clocks the task id plays
    // no part.
    const float middle = remainder == 0 ? 1.0f : -1.0f;
    return {{-5.25f, -middle}, {0.0f, middle}, {5.25f, -middle}};
}

std::vector<std::string> ClockUtils::VoiceFileNames(const std::vector<ClockTime>& times) {
    std::vector<std::string> names;
    for (const ClockTime& time : times)
        for (const std::string& name : time->VoiceFileNames()) names.push_back(name);
    return names;
}

Platform::Task<> ClockUtils::LoadVoiceAsync(const Platform::Component* component, const ClockMaster& time) {
    co_await VoicePlayer::LoadAsync(component, time.VoiceFileNames());
}

// Gathers the names of all the times first, so that one load call covers them.
Platform::Task<> ClockUtils::LoadVoiceAsync(const Platform::Component* component, const std::vector<ClockTime>& times) {
    co_await VoicePlayer::LoadAsync(component, VoiceFileNames(times));
}

ClockTime ClockUtils::HourTime(int hour, bool isHalfHour) {
    const ClockMaster* row = ClockMasterTable::FindByHour(hour, isHalfHour);
    if (!row) throw Platform::ArgumentOutOfRangeException("no clock time for hour " + std::to_string(hour));
    // The table rows live for the whole run: share them without owning.
    return ClockTime(ClockTime(), row);
}

// Each call makes a new object and draws its own hour, so two calls with equal values still give
// different pointers.
ClockTime ClockUtils::MinuteTime(const std::vector<int>& hours, int minute) {
    return std::make_shared<const ClockMaster>(ClockMaster::CreateByMinute(Random::ElementAtRandom(hours), minute));
}

std::vector<ClockTime> ClockUtils::TapToCheckTimes(const WorkClockHour1Master& row) {
    std::vector<ClockTime> times;
    for (int hour : FirstSorted(row.Hours(), 3)) times.push_back(HourTime(hour, row.IsHalfHour()));
    return times;
}

// Only the minutes are sorted. The hours are drawn separately, so 7:10 may stand before 3:40.
std::vector<ClockTime> ClockUtils::TapToCheckTimes(const WorkClockMinute1Master& row) {
    std::vector<ClockTime> times;
    for (int minute : FirstSorted(row.Minutes(), 2)) times.push_back(MinuteTime(row.Hours(), minute));
    return times;
}

ClockChoices ClockUtils::OneOfThreeTimes(const WorkClockHour1Master& row) {
    const int right = UsedValuesStatic::Get(row.Hours());
    ClockChoices choices;
    choices.Correct = HourTime(right, row.IsHalfHour());
    choices.Times.push_back(choices.Correct);
    // The wrong hours come from the whole dial, not from the row, so a row with a single hour is
    // enough. Without the right one removed, HourTime could return the right pointer a second
    // time.
    for (int hour : FirstShuffled(Without(HourNumbers(), right), 2)) choices.Times.push_back(HourTime(hour, row.IsHalfHour()));
    Random::Shuffle(choices.Times);
    return choices;
}

ClockChoices ClockUtils::OneOfThreeTimes(const WorkClockMinute1Master& row) {
    const int right = UsedValuesStatic::Get(row.Minutes());
    ClockChoices choices;
    choices.Correct = MinuteTime(row.Hours(), right);
    choices.Times.push_back(choices.Correct);
    // The row's wrong minutes may include the right one, so it is taken out first; Validate makes
    // sure two remain. As the minutes all differ, no two clocks show the same time, whatever hours
    // are drawn.
    for (int minute : FirstShuffled(Without(row.IncorrectMinutes(), right), 2)) choices.Times.push_back(MinuteTime(row.Hours(), minute));
    Random::Shuffle(choices.Times);
    return choices;
}

// Left unsorted, so the same two hours can come in either order.
std::vector<ClockTime> ClockUtils::TwoToMatchTimes(const WorkClockHour1Master& row) {
    std::vector<ClockTime> times;
    for (int hour : FirstShuffled(row.Hours(), 2)) times.push_back(HourTime(hour, row.IsHalfHour()));
    return times;
}

std::vector<ClockTime> ClockUtils::TwoToMatchTimes(const WorkClockMinute1Master& row) {
    std::vector<ClockTime> times;
    for (int minute : FirstShuffled(row.Minutes(), 2)) times.push_back(MinuteTime(row.Hours(), minute));
    return times;
}

void ClockUtils::Validate(const WorkClockHour1Master& row, ClockTaskScreen screen, const std::string& tableName) {
    ClockUtils::CheckValues(row.Hours(), MinimumTimes(screen), 1, 12, 1, "hours", ClockUtils::TaskPlace(tableName, row.TaskId()));
}

void ClockUtils::Validate(const WorkClockMinute1Master& row, ClockTaskScreen screen, const std::string& tableName) {
    const std::string where = ClockUtils::TaskPlace(tableName, row.TaskId());
    // One hour is enough even for several clocks, because their minutes differ.
    ClockUtils::CheckValues(row.Hours(), 1, 1, 12, 1, "hours", where);
    ClockUtils::CheckValues(row.Minutes(), MinimumTimes(screen), 0, 55, 5, "minutes", where);
    // The other screens never read the wrong minutes, so whatever the list holds is accepted for
    // them.
    if (screen != ClockTaskScreen::OneOfThree) return;
    // Allows an empty list here because the loop below reports the shortage together with the
    // right minute it affects.
    ClockUtils::CheckValues(row.IncorrectMinutes(), 0, 0, 55, 5, "wrong minutes", where);
    for (int right : row.Minutes()) {
        // The list is counted without the right minute: wrong minutes 5 and 10 are enough for a
        // right 20, but leave only one for a right 10.
        if (Without(row.IncorrectMinutes(), right).size() < 2) throw Platform::InvalidOperationException(where + "has fewer than two wrong minutes besides " + std::to_string(right));
    }
}

// The two overloads choose the row type for FindChecked, which stays private to this file.
const WorkClockHour1Master& ClockUtils::FindTaskRow(std::shared_ptr<const MasterTableObject<WorkClockHour1Master>>& table,
                                                   const std::string& path, ClockTaskScreen screen, const WorkMixPatternSetupData& setupData) {
    return FindChecked(table, path, screen, setupData);
}

const WorkClockMinute1Master& ClockUtils::FindTaskRow(std::shared_ptr<const MasterTableObject<WorkClockMinute1Master>>& table,
                                                     const std::string& path, ClockTaskScreen screen, const WorkMixPatternSetupData& setupData) {
    return FindChecked(table, path, screen, setupData);
}

}  // namespace MyProject
