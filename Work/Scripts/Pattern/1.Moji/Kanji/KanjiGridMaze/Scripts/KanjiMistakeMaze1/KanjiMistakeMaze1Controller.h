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
// The referenced components are complete here, as their serialised fields need.
#include "Work/Scripts/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiMistakeMaze1PatternMaster;

namespace KanjiMistakeMaze1 {

// A kanji word with its readings; off the road one kanji is miswritten under the replaced one's reading.
class MazeCell final : public KanjiWordMaze::WordCell {
public:
    PLATFORM_FIELDS_BASE(MazeCell, KanjiWordMaze::WordCell)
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
    KanjiWordMaze::Tables<WorkKanjiMistakeMaze1PatternMaster> m_tables;

public:
    PLATFORM_FIELDS(KanjiMistakeMaze1Controller, m_coreController, m_mazeCellSource, m_masterTable, m_patternMasterTable, m_gridPatternMasterTable,
                    m_overrideScale)
};

}  // namespace MyProject
