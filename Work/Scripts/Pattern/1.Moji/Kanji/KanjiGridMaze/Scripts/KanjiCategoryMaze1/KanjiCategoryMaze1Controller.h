#pragma once
#include <memory>
#include <string>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiAnyMaze1/KanjiAnyMaze1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiCategory1PatternMaster;

namespace KanjiCategoryMaze1 {
// A kanji with its reading above it reacts as the kanji maze's cells do.
using MazeCell = KanjiAnyMaze1::MazeCell;
}  // namespace KanjiCategoryMaze1

// The kanji category maze: the road runs through kanji of the category the title names, every other
// cell shows a kanji outside it; every cell carries its reading.
class KanjiCategoryMaze1Controller final : public GridMazeWorkFrame::FrameController<KanjiCategoryMaze1Controller, WorkKanjiCategory1PatternMaster> {
public:
    using FrameBase = GridMazeWorkFrame::FrameController<KanjiCategoryMaze1Controller, WorkKanjiCategory1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task with a missing category, or a
    // category with no stored grid within the task's size whose road its kanji fill, with fewer other
    // kanji than such a grid has other cells, or with a kanji no voice row reads.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiCategoryMaze1::MazeCell> m_mazeCellSource;

    PLATFORM_FIELDS_BASE(KanjiCategoryMaze1Controller, FrameBase, m_mazeCellSource)
};

}  // namespace MyProject
