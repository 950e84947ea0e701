/*
 * Turns a listening row into a shuffled set of times plus the index of the right one. Draw reads
 * the row's pick, which decides both the record type and the picking method, and FindRow looks the
 * record up with the matching Validate as its check. Each picking method draws the right value,
 * takes it out of the pool of others, builds one time fewer than ChoiceCount and leaves it to
 * Shuffled to add the right one. The picking methods check nothing themselves, so they depend on
 * the rules Validate sets.
 */
#include "Work/Scripts/Pattern/2.Kazu/ClockListen/Scripts/ClockListenRows.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockListenTaskMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockRowTable.h"

namespace MyProject {

namespace {

namespace Random = Sorvel::EnumerableExtensionMethods;



// Drops every entry equal to the given value and keeps the order of the rest: {1, 2, 3} without 2
// gives {1, 3}. A value that is not in the list leaves the copy whole.
std::vector<int> Without(const std::vector<int>& values, int without) {
    std::vector<int> others;
    for (int value : values)
        if (value != without) others.push_back(value);
    return others;
}

// Each right value must leave enough others that no two clocks show one time.
void CheckOthers(const std::vector<int>& rights, const std::vector<int>& others, int needed, const std::string& what, const std::string& where) {
    // Counted anew for each right value, because that value may also stand among the others. With
    // two needed and others {3, 6, 9}, right 3 leaves {6, 9} and passes; with others {3, 6} it
    // leaves only {6} and throws.
    for (int right : rights)
        if (static_cast<int>(Without(others, right).size()) < needed)
            throw Platform::InvalidOperationException(where + "has fewer than " + std::to_string(needed) + " " + what + " besides " + std::to_string(right));
}

// One is allowed: such a row shows the right clock alone.
void CheckChoiceCount(int count, const std::string& where) {
    if (count < 1 || count > 4) throw Platform::InvalidOperationException(where + "choice count " + std::to_string(count) + " is not 1 to 4");
}

ClockListenTimes Shuffled(std::vector<ClockTime> others, ClockTime right) {
    others.push_back(right);
    Random::Shuffle(others);
    ClockListenTimes picked;
    // Finds the right time by its pointer, so the order the shuffle produced does not matter:
    // others A and B with right R, shuffled to B, R, A, give index 1. This has to happen before
    // the list is moved out.
    picked.RightIndex = static_cast<int>(std::find(others.begin(), others.end(), right) - others.begin());
    picked.Times = std::move(others);
    return picked;
}

// Makes a new record on each call, so two calls with the same hour and minute give pointers that
// differ.
ClockTime MinuteTime(int hour, int minute) { return std::make_shared<const ClockMaster>(ClockMaster::CreateByMinute(hour, minute)); }

template <class Row>
const Row& FindRow(const WorkMixPatternSetupData& setupData) {
    return ClockRowTable::TaskRow<Row>(setupData, [](const Row& row, const std::string& path) { ClockListenRows::Validate(row, path); });
}

}  // namespace

void ClockListenRows::Validate(const WorkClockListen1Master& row, const std::string& tableName) {
    const std::string where = ClockUtils::TaskPlace(tableName, row.TaskId());
    CheckChoiceCount(row.ChoiceCount(), where);
    ClockUtils::CheckValues(row.CorrectHours(), 1, 1, 12, 1, "right hours", where);
    // A single clock has no wrong neighbours, so its other hours may be left empty and go
    // unchecked.
    if (row.ChoiceCount() == 1) return;
    ClockUtils::CheckValues(row.IncorrectHours(), 1, 1, 12, 1, "other hours", where);
    CheckOthers(row.CorrectHours(), row.IncorrectHours(), row.ChoiceCount() - 1, "other hours", where);
}

void ClockListenRows::Validate(const WorkClockListen2Master& row, const std::string& tableName) {
    const std::string where = ClockUtils::TaskPlace(tableName, row.TaskId());
    CheckChoiceCount(row.ChoiceCount(), where);
    ClockUtils::CheckValues(row.Hours(), 1, 1, 12, 1, "hours", where);
    ClockUtils::CheckValues(row.CorrectMinutes(), 1, 5, 55, 5, "right minutes", where);
    if (row.ChoiceCount() == 1) return;
    ClockUtils::CheckValues(row.IncorrectMinutes(), 1, 5, 55, 5, "other minutes", where);
    CheckOthers(row.CorrectMinutes(), row.IncorrectMinutes(), row.ChoiceCount() - 1, "other minutes", where);
    // The digital work also moves the hour of some clocks: it needs other hours as well.
    if (row.Hours().size() < static_cast<size_t>(row.ChoiceCount()))
        throw Platform::InvalidOperationException(where + "has fewer hours than clocks");
}

ClockListenTimes ClockListenPicks::Analog1(const WorkClockListen1Master& row) {
    const int hour = UsedValuesStatic::Get(row.CorrectHours());
    const std::vector<int> others = Without(row.IncorrectHours(), hour);
    std::vector<ClockTime> times;
    // Starts at 1 because the right clock takes one of the places; a choice count of 1 builds no
    // wrong times.
    for (int i = 1; i < row.ChoiceCount(); ++i) times.push_back(ClockUtils::HourTime(UsedValuesStatic2::Get(others), row.IsHalfHour()));
    return Shuffled(std::move(times), ClockUtils::HourTime(hour, row.IsHalfHour()));
}

ClockListenTimes ClockListenPicks::Digital1(const WorkClockListen1Master& row) {
    const int hour = UsedValuesStatic::Get(row.CorrectHours());
    const std::vector<int> others = Without(row.IncorrectHours(), hour);
    std::vector<ClockTime> times;
    for (int i = 1; i < row.ChoiceCount(); ++i) {
        // Limited to two clocks, where the loop runs once, so the whole hour cannot turn up twice.
        // For a right time of 3:30 the other clock shows either 3:00 or the half past of another
        // hour.
        if (row.IsHalfHour() && row.ChoiceCount() <= 2 && !Sorvel::RandomUtils::FalseOrTrue()) times.push_back(ClockUtils::HourTime(hour, false));
        else times.push_back(ClockUtils::HourTime(UsedValuesStatic2::Get(others), row.IsHalfHour()));
    }
    return Shuffled(std::move(times), ClockUtils::HourTime(hour, row.IsHalfHour()));
}

ClockListenTimes ClockListenPicks::Analog2(const WorkClockListen2Master& row) {
    const int hour = Random::ElementAtRandom(row.Hours());
    const int minute = UsedValuesStatic::Get(row.CorrectMinutes());
    // With hour 4, right minute 20 and other minutes {20, 35, 50}, the pool becomes {35, 50}, so
    // three clocks can show 4:20, 4:35 and 4:50.
    const std::vector<int> others = Without(row.IncorrectMinutes(), minute);
    std::vector<ClockTime> times;
    for (int i = 1; i < row.ChoiceCount(); ++i) times.push_back(MinuteTime(hour, UsedValuesStatic2::Get(others)));
    return Shuffled(std::move(times), MinuteTime(hour, minute));
}

ClockListenTimes ClockListenPicks::Digital2(const WorkClockListen2Master& row) {
    const int hour = Random::ElementAtRandom(row.Hours());
    const std::vector<int> otherHours = Without(row.Hours(), hour);
    const int minute = UsedValuesStatic::Get(row.CorrectMinutes());
    const std::vector<int> otherMinutes = Without(row.IncorrectMinutes(), minute);
    std::vector<ClockTime> times;
    for (int i = 1; i < row.ChoiceCount(); ++i) {
        // Each wrong clock changes exactly one part of the right time: beside 4:20 it may be 4:35
        // or 7:20. A clock with a changed minute keeps the right hour and one with a changed hour
        // does not, so the two sorts cannot coincide.
        if (Sorvel::RandomUtils::FalseOrTrue()) times.push_back(MinuteTime(hour, UsedValuesStatic2::Get(otherMinutes)));
        else times.push_back(MinuteTime(UsedValuesStatic2::Get(otherHours), minute));
    }
    return Shuffled(std::move(times), MinuteTime(hour, minute));
}

ClockListenTimes ClockListenRows::Draw(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const std::string& pick = row.String("pick");
    // The first two picks read WorkClockListen1Master and the last two WorkClockListen2Master, so
    // a row's pick has to suit the table its task is in.
    if (pick == "hours") return ClockListenPicks::Analog1(FindRow<WorkClockListen1Master>(setupData));
    if (pick == "hours_or_whole_beside_half") return ClockListenPicks::Digital1(FindRow<WorkClockListen1Master>(setupData));
    if (pick == "minutes_at_one_hour") return ClockListenPicks::Analog2(FindRow<WorkClockListen2Master>(setupData));
    if (pick == "minutes_or_hours") return ClockListenPicks::Digital2(FindRow<WorkClockListen2Master>(setupData));
    // Reached for any other spelling as well, since the names are compared exactly; the message
    // carries the row's id and the pick.
    throw Platform::InvalidOperationException("listening work " + row.Id() + ": unknown pick " + pick);
}

}  // namespace MyProject
