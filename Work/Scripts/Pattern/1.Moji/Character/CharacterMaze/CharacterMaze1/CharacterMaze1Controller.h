#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

namespace MyProject {

class WorkCharacterMaze1Master;

namespace CharacterMaze1 {

// A cell of the kana order maze: one kana, spoken, marked red and hopping when the cursor enters.
class MazeCell final : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    void Setup(const std::string& character);
    const std::string& Character() const { return m_character; }

    Platform::Ref<Platform::TextMesh> m_numberText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::string m_character;

public:
    PLATFORM_FIELDS(MazeCell, m_numberText)
};

}  // namespace CharacterMaze1

// Each task lays a random road through a grid whose cells read the kana table in order from the
// row's start kana; the other cells show kana of the row that never continue the road beside them.
class CharacterMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The kana table of the start kana's script (46 kana, "あ" to "ん").
    static const std::vector<std::string>& KanaTable(const std::string& startCharacter);
    // One kana per cell of the numbered grid: road number n reads the table from the start kana;
    // another cell a kana of the row that is neither a neighbouring road cell's kana nor the one after
    // it, empty when none is left.
    static std::vector<std::string> CellCharacters(const NumberMaze1::GridMazeData& grid, const WorkCharacterMaze1Master& row);
    // InvalidOperationException naming the table and the first row whose grid is under 2 by 2, whose
    // start is not a kana of the table or too near its end for a road through every cell, or that
    // gives no other kana.
    static void Validate(const Table& table, const std::string& tableName);

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<CharacterMaze1::MazeCell> m_mazeCellSource;

public:
    PLATFORM_FIELDS(CharacterMaze1Controller, m_coreController, m_mazeCellSource)
};

}  // namespace MyProject
