#pragma once
#include <array>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
enum class CommonSpriteColorType : int;
class WorkMixPatternSetupData;
class WorkNumberTriangleCompare1Master;
struct TextAssetsSetting;
}  // namespace MyProject

// What the two compare works share: their rows, the two boards drawn from two counts, and the right-answer
// run of both boards together.
namespace MyProject::NumberTriangle {
class Board;

namespace TriangleCompare {

using Boards = std::vector<Platform::Ref<Board>>;

// The task's row of the "tasks" table, the rows and stages checked once a work scene.
const WorkNumberTriangleCompare1Master& TaskRow(const WorkMixPatternSetupData& setupData, const TextAssetsSetting& stages);

// Two different counts of the row: the first two of a shuffled copy.
std::array<int, 2> DrawDifferent(const WorkNumberTriangleCompare1Master& task);

// Board i draws a stage of counts[i] (no stage twice in the scene while fresh ones last), turned at random,
// in a puzzle colour not used before in the run. The index of the first board with the larger count (0
// when equal).
int Draw(const WorkMixPatternSetupData& setupData, const std::array<int, 2>& counts, const Boards& boards, const TextAssetsSetting& stages,
         const std::vector<CommonSpriteColorType>& colorTypes);

// Both boards lay out, turn and count their triangles step by step together; only the larger board sounds,
// and neither speaks its count.
Platform::Task<> PlayCorrectAsync(Boards boards, int larger);

}  // namespace TriangleCompare
}  // namespace MyProject::NumberTriangle
