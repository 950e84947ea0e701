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
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiPictureCell.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiSpriteMaze1PatternMaster;

namespace KanjiSpriteMaze1 {

// A kanji word's picture; on the road its own word under it, elsewhere one of its row's wrong words.
class MazeCell final : public KanjiPictureMaze::PictureCell {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkKanjiSpriteMaze1PatternMaster& pattern,
               const std::shared_ptr<Platform::Sprite>& sprite, const KanjiWordMaster& kanjiWord);

    PLATFORM_FIELDS_BASE(MazeCell, KanjiPictureMaze::PictureCell)
};

}  // namespace KanjiSpriteMaze1

// Every cell a different word's picture; the road runs through the pictures under their own word.
class KanjiSpriteMaze1Controller final
    : public GridMazeWorkFrame::FrameController<KanjiSpriteMaze1Controller, WorkKanjiSpriteMaze1PatternMaster, WorkTaskMazeCharactersMaster> {
public:
    using FrameBase = GridMazeWorkFrame::FrameController<KanjiSpriteMaze1Controller, WorkKanjiSpriteMaze1PatternMaster, WorkTaskMazeCharactersMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task without a stored grid of its
    // size, with a word without a pattern row, word row or picture, fewer words than cells, a word over
    // six characters, or a row with no wrong word other than its own.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiSpriteMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(KanjiSpriteMaze1Controller, FrameBase, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
