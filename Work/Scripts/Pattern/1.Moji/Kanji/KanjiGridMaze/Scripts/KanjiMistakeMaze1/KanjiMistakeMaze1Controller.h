#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
// The referenced components are complete here, as their serialised fields need.
#include "Work/Scripts/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class IHasColumnRow;
class KanjiWordMaster;
class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiMistakeMaze1PatternMaster;
class WorkVoicePlayer;

namespace KanjiMistakeMaze1 {

// A kanji word, one text per character with its reading above it; off the road one kanji is
// miswritten. On the cursor's first entry the true word is written, turns red and its voice plays.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const KanjiWordMaster& kanjiWord, const std::vector<KanjiRubyData>& pieces);
    const KanjiWordMaster* Word() const { return m_kanjiWordMaster; }
    const std::vector<Platform::TextMesh*>& Texts() const { return m_texts; }

    Platform::Ref<Platform::TextMesh> m_textSource;
    RubySettingAsset m_rubySettingAsset;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const KanjiWordMaster* m_kanjiWordMaster = nullptr;
    std::vector<Platform::TextMesh*> m_texts;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_textSource, m_rubySettingAsset)
};

}  // namespace KanjiMistakeMaze1

// The kanji word maze whose road shows words written right and the other cells a miswritten kanji.
class KanjiMistakeMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
    using PatternTable = MasterTableObject<WorkKanjiMistakeMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tables in place of the ones the fields name; checked as loaded ones are.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns,
                         std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<KanjiMistakeMaze1::MazeCell> m_mazeCellSource;
    std::string m_masterTable;             // resource path of the task table
    std::string m_patternMasterTable;      // of the word-and-wrong-kanji rows
    std::string m_gridPatternMasterTable;  // of the stored grids
    float m_overrideScale = 1.25f;

private:
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
    std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> m_grids;

public:
    PLATFORM_FIELDS(KanjiMistakeMaze1Controller, m_coreController, m_mazeCellSource, m_masterTable, m_patternMasterTable, m_gridPatternMasterTable,
                    m_overrideScale)
};

}  // namespace MyProject
