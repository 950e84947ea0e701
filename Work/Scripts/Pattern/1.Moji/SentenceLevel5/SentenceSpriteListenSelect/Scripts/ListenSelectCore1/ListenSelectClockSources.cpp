/*
 * Turns a clock task row into a right and a wrong time and passes them to the clock core chosen
 * for the work row. One source varies the hour, the other keeps the hour and varies the minute.
 * Rows are checked before anything is drawn from them, so the draws can count on non-empty lists
 * and on a wrong value being left for each right one. The right value is drawn first, since the
 * wrong list is narrowed by it.
 */
#include <algorithm>
#include <utility>
#include <string>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockListenTaskMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectRowChecks.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectSources.h"

namespace MyProject {

namespace {

using ListenSelectRowChecks::Without;

// The no-repeat picker never returns on an empty list, and a time without a voice cannot be heard:
// such a row is refused when the work scene starts, naming the work row, the table and the task.
class RowCheck {
public:
    explicit RowCheck(std::string where) : m_where(std::move(where)) {}

    // Refuses an empty list or a value outside min to max or off the step. The step counts from
    // zero, not from min: with 0, 55, 5 the value 35 passes, 37 fails as 37 % 5 is 2, and 60 fails
    // as too large. A step of 1 leaves just the range.
    void Values(const std::vector<int>& values, int min, int max, int step, const char* what) const {
        if (values.empty()) Fail(std::string("no ") + what);
        for (int value : values)
            if (value < min || value > max || value % step != 0) Fail(std::string(what) + " holds " + std::to_string(value));
    }
    // Every right value leaves a wrong one.
    void Others(const std::vector<int>& rights, const std::vector<int>& others, const char* what) const {
        // Tested for every right value, since any of them may be drawn. Rights {3, 4} with others
        // {3} fail at 3, where nothing is left, though 4 alone would pass.
        for (int right : rights)
            if (Without(others, right).empty()) Fail(std::string("no ") + what + " besides " + std::to_string(right));
    }

private:
    // Marked noreturn, so Refuse has to leave by throwing or ending the program; coming back from
    // it would be undefined behaviour.
    [[noreturn]] void Fail(const std::string& what) const { ListenSelectRowChecks::Refuse(m_where, what); }
    std::string m_where;
};

// The check runs over all rows handed to the callback, not just the task's own, so a bad row is
// reported even when another task is the one being set up. Each row's own task id goes into the
// message.
template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setupData, void (*check)(const Row&, const std::string&)) {
    return KanaTaskTable::FindTaskRow<Row>(setupData, [&](const MasterTableObject<Row>& rows, const std::string& path) {
        for (const Row& row : rows)
            check(row, ListenSelectRowChecks::Where(setupData, path, row.TaskId()));
    });
}

}  // namespace

// The hours are plain 1 to 12 even for half-hour rows, as the half hour is a separate flag on the
// row.
void ListenSelectSources::CheckClockHours(const WorkClockListen1Master& row, const std::string& where) {
    const RowCheck check(where);
    check.Values(row.CorrectHours(), 1, 12, 1, "right hours");
    check.Values(row.IncorrectHours(), 1, 12, 1, "wrong hours");
    check.Others(row.CorrectHours(), row.IncorrectHours(), "wrong hour");
}

// Minutes are multiples of five from 0 to 55. The hours need no wrong partner, because both times
// share one hour.
void ListenSelectSources::CheckClockMinutes(const WorkClockListen2Master& row, const std::string& where) {
    const RowCheck check(where);
    check.Values(row.Hours(), 1, 12, 1, "hours");
    // Minute 0 reads as the hour alone.
    check.Values(row.CorrectMinutes(), 0, 55, 5, "right minutes");
    check.Values(row.IncorrectMinutes(), 0, 55, 5, "wrong minutes");
    check.Others(row.CorrectMinutes(), row.IncorrectMinutes(), "wrong minute");
}

Platform::Task<> ListenSelectSources::ClockHours(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& row = TaskRow<WorkClockListen1Master>(setupData, &CheckClockHours);
    IClockListenSelectCore& core = work.ClockCore(setupData.Row());
    // One picker for both draws: an hour offered as the wrong one is not soon the right one.
    const int hour = UsedValuesStatic::Get(row.CorrectHours());
    // The right hour is taken out first, so the two times cannot be equal. With hour 3 and wrong
    // hours {3, 4, 5}, the draw is from {4, 5}.
    const int wrongHour = UsedValuesStatic::Get(Without(row.IncorrectHours(), hour));
    // Both lookups use the row's same half-hour flag, so the two times differ in the hour alone.
    const ClockMaster* right = ClockMasterTable::FindByHour(hour, row.IsHalfHour());
    const ClockMaster* wrong = ClockMasterTable::FindByHour(wrongHour, row.IsHalfHour());
    return core.SetupAsync(setupData, *right, *wrong);
}

Platform::Task<> ListenSelectSources::ClockMinutes(ListenSelectCore1Controller& work, const WorkMixPatternSetupData& setupData) {
    const auto& row = TaskRow<WorkClockListen2Master>(setupData, &CheckClockMinutes);
    IClockListenSelectCore& core = work.ClockCore(setupData.Row());
    // Drawn once and used for both times, which leaves the minute as the one thing to listen for:
    // hour 4 with minutes 15 and 40 gives 4:15 against 4:40. It is a plain random draw, outside
    // the no-repeat picker.
    const int hour = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Hours());
    const int minute = UsedValuesStatic::Get(row.CorrectMinutes());
    // The right minute is left out here, and CheckClockMinutes has made sure that something
    // remains to draw from.
    const int wrongMinute = UsedValuesStatic::Get(Without(row.IncorrectMinutes(), minute));
    return core.SetupAsync(setupData, ClockMaster::CreateByMinute(hour, minute), ClockMaster::CreateByMinute(hour, wrongMinute));
}

}  // namespace MyProject
