#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class WorkMixPatternSetupData;
class WorkPassTime1Master;
class WorkPassTime1PatternMaster;
}  // namespace MyProject

// What the three story works share: their task and story picture tables, the story and branch a task
// draws, the picture rows picked from the story, and their pictures and voices loaded together.
namespace MyProject::PassTime::PassTimeStory {

using Table = MasterTableObject<WorkPassTime1Master>;
using PatternTable = MasterTableObject<WorkPassTime1PatternMaster>;
using Rows = std::vector<const WorkPassTime1PatternMaster*>;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

struct Task {
    const WorkPassTime1Master* row = nullptr;
    int branch = 0;
    // The table the task's pictures come from.
    const PatternTable* patterns = nullptr;
};

// What a work needs of a branch a task may draw, given the story's rows ordered by step: why the screen
// could not be built or finished with it (too few pictures for its cards, slots or story buttons, or no
// right card among the cards), or empty when it can.
using BranchCheck = std::function<std::string(const WorkPassTime1Master& task, const Rows& story, int branch)>;

// InvalidOperationException naming the table, the task and its story: a task without a branch, or a
// branch the check refuses.
void Validate(const Table& table, const PatternTable& patterns, const std::string& tableName, const BranchCheck& check);

// The task row of the setup (from the given tables, else the work row's "tasks" and "pictures"), the tasks
// checked first as Validate does, and one of its branches at random. No row for the task:
// InvalidOperationException naming the table.
Task Draw(std::shared_ptr<const Table>& table, std::shared_ptr<const PatternTable>& patterns, const WorkMixPatternSetupData& setupData,
          const BranchCheck& check);

// The rows of the story of that step.
size_t StepCount(const Rows& story, int order);
// "n picture(s)", for the checks' reasons.
std::string Pictures(size_t count);
// Empty when the story has the two pictures of a step that the two cards show, else the reason.
std::string TwoCardsOfStep(const Rows& story, int order);

// The rows of the group that pass the filter, ordered by step, table order kept among equal steps.
Rows OfGroup(const PatternTable& patterns, int groupId, const std::function<bool(const WorkPassTime1PatternMaster&)>& filter);

// The pictures of the rows in their order, awaited together with their voices.
Platform::Task<std::vector<SpritePtr>> LoadAsync(const Platform::Component* owner, const Rows& rows);

// The picture of a row of the loaded set; none when it is not in it.
SpritePtr SpriteOf(const Rows& loaded, const std::vector<SpritePtr>& sprites, const WorkPassTime1PatternMaster* row);

}  // namespace MyProject::PassTime::PassTimeStory
