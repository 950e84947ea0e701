#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkSameMove1Master;
class WorkSameMove1PatternMaster;
class WorkSameMove1SpritePatternMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::SameMove {

// The three tables every same-motion work reads, as its row names them.
struct Tables {
    const MasterTableObject<WorkSameMove1Master>* tasks = nullptr;
    const MasterTableObject<WorkSameMove1PatternMaster>* motions = nullptr;
    const MasterTableObject<WorkSameMove1SpritePatternMaster>* pictures = nullptr;
    std::string tasksName, motionsName, picturesName;
};

// What a work draws besides the target motion.
enum class Contrast {
    OneOther,  // one contrasting motion by the task's flags (works 1 and 2)
    AnyTwoAlike,  // ChoiceCount - 2 distinct rows of any kind besides the target (work 3)
};

// The row's tables, checked once per scene (Check) before the first task is drawn.
Tables LoadTables(const WorkMixPatternSetupData& setupData, Contrast contrast, int largestChoiceCount);

// InvalidOperationException naming the table and row: a motion tag outside the five, a task whose
// target or contrasting motion cannot be drawn for some target, too few rows for its pictures, a
// choice count outside 2 .. largestChoiceCount (0: not read), or no picture shown with its tag.
void Check(const Tables& tables, Contrast contrast, int largestChoiceCount);

const WorkSameMove1Master& FindTask(const Tables& tables, int taskId);
// A picture not excluded for the task's tag, not drawn before in this work scene while others remain.
const WorkSameMove1SpritePatternMaster* DrawPicture(const Tables& tables, const WorkSameMove1Master& task);
// A random row of the task's tag, not fast unless the task allows it; nullptr when none.
const WorkSameMove1PatternMaster* DrawTarget(const Tables& tables, const WorkSameMove1Master& task);
// A random other row of the task's tag (IsSameTag) or of another tag, not fast unless allowed, of the
// target's group when IsSameGroup; nullptr when none.
const WorkSameMove1PatternMaster* DrawContrast(const Tables& tables, const WorkSameMove1Master& task, const WorkSameMove1PatternMaster& target);
// count distinct random rows other than the target, of any tag, speed or group.
std::vector<const WorkSameMove1PatternMaster*> DrawDistractors(const Tables& tables, const WorkSameMove1PatternMaster& target, int count);

}  // namespace MyProject::SameMove
