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
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeFrameController.h"

namespace MyProject {

class KanjiWordMaster;
class WorkGridMaze1PatternMaster;
class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiWordFindMaze1PatternMaster;
class WorkVoicePlayer;

namespace KanjiWordFindMaze1 {

// One character; on the cursor's first entry it hops, turns red, every voice stops and a short sound plays.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const std::string& character);
    Platform::TextMesh* CharacterText() const { return m_characterText.Get(); }

    Platform::Ref<Platform::TextMesh> m_characterText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_characterText)
};

}  // namespace KanjiWordFindMaze1

// A sample picture beside the maze; the road spells its kanji word character by character, the other
// cells show hiragana the word does not hold, each once.
class KanjiWordFindMaze1Controller final
    : public GridMazeWorkFrame::FrameController<KanjiWordFindMaze1Controller, WorkKanjiWordFindMaze1PatternMaster, WorkTaskMazeCharactersMaster> {
public:
    using FrameBase =
        GridMazeWorkFrame::FrameController<KanjiWordFindMaze1Controller, WorkKanjiWordFindMaze1PatternMaster, WorkTaskMazeCharactersMaster>;
    using Pattern = WorkKanjiWordFindMaze1PatternMaster;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The stored grids of the task's size whose road has one cell per character of the word.
    static std::vector<const WorkGridMaze1PatternMaster*> GridsFor(const WorkGridMaze1PatternMasterTableObject& grids,
                                                                   const WorkTaskMazeCharactersMaster& task, const std::string& kanjiWord);
    // One character per cell: the word in order on the road, hiragana outside the word elsewhere, none twice.
    static std::vector<std::string> CellCharacters(const WorkGridMaze1PatternMaster& grid, const std::string& kanjiWord);
    // InvalidOperationException naming the table and the first task with a word without a pattern row,
    // word row or picture, of fewer than two or more than six characters, or without a grid of the
    // task's size whose road is as long as the word.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<KanjiWordFindMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<SpriteButtonWithCheckmark> m_sampleSpriteButton;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;

public:
    PLATFORM_FIELDS_BASE(KanjiWordFindMaze1Controller, FrameBase, m_mazeCellSource, m_sampleSpriteButton, m_overrideScale32, m_overrideScale43)
};

}  // namespace MyProject
