/*
 * Checks the task tables of the numeral-writing works, finds their rows, draws subtraction facts
 * and speaks read-outs. TaskRow ties the first two together: the row type selects the Check
 * overload, which runs over the table before the wanted row is looked up. DrawFact filters with
 * the same IsWrittenFact as the subtraction check, so a row that passed has a fact to give.
 * PlayReadOutAsync stands apart and needs only its owner and steps.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/Common/DrawNumberRows.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Master/Generated/WorkNumberDrawNumberMasters.h"

namespace MyProject::DrawNumberFlow {

namespace {

std::string Where(const std::string& path, int taskId) { return path + " task " + std::to_string(taskId); }

bool Contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

bool IsDigit(int n) { return n >= 0 && n <= 9; }

}  // namespace

// Only the two operands are bounded: 5 - 5 passes with its result 0, while 10 - 3 and 7 - 0 do
// not.
bool IsWrittenFact(const NumberSubtractDatas::Data& fact) {
    return fact.LeftNumber >= 1 && fact.LeftNumber <= 9 && fact.RightNumber >= 1 && fact.RightNumber <= 9;
}

// A single fact has to meet the three conditions together. Results {8} with lefts {9} can be met
// by 9 - 1, but results {9} with lefts {9} would need 9 - 0 and throw. An empty list matches
// nothing, so it throws as well.
void DrawNumberRows::Check(const std::string& path, std::span<const WorkNumberDrawNumberSubtraction1Master> tasks) {
    for (const WorkNumberDrawNumberSubtraction1Master& task : tasks) {
        bool any = false;
        for (const NumberSubtractDatas::Data& fact : NumberSubtractDatas::Datas())
            any = any || (IsWrittenFact(fact) && Contains(task.ResultNumbers(), fact.ResultNumber) && Contains(task.LeftNumbers(), fact.LeftNumber));
        if (!any) throw Platform::InvalidOperationException(Where(path, task.TaskId()) + ": no fact with left and subtrahend 1 to 9");
    }
}

// A count of 0 is allowed, and is asked with no pictures shown; 10 is refused.
void DrawNumberRows::Check(const std::string& path, std::span<const WorkNumberDrawNumberSelectCountMaster> tasks) {
    for (const WorkNumberDrawNumberSelectCountMaster& task : tasks) {
        if (task.Counts().empty()) throw Platform::InvalidOperationException(Where(path, task.TaskId()) + ": no count");
        for (int count : task.Counts())
            if (!IsDigit(count)) throw Platform::InvalidOperationException(Where(path, task.TaskId()) + ": the count " + std::to_string(count) + " is no digit");
    }
}

// Unlike the check above, a count of 0 is refused here, though 0 may stand among the numbers.
// Repeated values pass.
void DrawNumberRows::Check(const std::string& path, std::span<const WorkNumberDrawNumberSelectLargeNumberMaster> tasks) {
    for (const WorkNumberDrawNumberSelectLargeNumberMaster& task : tasks) {
        const std::string where = Where(path, task.TaskId());
        if (task.Numbers().empty() || task.Counts().empty()) throw Platform::InvalidOperationException(where + ": no numbers or no counts");
        for (int number : task.Numbers())
            if (!IsDigit(number)) throw Platform::InvalidOperationException(where + ": the number " + std::to_string(number) + " is no digit");
        for (int count : task.Counts())
            if (count < 1 || count > kMaxNumberButtons)
                throw Platform::InvalidOperationException(where + ": the count " + std::to_string(count) + " is not 1 to " + std::to_string(kMaxNumberButtons));
    }
}

// A new row type needs a Check overload and an instantiation below. The result refers to the
// table's own row, so use it only while the setup's tables live.
template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setupData) {
    const std::string& path = setupData.Row().TablePath("tasks");
    const auto& table = setupData.Tables().Get<Row>("tasks");
    // The whole table is checked, so a broken row stops the setup even when the task asked for is
    // another one.
    setupData.Tables().CheckOnce([&] { DrawNumberRows::Check(path, table.All()); });
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));
    return *row;
}
// The template's body is in this source file alone; a row type not listed here would compile
// elsewhere but fail to link.
template const WorkNumberDrawNumberSubtraction1Master& TaskRow(const WorkMixPatternSetupData&);
template const WorkNumberDrawNumberSelectCountMaster& TaskRow(const WorkMixPatternSetupData&);
template const WorkNumberDrawNumberSelectLargeNumberMaster& TaskRow(const WorkMixPatternSetupData&);

const NumberSubtractDatas::Data& DrawFact(const WorkNumberDrawNumberSubtraction1Master& row) {
    // The facts' memory lasts the run and starts over when a row's few facts are used up, so it may hand
    // out a fact this mission asked: the mission asks each fact once while the row has another.
    return *AskedInScene::DrawNew([&] { return &NumberSubtractDatas::Get(row.ResultNumbers(), row.LeftNumbers(), IsWrittenFact); },
                                  [](const NumberSubtractDatas::Data* fact) {
                                      // The operands tell facts apart: 9 - 4 gives
                                      // "written-fact:9-4" and 8 - 3 gives "written-fact:8-3",
                                      // though both results are 5.
                                      return "written-fact:" + std::to_string(fact->LeftNumber) + "-" + std::to_string(fact->RightNumber);
                                  });
}

// The steps are taken by value so that the coroutine owns them across its waits. Three steps start
// at about 0, 0.4 and 0.8 seconds and the task ends at about 1.2; an empty list ends at once.
Platform::Task<> PlayReadOutAsync(const Platform::Component* owner, std::vector<ReadOutStep> steps) {
    // Zero is spoken as a number; only a negative number, such as the default -1, selects the
    // voice file.
    for (const ReadOutStep& step : steps) {
        // Nothing stops the voice before: each starts over the last one's end.
        if (step.number >= 0) VoiceUtils::Play(owner, step.number, nullptr, false);
        else VoicePlayer::Play(owner, step.voiceFileName);
        // A step may have no hop, and calling an empty std::function would throw.
        if (step.hop) step.hop();
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, kReadOutStepSeconds);
    }
}

}  // namespace MyProject::DrawNumberFlow
