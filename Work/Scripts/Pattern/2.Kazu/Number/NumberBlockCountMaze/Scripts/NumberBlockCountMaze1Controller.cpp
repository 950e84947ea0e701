/*
 * Builds a grid maze whose cells show block shapes, where the cells on the path hold the asked
 * number of squares and the others hold different numbers. SetupAsync has the task table checked,
 * picks a grid, clones the cells and gives each a shape in one shared colour and scale. It then
 * passes the cells to the core controller, which it awaits last. Check and ScaleFor share one rule
 * about shape sizes, so that a draw from a checked row finds its scale.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlockCountMaze/Scripts/NumberBlockCountMaze1Controller.h"
#include <algorithm>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedWorkNumberBoxCount1PatternMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberBlockShapes/NumberBlockShapes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlockCountMaze/Master/Generated/WorkNumberBlockCountMazeMasters.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberBlockCountMaze1::MazeCell, NumberBlockCountMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(NumberBlockCountMaze1Controller, NumberBlockCountMaze1Controller);

// The scale goes on the panel inside the cell, so the cell's own transform stays as it was cloned.
void NumberBlockCountMaze1::MazeCell::Setup(const WisdomFallShape1::ShapeData& shape, CommonSpriteColorType colorType, float scale) {
    m_blockPanel->Setup(shape, colorType);
    m_blockPanel->SetLocalScale(scale);
}

// Gives feedback only and judges nothing. The collider is unnamed because the reaction is the same
// whatever touched the cell.
void NumberBlockCountMaze1::MazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_blockPanel.Get());
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

float NumberBlockCountMaze1Controller::ScaleFor(std::span<const float> scales, int largestSide) {
    // The list starts at side 2: with three scales, sides 2, 3 and 4 are served, and side 3 takes
    // scales[1]. Sides 1 and 5 throw. Testing for less than 2 first keeps a negative difference
    // from being cast to a huge index.
    if (largestSide < 2 || static_cast<size_t>(largestSide - 2) >= scales.size())
        throw Platform::InvalidOperationException("no cell scale for shapes " + std::to_string(largestSide) + " squares across");
    return scales[static_cast<size_t>(largestSide - 2)];
}

void NumberBlockCountMaze1Controller::Check(const std::string& path, std::span<const WorkNumberBlockCountMaze1Master> rows, std::span<const float> scales) {
    for (const WorkNumberBlockCountMaze1Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId());
        if (row.IncorrectCounts().empty()) throw Platform::InvalidOperationException(where + ": no other count for the cells off the path");
        // An off-path cell with the asked count would look like part of the path, so the two sets
        // must not overlap.
        if (std::ranges::find(row.IncorrectCounts(), row.CorrectCount()) != row.IncorrectCounts().end())
            throw Platform::InvalidOperationException(where + ": another count equal to the asked " + std::to_string(row.CorrectCount()));
        std::vector<int> counts = row.IncorrectCounts();
        counts.push_back(row.CorrectCount());
        // Runs before the sides are measured, because smallestSide reads the shapes of these same
        // counts and has nothing to measure for a count without any.
        NumberBlockShapes::CheckCounts(where, counts, 1, {});
        // Every shape may meet the others on one grid, so each needs its scale; the path cells alone
        // (or, failing them, the others alone) must make the largest side at least 2.
        auto smallestSide = [&](std::span<const int> of) {
            // A start value far above any real side, so the first shape measured replaces it.
            int smallest = 1 << 20;
            for (int count : of)
                for (const WorkNumberBoxCount1PatternMaster* pattern : NumberBlockShapes::PatternsOf(count)) {
                    const WisdomFallShape1::ShapeData shape = NumberBlockShapes::ShapeOf(*pattern);
                    const int side = std::max(shape.Width(), shape.Height());
                    // Uses the same offset as ScaleFor, but lets side 1 pass as index 0, since a
                    // single square is fine beside a larger shape. With two scales, side 3 gives
                    // index 1 and passes, while side 4 gives index 2 and throws.
                    if (static_cast<size_t>(std::max(side - 2, 0)) >= scales.size())
                        throw Platform::InvalidOperationException(where + ": no cell scale for the shape \"" + pattern->Sample() + "\"");
                    smallest = std::min(smallest, side);
                }
            return smallest;
        };
        // A named local, because the span below needs an int in memory to point at.
        const int correct = row.CorrectCount();
        const int onPath = smallestSide(std::span<const int>(&correct, 1));
        const int offPath = smallestSide(row.IncorrectCounts());
        // One group that cannot produce a one-square side is enough. Asked count 1 gives onPath 1,
        // but with 2 and 3 as the others offPath is at least 2 and the row passes.
        if (onPath < 2 && offPath < 2)
            throw Platform::InvalidOperationException(where + ": a grid may hold shapes one square across only, its largest side must be 2 or more");
    }
}

Platform::Task<> NumberBlockCountMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupDataRef) {
    // Kept by value: the caller's record need not outlive the core's set-up.
    const WorkMixPatternSetupData setupData = setupDataRef;
    const std::string& path = setupData.Row().TablePath("tasks");
    const auto& table = setupData.Tables().Get<WorkNumberBlockCountMaze1Master>("tasks");
    setupData.Tables().CheckOnce([&] { Check(path, table.All(), m_scales); });
    const WorkNumberBlockCountMaze1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(path + ": no row for task id " + std::to_string(setupData.TaskId()));

    const auto& grids = setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(*row));
    std::vector<NumberBlockCountMaze1::MazeCell*> cells =
        GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), *row, grid, *m_coreController);
    // One count per cell, in the order of the cells: the asked count on the path, one of the
    // others elsewhere. Patterns and shapes keep that order, and the set-up loop relies on it.
    const std::vector<int> counts = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas3<int>(grid, row->CorrectCount(), row->IncorrectCounts());
    const std::vector<const WorkNumberBoxCount1PatternMaster*> patterns = UsedWorkNumberBoxCount1PatternMasters::Get(counts);
    std::vector<WisdomFallShape1::ShapeData> shapes;
    int side = 0;
    for (const WorkNumberBoxCount1PatternMaster* pattern : patterns) {
        shapes.push_back(NumberBlockShapes::ShapeOf(*pattern));
        // Tracks the largest side over the whole grid, not per cell. Sides 1, 3 and 2 give 3, so
        // all the cells take m_scales[1] and their squares come out equally large.
        side = std::max({side, shapes.back().Width(), shapes.back().Height()});
    }
    // A single colour for the whole grid, so colour does not give the path away.
    const CommonSpriteColorType color = UsedColorTypes::UnusedElementAtRandom(m_colorTypes);
    const float scale = ScaleFor(m_scales, side);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(shapes[i], color, scale);
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>(cells.begin(), cells.end()));

    setupData.SetRowTitle({{"count", std::to_string(row->CorrectCount()), VoiceUtils::GetVoiceFileName(row->CorrectCount())}});
    // The core works on base pointers, so the list is converted here, after the last use that
    // needs MazeCell::Setup.
    std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*> bases(cells.begin(), cells.end());
    // Comes last so that the core receives cells that already have their shapes. Awaiting it means
    // this set-up is finished only when the core's is.
    co_await m_coreController->SetupAsync(setupData, grid, std::move(bases));
}

}  // namespace MyProject
