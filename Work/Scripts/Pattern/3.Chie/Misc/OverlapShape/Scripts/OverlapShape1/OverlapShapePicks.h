#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {
class WorkOverlapShape1Master;
class WorkOverlapShapeSpriteMaster;
}

namespace MyProject::OverlapShape::OverlapShape1 {

using ShapeStack = std::vector<const WorkOverlapShapeSpriteMaster*>;

// The picture row of a shape in a colour, none when the table lacks it.
const WorkOverlapShapeSpriteMaster* FindShapeSprite(std::span<const WorkOverlapShapeSpriteMaster> sprites, int shapeId, CommonSpriteColorType color);

// The shapes in the shown order: shape i in colour i.
ShapeStack PickShapes(std::span<const WorkOverlapShapeSpriteMaster> sprites, const std::vector<int>& shapeIds,
                      const std::vector<CommonSpriteColorType>& colors);

// The stack laid in the wrong order: the shapes at `at` and `at` + 1 exchanged.
ShapeStack SwapNeighbours(const ShapeStack& correct, int at);

// Why a task cannot be drawn from these pictures in these colours, "" when it can.
std::string TaskFault(const WorkOverlapShape1Master& task, std::span<const WorkOverlapShapeSpriteMaster> sprites,
                      const std::vector<CommonSpriteColorType>& colors);

// TaskFault of every task row; the first fault fails with a MasterDataException naming the table and the task.
void CheckTasks(const std::string& tasksPath, std::span<const WorkOverlapShape1Master> tasks, std::span<const WorkOverlapShapeSpriteMaster> sprites,
                const std::vector<CommonSpriteColorType>& colors);

}  // namespace MyProject::OverlapShape::OverlapShape1
