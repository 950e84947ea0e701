/*
 * Turns the two digit grids of a shape pair into the cells to show and the union to paint, and
 * checks beforehand that the table's pairs allow this. CheckTasks runs OverlapGridPairFault on
 * each pair a task names, and MakeOverlapGridShapes relies on the equal sizes that check demands.
 * Nothing is kept between calls.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Scripts/OverlapGrid1/OverlapGridShapes.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Master/Generated/Scripts/Runtime/WorkOverlapGrid1Master.h"

namespace MyProject::OverlapGrid::OverlapGrid1 {

OverlapGridShapes MakeOverlapGridShapes(std::string_view left, std::string_view right, int quarterTurns) {
    const StringSplitResult l = StringSplitter::Split(left);
    const StringSplitResult r = StringSplitter::Split(right);
    auto turnedLeft = Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(l.Array(), l.Width(), l.Height(), quarterTurns);
    // Left's size fits Right too, because OverlapGridPairFault refuses pairs of different size.
    // The same index then means the same square in both turned grids, which the union below
    // depends on.
    auto turnedRight = Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(r.Array(), l.Width(), l.Height(), quarterTurns);
    OverlapGridShapes out;
    // The size is taken after the turn: a grid 3 wide and 2 high turned once is 2 wide and 3 high.
    out.width = turnedLeft.column;
    out.height = turnedLeft.row;
    out.left = std::move(turnedLeft.cells);
    out.right = std::move(turnedRight.cells);
    out.answer.reserve(out.left.size());
    // Only digit 1 fills a square: left 1 0 2 with right 0 0 1 gives true, false, true.
    for (size_t i = 0; i < out.left.size(); ++i) out.answer.push_back(out.left[i] == 1 || out.right[i] == 1);
    return out;
}

std::string OverlapGridPairFault(std::string_view left, std::string_view right, bool isRotate, int scaleCount) {
    StringSplitResult l{0, 0, {}}, r{0, 0, {}};
    try {
        l = StringSplitter::Split(left);
        r = StringSplitter::Split(right);
    } catch (const std::exception& e) {
        // The parse error becomes text like the other faults, so CheckTasks can put the table,
        // task and pair in front of it.
        return std::string("a shape is no grid (") + e.what() + ")";
    }
    if (l.Count() == 0 || r.Count() == 0) return "a shape is empty";
    if (l.Width() != r.Width() || l.Height() != r.Height())
        return "the shapes differ in size (" + std::to_string(l.Width()) + "x" + std::to_string(l.Height()) + " and " + std::to_string(r.Width()) +
               "x" + std::to_string(r.Height()) + ")";
    // Scale index is width - 2, so 3 scales cover widths 2 to 4; width 5 would need index 3.
    const auto fits = [&](int width) { return width >= 2 && width - 2 < scaleCount; };
    // A quarter turn makes the height the width, so a pair that may turn needs a scale for both.
    // Without turning, the height is not limited here.
    if (!fits(l.Width()) || (isRotate && !fits(l.Height())))
        return "no grid scale for " + std::to_string(l.Width()) + "x" + std::to_string(l.Height()) + (isRotate ? " turned" : "");
    return "";
}

void CheckTasks(const std::string& tasksPath, const std::string& patternsPath, const std::vector<WorkOverlapGrid1Master>& tasks,
                const std::vector<WorkOverlapGrid1PatternMaster>& patterns, int scaleCount) {
    for (const WorkOverlapGrid1Master& task : tasks) {
        const std::string where = tasksPath + ": task " + std::to_string(task.TaskId());
        // Tested separately, since the loop below would pass a task without pairs.
        if (task.PatternIds().empty()) throw MasterDataException(where + " names no shape pair");
        for (int id : task.PatternIds()) {
            const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            if (!pattern) throw MasterDataException(where + ": no shape pair " + std::to_string(id) + " in " + patternsPath);
            const std::string fault = OverlapGridPairFault(pattern->Left(), pattern->Right(), task.IsRotate(), scaleCount);
            if (!fault.empty()) throw MasterDataException(where + ", shape pair " + std::to_string(id) + ": " + fault);
        }
    }
}

}  // namespace MyProject::OverlapGrid::OverlapGrid1
