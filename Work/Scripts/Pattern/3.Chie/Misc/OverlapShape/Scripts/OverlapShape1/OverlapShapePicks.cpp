/*
 * Builds the right and wrong stacks from the picture table and checks that a task row can be drawn
 * from it. Stacks hold pointers into the caller's table, not copies, so the table's rows must
 * outlive them and stay where they are. TaskFault tests in advance the conditions under which
 * PickShapes and SwapNeighbours would throw during play.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/OverlapShapePicks.h"
#include <utility>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Master/Generated/Scripts/Runtime/OverlapShapeMasters.h"

namespace MyProject::OverlapShape::OverlapShape1 {

const WorkOverlapShapeSpriteMaster* FindShapeSprite(std::span<const WorkOverlapShapeSpriteMaster> sprites, int shapeId, CommonSpriteColorType color) {
    // The first match wins if the table has the same shape and colour twice.
    for (const WorkOverlapShapeSpriteMaster& row : sprites)
        if (row.ShapeId() == shapeId && row.ColorType() == color) return &row;
    return nullptr;
}

ShapeStack PickShapes(std::span<const WorkOverlapShapeSpriteMaster> sprites, const std::vector<int>& shapeIds,
                      const std::vector<CommonSpriteColorType>& colors) {
    // Guards colors[i] below, which is read by the index of the shape list.
    if (shapeIds.size() != colors.size()) throw Platform::ArgumentException("one colour per shape");
    ShapeStack out;
    for (size_t i = 0; i < shapeIds.size(); ++i) {
        const WorkOverlapShapeSpriteMaster* row = FindShapeSprite(sprites, shapeIds[i], colors[i]);
        if (!row)
            throw Platform::InvalidOperationException("no picture of shape " + std::to_string(shapeIds[i]) + " in colour " +
                                                      std::to_string(static_cast<int>(colors[i])));
        out.push_back(row);
    }
    return out;
}

ShapeStack SwapNeighbours(const ShapeStack& correct, int at) {
    // The sign is tested before the cast: -1 as size_t plus 1 wraps to 0 and would pass the second
    // test.
    if (at < 0 || static_cast<size_t>(at) + 1 >= correct.size()) throw Platform::ArgumentOutOfRangeException("no neighbours at " + std::to_string(at));
    ShapeStack out = correct;
    std::swap(out[static_cast<size_t>(at)], out[static_cast<size_t>(at) + 1]);
    return out;
}

std::string TaskFault(const WorkOverlapShape1Master& task, std::span<const WorkOverlapShapeSpriteMaster> sprites,
                      const std::vector<CommonSpriteColorType>& colors) {
    if (task.ShapeCount() < 2) return "stacks " + std::to_string(task.ShapeCount()) + " shapes, at least 2 are needed";
    // The cast is sound because counts below 2 have already returned. Colours are not reused
    // within a task, so 4 shapes need at least 4 of them.
    if (static_cast<size_t>(task.ShapeCount()) > colors.size())
        return "stacks " + std::to_string(task.ShapeCount()) + " shapes in " + std::to_string(colors.size()) + " colours";
    // With no shapes the loops below would find nothing missing and pass the task.
    if (task.ShapeIds().empty()) return "names no shape";
    // Tries all pairs, as the draw may join any listed shape with any colour: 3 shapes and 4
    // colours need 12 pictures.
    for (int shape : task.ShapeIds())
        for (CommonSpriteColorType color : colors)
            if (!FindShapeSprite(sprites, shape, color))
                return "shape " + std::to_string(shape) + " has no picture in colour " + std::to_string(static_cast<int>(color));
    return "";
}

void CheckTasks(const std::string& tasksPath, std::span<const WorkOverlapShape1Master> tasks, std::span<const WorkOverlapShapeSpriteMaster> sprites,
                const std::vector<CommonSpriteColorType>& colors) {
    // The fault text continues the sentence, as in "task 7 names no shape".
    for (const WorkOverlapShape1Master& task : tasks)
        if (const std::string fault = TaskFault(task, sprites, colors); !fault.empty())
            throw MasterDataException(tasksPath + ": task " + std::to_string(task.TaskId()) + " " + fault);
}

}  // namespace MyProject::OverlapShape::OverlapShape1
