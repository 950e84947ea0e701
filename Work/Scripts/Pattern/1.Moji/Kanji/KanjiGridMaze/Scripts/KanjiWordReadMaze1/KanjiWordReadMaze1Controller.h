#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiWordReadMaze1PatternMaster;

namespace KanjiWordReadMaze1 {

// A kanji word with its readings; off the road one kanji carries a reading it does not have there.
class MazeCell final : public KanjiWordMaze::WordCell {
public:
    PLATFORM_FIELDS_BASE(MazeCell, KanjiWordMaze::WordCell)
};

}  // namespace KanjiWordReadMaze1

// The kanji word maze whose road reads every kanji right and the other cells read one kanji wrong.
class KanjiWordReadMaze1Controller final
    : public GridMazeWorkFrame::FrameController<KanjiWordReadMaze1Controller, WorkKanjiWordReadMaze1PatternMaster, WorkTaskMazeCharactersMaster> {
public:
    using FrameBase =
        GridMazeWorkFrame::FrameController<KanjiWordReadMaze1Controller, WorkKanjiWordReadMaze1PatternMaster, WorkTaskMazeCharactersMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The rows' check (KanjiWordReadMaze1Rows::Validate).
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiWordReadMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(KanjiWordReadMaze1Controller, FrameBase, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
