/*
 * Chooses two triangle counts, draws a shape for each on its board and plays the right-answer run
 * of both boards. TaskRow gives the row, DrawDifferent takes two counts from it, and Draw returns
 * the index that PlayCorrectAsync later takes as `larger`. The checks handed to the table loader
 * make sure that each count has a pattern row and each pattern a good stage.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleCompare.h"

#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTriangleCompare1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTrianglePatternMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/Board.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleRows.h"

namespace MyProject::NumberTriangle::TriangleCompare {

namespace {
const std::vector<int> ROTATE_COUNTS{0, 1, 2, 3};
}  // namespace

const WorkNumberTriangleCompare1Master& TaskRow(const WorkMixPatternSetupData& setupData, const TextAssetsSetting& stages) {
    const WorkRow& row = setupData.Row();
    const auto& patterns = setupData.Tables().Get<WorkNumberTrianglePatternMaster>("patterns").All();
    // The check needs the patterns table and every stage file, so it goes to the loader as a
    // callback; LoadAll sits inside it, and the files are read only when the loader runs the
    // check.
    const auto& table = TaskTable::Load<WorkNumberTriangleCompare1Master>(setupData, [&](const std::string& path, const auto& tasks) {
        TriangleRows::CheckCompare(path, tasks, row.TablePath("patterns"), patterns, TriangleRows::LoadAll(stages, row.Id()));
    });
    return TaskTable::TaskRow(table.All(), setupData);
}

std::array<int, 2> DrawDifferent(const WorkNumberTriangleCompare1Master& task) {
    // CheckCompare asks for two different values in a row, so the shuffled list has at least two
    // entries; at() would throw on a shorter one.
    const std::vector<int> counts = Sorvel::EnumerableExtensionMethods::ShuffleSafe(task.TriangleCounts());
    return {counts.at(0), counts.at(1)};
}

int Draw(const WorkMixPatternSetupData& setupData, const std::array<int, 2>& counts, const Boards& boards, const TextAssetsSetting& stages,
         const std::vector<CommonSpriteColorType>& colorTypes) {
    if (boards.size() != counts.size()) throw Platform::InvalidOperationException("a triangle compare screen needs two boards");
    const auto& patterns = setupData.Tables().Get<WorkNumberTrianglePatternMaster>("patterns").All();
    // The colours of both boards come from one call ahead of the loop; at(i) below throws if fewer
    // come back.
    const std::vector<CommonSpriteColorType> colors = UsedColorTypes::UnusedElementsAtRandom(colorTypes, static_cast<int>(counts.size()));
    for (size_t i = 0; i < counts.size(); ++i) {
        std::vector<int> ids;
        // Several patterns may share a count: with counts {4, 7}, board 0 gathers each id whose
        // row says 4, and UsedPatternIds then gives one of them.
        for (const WorkNumberTrianglePatternMaster& p : patterns)
            if (p.TriangleCount() == counts[i]) ids.push_back(p.PatternId());
        if (ids.empty())
            throw Platform::InvalidOperationException(setupData.Row().TablePath("patterns") + ": no stage of " + std::to_string(counts[i]) + " triangles");
        const JsonStage stage = TriangleRows::LoadStage(stages, UsedPatternIds::Get(ids), setupData.Row().Id());
        const JsonStage::Rotated shape = stage.Rotate(Sorvel::EnumerableExtensionMethods::ElementAtRandom(ROTATE_COUNTS));
        // A turn can swap columns and rows, so the sizes come from the turned shape and not from
        // the stage.
        boards[i]->Setup(shape.cells, shape.columns, shape.rows, CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(colors.at(i)));
    }
    // {4, 7} gives 1 and {7, 4} gives 0.
    return counts[1] > counts[0] ? 1 : 0;
}

// `all` starts one step on each board that still exists and waits for them together, so both
// boards finish moving before either turns. It holds `boards` by reference, which works because
// the parameter is taken by value and lives in the coroutine frame until the last step ends. With
// larger = 1, board 0 gets silent = true and board 1 gets false.
Platform::Task<> PlayCorrectAsync(Boards boards, int larger) {
    // A destroyed board drops out of the steps after it.
    const auto all = [&boards, larger](auto step) {
        std::vector<Platform::Task<>> tasks;
        for (size_t i = 0; i < boards.size(); ++i)
            if (Board* board = boards[i].Get()) tasks.push_back(step(board, static_cast<int>(i) != larger));
        return Platform::WhenAll(std::move(tasks));
    };
    co_await all([](Board* board, bool silent) { return board->PlayCorrectMoveAsync(silent); });
    co_await all([](Board* board, bool silent) { return board->PlayCorrectRotateAsync(silent); });
    // The voice is skipped on both boards; PlayRightAsync speaks the count once after this run.
    co_await all([](Board* board, bool silent) { return board->PlayCorrectNumberAsync(silent, true); });
}

}  // namespace MyProject::NumberTriangle::TriangleCompare
