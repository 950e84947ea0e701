#pragma once
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
class WorkMixPatternSetupData;
}  // namespace MyProject

// The memorise-all task: a picture set drawn for the task row, and as many of its pictures as cards.
// The row's "task_rows" names the task table: "picture" (its pattern ids, no repeat in a scene) or
// "trump" (the playing-card rows, whose numbers are the pattern ids).
namespace MyProject::MemoryCard::MemoryCardAll1 {

struct AllDraw {
    std::vector<const CommonSpriteMaster*> cards;
    float interval = 0.0f;
};

AllDraw Draw(const WorkMixPatternSetupData& setupData);
// Every pattern a task row may draw holds at least its card count of pictures: refused naming the work,
// task and pattern otherwise.
void Check(const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::MemoryCard::MemoryCardAll1
