#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace MyProject {

class KanjiVoiceMaster;
class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiAnyMaze1PatternMaster;
class WorkVoicePlayer;

namespace KanjiAnyMaze1 {

// What a cell shows and says: a kanji with its reading, or a kana with none.
class MazeCellData final : public IHasVoiceFileName {
public:
    MazeCellData() = default;
    // A kana: no reading, the kana's own voice.
    explicit MazeCellData(const std::string& character);
    MazeCellData(const WorkKanjiAnyMaze1PatternMaster& pattern, const KanjiVoiceMaster& voice);
    // A kanji read as its voice row reads it.
    explicit MazeCellData(const KanjiVoiceMaster& voice);

    const std::string& MainCharacter() const { return m_mainCharacter; }
    const std::string& SubCharacter() const { return m_subCharacter; }
    const std::string& VoiceFileName() const override { return m_voiceFileName; }
    bool operator==(const MazeCellData& other) const {
        return m_mainCharacter == other.m_mainCharacter && m_subCharacter == other.m_subCharacter && m_voiceFileName == other.m_voiceFileName;
    }

private:
    std::string m_mainCharacter;
    std::string m_subCharacter;
    std::string m_voiceFileName;
};

// The kana that fill the cells off the road: hiragana and katakana with voiced marks, less the
// katakana that look like kanji (エカタチニハミロ). Built once.
const std::vector<MazeCellData>& IncorrectDatas();

// A character with its reading above it. On the cursor's first entry both turn red, the reading fades
// in and its kana jump while the character is spoken.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const MazeCellData& data);
    const MazeCellData& Data() const { return m_data; }

    Platform::Ref<Platform::TextMesh> m_subCharacterTex;
    Platform::Ref<Platform::TextMesh> m_mainCharacterTex;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    MazeCellData m_data;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_subCharacterTex, m_mainCharacterTex)
};

}  // namespace KanjiAnyMaze1

// The kanji maze: the road runs through kanji with their readings, every other cell shows a kana.
class KanjiAnyMaze1Controller final
    : public GridMazeWorkFrame::FrameController<KanjiAnyMaze1Controller, WorkKanjiAnyMaze1PatternMaster, WorkTaskMazeCharactersMaster> {
public:
    using FrameBase = GridMazeWorkFrame::FrameController<KanjiAnyMaze1Controller, WorkKanjiAnyMaze1PatternMaster, WorkTaskMazeCharactersMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task without a stored grid of its size
    // whose road its kanji can fill (one kanji a cell), with a kanji without a pattern row, with a row
    // whose reading has no voice, or with more cells than there are kana.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiAnyMaze1::MazeCell> m_mazeCellSource;

    PLATFORM_FIELDS_BASE(KanjiAnyMaze1Controller, FrameBase, m_mazeCellSource)
};

}  // namespace MyProject
