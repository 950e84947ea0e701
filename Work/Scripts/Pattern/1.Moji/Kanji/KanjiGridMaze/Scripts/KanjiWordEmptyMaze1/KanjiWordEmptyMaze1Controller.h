#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiPictureCell.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class WorkGridMaze1PatternMaster;
class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiWordEmptyMaze1PatternMaster;

namespace KanjiWordEmptyMaze1 {

// A kanji word's picture under its word with one kanji covered by the circle; the whole word once
// the cursor enters.
class MazeCell final : public KanjiPictureMaze::PictureCell {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::shared_ptr<Platform::Sprite>& sprite,
               const std::string& correctName, const std::string& hiddenName);

    PLATFORM_FIELDS_BASE(MazeCell, KanjiPictureMaze::PictureCell)
};

}  // namespace KanjiWordEmptyMaze1

// A sample kanji beside the maze; the road runs through the words whose circle it fills.
class KanjiWordEmptyMaze1Controller final
    : public GridMazeWorkFrame::FrameController<KanjiWordEmptyMaze1Controller, WorkKanjiWordEmptyMaze1PatternMaster, WorkTaskMazeCharactersMaster> {
public:
    using FrameBase =
        GridMazeWorkFrame::FrameController<KanjiWordEmptyMaze1Controller, WorkKanjiWordEmptyMaze1PatternMaster, WorkTaskMazeCharactersMaster>;
    using Pattern = WorkKanjiWordEmptyMaze1PatternMaster;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The "○" in the common aqua.
    static std::string CircleMark();
    // The word with the first `kanji` in it covered by the circle.
    static std::string HiddenName(const std::string& kanjiWord, const std::string& kanji);
    // Rows whose kanji is the sample.
    static std::vector<const Pattern*> RoadRows(const PatternTable& patterns, const std::string& sample);
    // Rows that cannot take the sample: another kanji, a word without it and none of the road's words.
    static std::vector<const Pattern*> WrongRows(const PatternTable& patterns, const std::string& sample, const std::vector<const Pattern*>& road);
    // InvalidOperationException naming the table and the first task without a kanji, with a kanji that
    // has no row or no grid within the task's size, too few wrong rows for a grid it may draw, or a row
    // whose kanji is not in its word, whose word is over six characters or has no word row or picture.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiWordEmptyMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::TextMesh> m_sampleCharacterText;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

    PLATFORM_FIELDS_BASE(KanjiWordEmptyMaze1Controller, FrameBase, m_mazeCellSource, m_sampleCharacterText, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
