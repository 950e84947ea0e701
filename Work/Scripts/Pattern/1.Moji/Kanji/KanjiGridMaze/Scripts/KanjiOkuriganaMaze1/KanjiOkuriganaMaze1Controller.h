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
class WorkKanjiOkuriganaMaze1PatternMaster;

namespace KanjiOkuriganaMaze1 {

// A kanji word without readings: on the road as it is written, off it one of its row's wrongly written
// forms. The readings appear with the true word when the cursor reaches it.
class MazeCell final : public KanjiWordMaze::WordCell {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkKanjiOkuriganaMaze1PatternMaster& row,
               const KanjiWordMaster& kanjiWord);

    PLATFORM_FIELDS_BASE(MazeCell, KanjiWordMaze::WordCell)
};

}  // namespace KanjiOkuriganaMaze1

// The kanji word maze whose road shows words with the right okurigana and the other cells wrong ones.
class KanjiOkuriganaMaze1Controller final
    : public GridMazeWorkFrame::FrameController<KanjiOkuriganaMaze1Controller, WorkKanjiOkuriganaMaze1PatternMaster, WorkTaskMazeCharactersMaster> {
public:
    using FrameBase =
        GridMazeWorkFrame::FrameController<KanjiOkuriganaMaze1Controller, WorkKanjiOkuriganaMaze1PatternMaster, WorkTaskMazeCharactersMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The rows' check (KanjiOkuriganaMaze1Rows::Validate).
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiOkuriganaMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(KanjiOkuriganaMaze1Controller, FrameBase, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
