/*
 * Builds the problem of a clock maze from a task row and a stored grid. A Create overload draws
 * the asked hour or minute, collects the wrong values that may stand beside it, lets the grid
 * spread these numbers over its cells and turns them into clock times, one per cell. The asked
 * value is drawn first because the wrong values depend on it. The Validate overloads are a
 * separate step for the caller to run beforehand: Create draws from the row's lists without
 * checking them.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockMaze/ClockMaze.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <span>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockMazeMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::ClockMaze {

namespace {

ClockTime Minute(int hour, int minute) { return std::make_shared<const ClockMaster>(ClockMaster::CreateByMinute(hour, minute)); }

// The twelve five-minute steps of the dial: 0, 5, 10 and so on up to 55.
std::vector<int> AllMinutes() {
    std::vector<int> minutes;
    for (int m = 0; m < 60; m += 5) minutes.push_back(m);
    return minutes;
}

// Takes the list by value, so the caller's own list stays as it was. A value that is not in the
// list leaves the copy unchanged.
std::vector<int> Without(std::vector<int> values, int value) {
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
    return values;
}

// value - step and value + step, as far as they lie within low to high.
std::vector<int> NextTo(int value, int step, int low, int high) {
    // There is no wrap around the dial: hour 12 within 1 to 12 gives 11 alone, and minute 0 within
    // 0 to 55 gives 5 alone. A value on the dial thus has one or two neighbours, never none.
    std::vector<int> out;
    for (int v : {value - step, value + step})
        if (v >= low && v <= high) out.push_back(v);
    return out;
}

std::vector<int> Values(const WorkGridMaze1PatternMaster& grid, int asked, const std::vector<int>& distractors) {
    return WorkGridMaze1PatternMasterExtensionMethods::CreateDatas3(grid, asked, std::span<const int>(distractors));
}

// The title values of the mazes that ask one time.
Problem AskedTime(std::vector<ClockTime> cells, const ClockMaster& asked) {
    return {std::move(cells), "time", {{"time", asked.Text(), asked.HourVoiceFileName()}, {"minute", "", asked.MinuteVoiceFileName()}}};
}

// The half hour flag goes to all cells, so they differ in the hour alone. With 3 drawn, half hours
// on and near hours wanted, an analog maze has 3:30 on the road and 2:30 or 4:30 elsewhere.
Problem HourMaze(const WorkGridMaze1PatternMaster& grid, const std::vector<int>& hours, bool isHalfHour, std::vector<int> (*distractorsOf)(int, bool),
                 bool isIncorrectNext) {
    const int h = UsedValuesStatic::Get(hours);
    std::vector<ClockTime> cells;
    // Values returns a list of its own, so the temporary distractor list need not live on into the
    // loop.
    for (int v : Values(grid, h, distractorsOf(h, isIncorrectNext))) cells.push_back(ClockUtils::HourTime(v, isHalfHour));
    return AskedTime(std::move(cells), *ClockUtils::HourTime(h, isHalfHour));
}

std::vector<int> AnalogHourDistractors(int h, bool isIncorrectNext) {
    return isIncorrectNext ? NextTo(h, 1, 1, 12) : Without(ClockUtils::HourNumbers(), h);
}

std::vector<int> DigitalHourDistractors(int h, bool isIncorrectNext) {
    return isIncorrectNext ? DigitalIncorrectHours(h) : Without(ClockUtils::HourNumbers(), h);
}

// One hour is drawn for the whole maze, which leaves the minute as the sole difference between
// cells. The asked minute is taken out of wrongMinutes here, so callers may pass a list that
// contains it. With 4 and 20 drawn and wrong minutes 10, 20, 30, the road shows 4:20 and the other
// cells 4:10 or 4:30.
Problem MinuteMaze(const WorkGridMaze1PatternMaster& grid, const std::vector<int>& hours, const std::vector<int>& minutes,
                   const std::vector<int>& wrongMinutes) {
    const int h = UsedValuesStatic::Get(hours);
    const int m = UsedValuesStatic2::Get(minutes);
    std::vector<ClockTime> cells;
    for (int v : Values(grid, m, Without(wrongMinutes, m))) cells.push_back(Minute(h, v));
    return AskedTime(std::move(cells), *Minute(h, m));
}

std::string At(const std::string& tableName, int taskId) { return tableName + " task " + std::to_string(taskId) + ": "; }

// Throws on the first problem found, in the order empty, repeating, off the dial. Minute 7 lies
// within 0 to 55 but leaves 2 when divided by 5, so it fails; with step 1, as for hours, the range
// alone decides.
void CheckList(const std::vector<int>& values, int low, int high, int step, const char* what, const std::string& at) {
    if (values.empty()) throw Platform::InvalidOperationException(at + "no " + what);
    if (std::set<int>(values.begin(), values.end()).size() != values.size()) throw Platform::InvalidOperationException(at + "repeating " + what);
    for (int v : values)
        if (v < low || v > high || v % step != 0) throw Platform::InvalidOperationException(at + std::string(what) + " " + std::to_string(v) + " is off the dial");
}
void CheckHours(const std::vector<int>& hours, const std::string& at) { CheckList(hours, 1, 12, 1, "hours", at); }
void CheckMinutes(const std::vector<int>& minutes, const std::string& at) { CheckList(minutes, 0, 55, 5, "minutes", at); }

}  // namespace

const std::vector<int>& DigitalIncorrectHours(int hour) {
    // Hours easily taken for each other on a digital face: alike digits or shapes.
    static const std::array<std::vector<int>, 12> kHours{{{10, 11}, {3, 12}, {5, 9}, {7, 9}, {3, 6}, {5, 8}, {1, 3}, {6, 9}, {3, 8}, {1, 11}, {10, 12}, {10, 11}}};
    // Has to come before the lookup, as hour - 1 is used as an unchecked index: hour 1 reads entry
    // 0 and hour 12 entry 11.
    if (hour < 1 || hour > 12) throw Platform::ArgumentOutOfRangeException("no hour " + std::to_string(hour));
    return kHours[static_cast<size_t>(hour - 1)];
}

Problem Create(const WorkClockAnalogMaze1Master& row, const WorkGridMaze1PatternMaster& grid) {
    return HourMaze(grid, row.Hours(), row.IsHalfHour(), &AnalogHourDistractors, row.IsIncorrectNext());
}

Problem Create(const WorkClockDigitalMaze1Master& row, const WorkGridMaze1PatternMaster& grid) {
    return HourMaze(grid, row.Hours(), row.IsHalfHour(), &DigitalHourDistractors, row.IsIncorrectNext());
}

Problem Create(const WorkClockAnalogMaze2Master& row, const WorkGridMaze1PatternMaster& grid) {
    return MinuteMaze(grid, row.Hours(), row.Minutes(), AllMinutes());
}

// Digital minutes have their wrong values listed in the row, where the analog maze above uses all
// the other five-minute steps.
Problem Create(const WorkClockDigitalMaze2Master& row, const WorkGridMaze1PatternMaster& grid) {
    return MinuteMaze(grid, row.Hours(), row.Minutes(), row.IncorrectMinutes());
}

Problem Create(const WorkClockAnalogMaze3Master& row, const WorkGridMaze1PatternMaster& grid) {
    // The long hand alone is asked here, so the minute is the fixed value and the hour varies.
    // With 20 drawn, road cells may show 3:20 and 8:20, and both are right.
    const int m = UsedValuesStatic::Get(row.Minutes());
    const std::vector<int> distractors = row.IsIncorrectNext() ? NextTo(m, 5, 0, 55) : Without(AllMinutes(), m);
    std::vector<ClockTime> cells;
    // Whatever the hour: each cell draws its own.
    for (int v : Values(grid, m, distractors)) cells.push_back(Minute(UsedValuesStatic2::Get(row.Hours()), v));
    // The cells share no hour, so the title names the minute count with its unit, not a clock
    // time.
    return {std::move(cells), "long_hand",
            {{"minute", std::to_string(m) + " " + MyProjectUtils::GetMinutesUnitText(m), ClockMaster::GetVoiceFileNameByMinute(m)}}};
}

Problem Create(const WorkClockAnalogMaze4Master& row, const WorkGridMaze1PatternMaster& grid) {
    // The mirror of the long hand maze: the hour is fixed and the minutes vary, so with 4 drawn
    // both 4:10 and 4:45 may lie on the road.
    const int h = UsedValuesStatic::Get(row.Hours());
    std::vector<ClockTime> cells;
    // Whatever the minutes: each cell draws its own.
    for (int v : Values(grid, h, AnalogHourDistractors(h, row.IsIncorrectNext()))) cells.push_back(Minute(v, UsedValuesStatic2::Get(row.Minutes())));
    // The title uses the full hour, minute 0, whatever minutes the cells show.
    return {std::move(cells), "short_hand", {{"time", Minute(h, 0)->Text(), ClockMaster::GetVoiceFileNameByHour(h, false)}}};
}

void Validate(const WorkClockAnalogMaze1Master& row, const std::string& tableName) { CheckHours(row.Hours(), At(tableName, row.TaskId())); }
void Validate(const WorkClockDigitalMaze1Master& row, const std::string& tableName) { CheckHours(row.Hours(), At(tableName, row.TaskId())); }

// No check for wrong minutes is needed: taking the asked one out of the twelve steps leaves
// eleven.
void Validate(const WorkClockAnalogMaze2Master& row, const std::string& tableName) {
    CheckHours(row.Hours(), At(tableName, row.TaskId()));
    CheckMinutes(row.Minutes(), At(tableName, row.TaskId()));
}

void Validate(const WorkClockAnalogMaze3Master& row, const std::string& tableName) {
    CheckHours(row.Hours(), At(tableName, row.TaskId()));
    CheckMinutes(row.Minutes(), At(tableName, row.TaskId()));
}

void Validate(const WorkClockAnalogMaze4Master& row, const std::string& tableName) {
    CheckHours(row.Hours(), At(tableName, row.TaskId()));
    CheckMinutes(row.Minutes(), At(tableName, row.TaskId()));
}

void Validate(const WorkClockDigitalMaze2Master& row, const std::string& tableName) {
    const std::string at = At(tableName, row.TaskId());
    CheckHours(row.Hours(), at);
    CheckMinutes(row.Minutes(), at);
    CheckMinutes(row.IncorrectMinutes(), at);
    // Any listed minute may be the one drawn, so the test runs for each. Minutes 0, 30 with the
    // single wrong minute 30 pass for 0 but fail for 30, because MinuteMaze would be left with no
    // distractor.
    for (int m : row.Minutes())
        if (Without(row.IncorrectMinutes(), m).empty()) throw Platform::InvalidOperationException(at + "no wrong minute beside " + std::to_string(m));
}

}  // namespace MyProject::ClockMaze
