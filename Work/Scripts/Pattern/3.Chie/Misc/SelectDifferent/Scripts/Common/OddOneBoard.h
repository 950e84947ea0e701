#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class ILoadableSprite;
class WorkSelectDifferentColor1PatternMaster;
class WorkSelectDifferentShape1PatternMaster;
class WorkSelectDifferentSprite1Master;
class WorkSelectDifferentSprite1PatternMaster;
class WorkTaskChoiceCountPatternMaster;

// The odd-one-out boards by colour, shape and picture: the load checks of their rows and the draw of
// one task's buttons.
namespace SelectDifferent {

using ChoiceTasks = MasterTableObject<WorkTaskChoiceCountPatternMaster>;
using ColorPatterns = MasterTableObject<WorkSelectDifferentColor1PatternMaster>;
using ShapePatterns = MasterTableObject<WorkSelectDifferentShape1PatternMaster>;
using SpriteTasks = MasterTableObject<WorkSelectDifferentSprite1Master>;
using SpritePatterns = MasterTableObject<WorkSelectDifferentSprite1PatternMaster>;

// What one button shows and says.
struct Entry {
    const ILoadableSprite* picture = nullptr;
    std::string name;
    std::string voice;
    int value = 0;  // the colour, shape or picture the entry stands for
};

struct Board {
    std::vector<Entry> entries;  // in button order
    int oddValue = 0;            // a tap is right when its entry has this value
};

// InvalidOperationException naming the table and the task or pattern of the first row a task could not
// play: a count outside 1 to maxChoices (for colours also above the fewest pictures of a colour plus one),
// a task without patterns or naming one the table lacks, a pair of one value twice or of a value without
// pictures; for pictures a level without patterns, an id the catalogue lacks, fewer than two ids or ids
// all the same, which leave no odd picture.
// InvalidOperationException "<tasksName> task <id>: ..." for the first task of choice buttons with a count
// outside 1 to maxChoices, no pattern, or a pattern id hasPattern does not know (the table patternsName).
void CheckChoiceTasks(const ChoiceTasks& tasks, const std::string& tasksName, int maxChoices, const std::function<bool(int)>& hasPattern,
                      const std::string& patternsName);
void CheckColor(const ChoiceTasks& tasks, const std::string& tasksName, const ColorPatterns& patterns, const std::string& patternsName,
                int maxChoices);
void CheckShape(const ChoiceTasks& tasks, const std::string& tasksName, const ShapePatterns& patterns, const std::string& patternsName,
                int maxChoices);
void CheckSprite(const SpriteTasks& tasks, const std::string& tasksName, const SpritePatterns& patterns, const std::string& patternsName,
                 int maxChoices);

// One task's board: the pair drawn without repeat in the work scene, either of it the odd one; the
// odd entry at a random place; a picture of the colour or shape per entry not shown before in the run.
Board DrawColor(const WorkTaskChoiceCountPatternMaster& task, const ColorPatterns& patterns);
Board DrawShape(const WorkTaskChoiceCountPatternMaster& task, const ShapePatterns& patterns);
// A pattern of the task's level not drawn before in the run; the common picture any of its ids, the odd
// one any id of another text.
Board DrawSprite(const WorkSelectDifferentSprite1Master& task, const SpritePatterns& patterns);

}  // namespace SelectDifferent
}  // namespace MyProject
