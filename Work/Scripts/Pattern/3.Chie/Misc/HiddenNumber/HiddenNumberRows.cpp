/*
 * Turns the master rows of a hidden-number task into the data a controller shows, and puts the
 * picture and name on screen. Deal is the entry point: it runs Validate over the tables, finds the
 * task, picks a pattern and builds the DealtTask from the smaller helpers. Validate and Deal use
 * the same FindPicture and WrongNumbers, so what the check accepts is what gets dealt.
 * ShowPictureAsync and ShowName then take the dealt picture and wire the taps.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberRows.h"
#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/ThinkingHiddenNumberMaster/Master/Generated/Scripts/Runtime/WorkWisdomHiddenNumber1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject::HiddenNumber::HiddenNumberRows {

const CommonSpriteMaster* FindPicture(const WorkWisdomHiddenNumber1PatternMaster& row) {
    return CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()),
                                                          row.CommonSpriteName());
}

// Copies the text before each match, then the tagged number, and searches on behind the match in
// the untouched name, so the inserted tags are never searched. For "banana" and "an" the matches
// are at 1 and 3, giving b, tagged an, tagged an, a. Matches do not overlap.
std::string MarkNumber(const std::string& name, const std::string& numberText) {
    // An empty text would match at `from` and never move it on, so the loop below would not end.
    if (numberText.empty()) return name;
    const std::string marked = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::RED, numberText);
    std::string out;
    size_t from = 0;
    for (size_t at = name.find(numberText); at != std::string::npos; at = name.find(numberText, from)) {
        out.append(name, from, at - from).append(marked);
        from = at + numberText.size();
    }
    // After a match at the very end `from` equals the name's length, which append accepts and adds
    // nothing for.
    return out.append(name, from, std::string::npos);
}

std::vector<int> WrongNumbers(const WorkWisdomHiddenNumber1PatternMaster& row) {
    std::vector<int> out;
    const auto& excluded = row.ExcludeNumbers();
    // With number 3 and 1 and 8 excluded the result is 2, 4, 5, 6, 7, 9. Repeated or out-of-range
    // exclusions change nothing, and the right number may be excluded too without effect.
    for (int n = kMinNumber; n <= kMaxNumber; ++n)
        if (n != row.Number() && std::find(excluded.begin(), excluded.end(), n) == excluded.end()) out.push_back(n);
    return out;
}

// Walks all patterns of all tasks, not just the task about to start, so one bad row stops
// whichever task of the table is opened. The checks build on each other: the row must exist before
// its picture is looked up, and the picture before its name is searched.
void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, int wrongCount) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId());
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern to draw");
        for (int patternId : task.PatternIds()) {
            const std::string at = where + ", pattern " + std::to_string(patternId) + ": ";
            const WorkWisdomHiddenNumber1PatternMaster* row = TaskPatternRows::Find(patterns, patternId);
            if (!row) throw Platform::InvalidOperationException(at + "no pattern row");
            const CommonSpriteMaster* picture = FindPicture(*row);
            if (!picture) throw Platform::InvalidOperationException(at + "no picture named " + row->CommonSpriteName());
            if (row->Number() < kMinNumber || row->Number() > kMaxNumber)
                throw Platform::InvalidOperationException(at + "number " + std::to_string(row->Number()) + " outside 1 to 9");
            // The empty text needs its own test, because searching for it succeeds at position 0
            // in any name.
            if (row->NumberText().empty() || picture->Name().find(row->NumberText()) == std::string::npos)
                throw Platform::InvalidOperationException(at + "the name " + picture->Name() + " does not hold " + row->NumberText());
            // For wrongCount 2, a row that excludes six of the other eight numbers still passes
            // with two left; excluding seven throws.
            if (static_cast<int>(WrongNumbers(*row).size()) < wrongCount)
                throw Platform::InvalidOperationException(at + "fewer than " + std::to_string(wrongCount) + " wrong numbers left");
        }
    }
}

DealtTask Deal(const WorkMixPatternSetupData& setupData, int wrongCount) {
    const std::string& taskTable = setupData.Row().TablePath("tasks");
    const auto& tasks = setupData.Tables().Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = setupData.Tables().Get<WorkWisdomHiddenNumber1PatternMaster>("patterns");
    Validate(tasks, taskTable, patterns, wrongCount);
    const int taskId = setupData.TaskId();
    const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), taskId);
    // Validate proves the rows that exist, not that one of them has this task id, so the lookup is
    // checked separately.
    if (!task) throw Platform::InvalidOperationException(taskTable + ": no task row for task id " + std::to_string(taskId));
    // Find is dereferenced unchecked because Validate found a row for each id the tasks list; this
    // relies on GetUnusedPatternId returning one of the task's own ids. The picture below is
    // non-null for the same reason.
    const WorkWisdomHiddenNumber1PatternMaster& row = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(*task));
    DealtTask dealt;
    dealt.number = row.Number();
    dealt.wrongNumbers = WrongNumbers(row);
    dealt.picture = FindPicture(row);
    dealt.correctName = MarkNumber(dealt.picture->Name(), row.NumberText());
    return dealt;
}

Platform::Task<> ShowPictureAsync(const Platform::Component* owner, const CommonSpriteMaster* picture, Platform::SpriteRenderer* renderer,
                                  std::function<void()> onTap) {
    // The tap handler is taken by value, so the coroutine keeps its own copy while the sprite
    // loads.
    const auto sprite = co_await CommonSpriteLoader::LoadSpriteAndAudioClipAsync(owner, picture);
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, sprite);
    // The button is optional: without a ButtonEvent on the node the picture is shown but a tap
    // does nothing here.
    if (auto* button = renderer->GetNode()->GetComponent<ButtonEvent>()) button->SetOnClick(std::move(onTap));
}

// Shows the name without the red mark, which would give the answer away; the marked text is held
// in DealtTask::correctName for the caller.
void ShowName(Platform::TextBase* text, const CommonSpriteMaster* picture, std::function<void()> onTap) {
    text->SetText(picture->Name());
    if (auto* button = text->AsComponent()->GetNode()->GetComponent<ButtonEvent>()) button->SetOnClick(std::move(onTap));
}

}  // namespace MyProject::HiddenNumber::HiddenNumberRows
