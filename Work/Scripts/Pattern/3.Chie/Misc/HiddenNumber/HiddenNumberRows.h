#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class SpriteRenderer;
class TextBase;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
class WorkWisdomHiddenNumber1PatternMaster;
}  // namespace MyProject

// The rules the hidden-number works share: the picture a row names, the name with the number in red,
// the wrong numbers a row allows, the load-time check of the rows and the common start of a task.
namespace MyProject::HiddenNumber::HiddenNumberRows {

using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
using PatternTable = MasterTableObject<WorkWisdomHiddenNumber1PatternMaster>;

inline constexpr int kMinNumber = 1;
inline constexpr int kMaxNumber = 9;

// The first catalogue row with the row's name; nullptr when the catalogue has none.
const CommonSpriteMaster* FindPicture(const WorkWisdomHiddenNumber1PatternMaster& row);
// Every occurrence of the number's kana in the name wrapped in the red colour tag.
std::string MarkNumber(const std::string& name, const std::string& numberText);
// 1 to 9 without the right number and the excluded ones, in order.
std::vector<int> WrongNumbers(const WorkWisdomHiddenNumber1PatternMaster& row);
// InvalidOperationException naming the table, the task and the pattern of the first row that has no
// pattern, a pattern the table lacks, a name the catalogue lacks, a number outside 1 to 9, kana the
// name does not hold, or fewer than `wrongCount` numbers left to offer as wrong choices.
void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, int wrongCount);

// What a task shows: the number, its picture and the name with the number marked.
struct DealtTask {
    int number = 0;
    std::vector<int> wrongNumbers;
    const CommonSpriteMaster* picture = nullptr;
    std::string correctName;
};

// Checks the work row's "tasks" and "patterns" tables (see Validate), then deals the task's pattern not
// used yet in this work scene.
DealtTask Deal(const WorkMixPatternSetupData& setupData, int wrongCount);

// Loads the picture and its name voice, shows the picture and lets a tap on it call `onTap`.
Platform::Task<> ShowPictureAsync(const Platform::Component* owner, const CommonSpriteMaster* picture, Platform::SpriteRenderer* renderer,
                                  std::function<void()> onTap);
// The plain name in `text`, and a tap on the text's button calls `onTap`.
void ShowName(Platform::TextBase* text, const CommonSpriteMaster* picture, std::function<void()> onTap);

}  // namespace MyProject::HiddenNumber::HiddenNumberRows
