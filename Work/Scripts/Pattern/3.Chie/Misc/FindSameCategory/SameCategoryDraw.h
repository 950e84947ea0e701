#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
class CommonSpriteSubCategoryMaster;
}  // namespace MyProject

// The problem of the same-category works, apart from the screens: the two picture pools of a group
// and the draws of each work, with the row checks that keep every draw solvable.
namespace MyProject::FindSameCategory {

using Pictures = std::vector<const CommonSpriteMaster*>;

enum class Work { PickSame = 1, DragCard = 2, OddOne = 3 };

// One task row: candidate choice counts, answer counts (work 1), same or not-same (work 1), groups.
struct TaskRow {
    int taskId = 0;
    std::vector<int> choiceCounts;
    std::vector<int> correctCounts;
    bool isSame = true;
    std::vector<int> correctSubCategoryIds;
};

inline constexpr int SampleCount1 = 5;
inline constexpr int SampleCount2 = 3;
inline constexpr int MaxCards2 = 4;

struct Pools {
    Pictures group;  // pictures of the group, catalogue order
    Pictures wrong;  // pictures of a wrong group that are neither independent nor of the group
};

// The wrong pool leaves out a picture of the group even when it also sits in a wrong group:
// otherwise a right picture could be drawn as a wrong one and the judgement would contradict the name.
Pools BuildPools(std::span<const CommonSpriteMaster> catalogue, const CommonSpriteSubCategoryMaster& group);

struct Problem {
    Pictures samples;
    Pictures choices;                 // screen order
    std::vector<int> correctIndices;  // indices into choices
};

// n and k are the drawn counts (work 2 cuts n to MaxCards2 itself); the pools must be big enough
// (Validate), else this throws rather than show fewer pictures than buttons.
Problem DrawPickSame(const Pools& pools, int choiceCount, int correctCount, bool isSame);
Problem DrawDragCard(const Pools& pools, int choiceCount);
Problem DrawOddOne(const Pools& pools, int choiceCount);

// Refuses, naming the table and the task, a row that could draw an unsolvable or unfillable task.
void Validate(Work work, const TaskRow& row, std::span<const CommonSpriteMaster> catalogue,
              std::span<const CommonSpriteSubCategoryMaster> groups, const std::string& tableName);

}  // namespace MyProject::FindSameCategory
