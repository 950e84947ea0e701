#pragma once
#include <memory>
#include <optional>
#include <string>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace MyProject {

class IHasColumnRow;
class KanjiVoiceMaster;
class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiReadMaze1PatternMaster;
class WorkVoicePlayer;

namespace KanjiReadMaze1 {

// A kanji with a reading above it: its own reading on the road, one that is not elsewhere. On the
// cursor's first entry both turn red and the reading's kana jump while the right reading is spoken.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, bool isCorrect, const WorkKanjiReadMaze1PatternMaster& pattern,
               const KanjiVoiceMaster& kanjiVoice);
    const WorkKanjiReadMaze1PatternMaster* Pattern() const { return m_patternMaster; }

    Platform::Ref<Platform::TextMesh> m_hiraganaText;
    Platform::Ref<Platform::TextMesh> m_kanjiText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiVoiceMaster* m_kanjiVoiceMaster = nullptr;
    const WorkKanjiReadMaze1PatternMaster* m_patternMaster = nullptr;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_hiraganaText, m_kanjiText)
};

}  // namespace KanjiReadMaze1

// The kanji reading maze: every cell a kanji with a reading; on the road the reading is the kanji's.
class KanjiReadMaze1Controller final
    : public GridMazeWorkFrame::FrameController<KanjiReadMaze1Controller, WorkKanjiReadMaze1PatternMaster, WorkTaskMazeCharactersMaster> {
public:
    using FrameBase = GridMazeWorkFrame::FrameController<KanjiReadMaze1Controller, WorkKanjiReadMaze1PatternMaster, WorkTaskMazeCharactersMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::optional<float> ScaleFor(const IHasColumnRow& size) const;
    // InvalidOperationException naming the table and the first task without a stored grid of its size,
    // with a kanji without a pattern row, with fewer rows than its cells, or with a row whose reading has
    // no voice, no wrong reading, or its own reading among the wrong ones.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiReadMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS_BASE(KanjiReadMaze1Controller, FrameBase, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
