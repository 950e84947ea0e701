/*
 * Checks each shape task for a shape that can be built, usable lists of numbers to draw from and a
 * named picture to show. The first fault ends the check with an exception that names the table,
 * row and task id.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/CreateShapeRows.h"

#include <algorithm>
#include <cmath>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Master/Generated/Scripts/Runtime/WorkCreateShape1Master.h"

namespace MyProject::CreateShapeRows {

void Check(const std::string& taskTable, const std::vector<WorkCreateShape1Master>& tasks,
           std::span<const ShapeSpriteMaster* const> pictures) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        const WorkCreateShape1Master& t = tasks[i];
        const std::string name = taskTable + ": row " + std::to_string(i) + " (task id " + std::to_string(t.TaskId()) + ")";
        if (t.GetShapeType() != ShapeType::TRIANGLE && t.GetShapeType() != ShapeType::SQUARE)
            throw MasterDataException(name + " asks for the shape type " + std::to_string(static_cast<int>(t.GetShapeType())) +
                                      "; only a triangle or a square can be built");
        // Pairs each list with its name, so that one loop can check all four and name the faulty
        // one.
        const struct {
            const char* field;
            const std::vector<float>& values;
        } lists[]{{"X", t.X()}, {"Y", t.Y()}, {"Angles", t.Angles()}, {"Scales", t.Scales()}};
        for (const auto& list : lists) {
            if (list.values.empty()) throw MasterDataException(name + " has no " + list.field + " to draw from");
            // Refuses infinities as well as NaN. The scale test below relies on this, because NaN
            // <= 0 is false and would pass there.
            if (std::ranges::any_of(list.values, [](float v) { return !std::isfinite(v); }))
                throw MasterDataException(name + " has a " + list.field + " value that is not a number");
        }
        if (std::ranges::any_of(t.Scales(), [](float v) { return v <= 0.0f; }))
            throw MasterDataException(name + " has a scale of zero or below");
        // One picture must have both the shape and a name. With no pictures at all the task is
        // refused; the pointers are used unchecked, so none may be null.
        const bool hasPicture = std::ranges::any_of(pictures, [&t](const ShapeSpriteMaster* p) {
            return p->GetShapeType() == t.GetShapeType() && p->HasName();
        });
        if (!hasPicture) throw MasterDataException(name + " has no named picture of its shape to show");
    }
}

}  // namespace MyProject::CreateShapeRows
