#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class WorkCharacterSampleMaze1PatternMaster;
class WorkGridMaze1PatternMaster;
class WorkGridMaze1PatternMasterTableObject;
class WorkTaskMazeCharactersMaster;

namespace CharacterSampleMaze1 {

// A cell of the sample maze: one character that hops, turns red and pops when the cursor enters.
class MazeCell final : public GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    void Setup(const std::string& character);
    const std::string& Character() const { return m_character; }

    Platform::Ref<Platform::TextMesh> m_characterText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::string m_character;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_characterText)
};

}  // namespace CharacterSampleMaze1

// The road runs through the cells that show the sample character; every other cell of the task shows
// one and the same look-alike of it, so only the shape tells them apart.
class CharacterSampleMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
    using PatternTable = MasterTableObject<WorkCharacterSampleMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // One character per grid cell in cell order: the row's character on the road, one look-alike drawn
    // for the task on every other cell.
    static std::vector<std::string> CellCharacters(const WorkGridMaze1PatternMaster& grid, const WorkCharacterSampleMaze1PatternMaster& pattern);
    // The scale a grid of this size is drawn at; none leaves the core's scale for the row count.
    std::optional<float> ScaleFor(int column, int row) const;
    // InvalidOperationException naming the table and the first task that asks no character, asks one
    // without a character row or without a look-alike, or whose size has no stored grid.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<CharacterSampleMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::TextMesh> m_sampleCharacterText;
    float m_overrideScale32 = 1.09375f;
    float m_overrideScale43 = 0.90625f;

public:
    PLATFORM_FIELDS(CharacterSampleMaze1Controller, m_coreController, m_mazeCellSource, m_sampleCharacterText, m_overrideScale32,
                    m_overrideScale43)
};

}  // namespace MyProject
