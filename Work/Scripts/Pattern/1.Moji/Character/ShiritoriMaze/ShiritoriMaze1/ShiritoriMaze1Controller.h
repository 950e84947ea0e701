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
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class CommonSpriteMaster;
class WorkShiritoriMaze1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;

namespace ShiritoriMaze1 {

// A picture with its name under it; on the cursor's first entry the name turns red and its kana jump
// while the word is spoken.
class MazeCell final : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const CommonSpriteMaster* commonSpriteMaster,
               std::shared_ptr<Platform::Sprite> sprite);
    const CommonSpriteMaster* Picture() const { return m_commonSpriteMaster; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;

public:
    PLATFORM_FIELDS_BASE(MazeCell, GridMazeCellBase, m_spriteRenderer, m_nameText)
};

}  // namespace ShiritoriMaze1

// The word-chain maze: every task lays a new random road whose pictures, read from the start, make a
// word chain; every other picture's name can neither follow nor precede a name beside it.
class ShiritoriMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkShiritoriMaze1PatternMaster>;
    using Pictures = std::vector<const CommonSpriteMaster*>;

    // Names of this many characters or more do not fit a cell off the road.
    static constexpr int kMaxOtherNameLength = 6;

    struct Maze {
        NumberMaze1::GridMazeData grid;
        Pictures cells;  // one per grid index
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tables in place of the ones the template names; checked as loaded ones are.
    void SetTables(std::shared_ptr<const TaskTable> tasks, std::shared_ptr<const PatternTable> patterns);

    // The first picture of `pictures` named exactly so, per name; nullptr for a name none has.
    static Pictures FindAllByName(const Pictures& pictures, const std::vector<std::string>& names);
    // The pictures that may stand off the road: shorter names than kMaxOtherNameLength, none of the chain.
    static Pictures OtherCandidates(const Pictures& pictures, const Pictures& chain);
    // One picture per cell: road number k shows chain[k - 1]; every other cell, in index order, a random
    // candidate that neither ends with the first kana nor begins with the last kana of a neighbour
    // already given a picture. Nothing when a cell is left without a candidate.
    static std::optional<Pictures> CellPictures(const NumberMaze1::GridMazeData& grid, const Pictures& chain, const Pictures& candidates);
    // A new grid of the pattern's size and its pictures; InvalidDataException naming the pattern when a
    // cell off its road is left without a word, or when the chain is shorter than a road can be.
    static Maze DrawMaze(const WorkShiritoriMaze1PatternMaster& pattern, const Pictures& chain, const Pictures& candidates);
    // InvalidDataException naming the table and the first task without patterns or with a missing pattern,
    // or the first pattern under 2 by 1, with fewer words than cells, a word the pictures lack, two words
    // that do not chain, or too few other pictures to fill every grid of its size.
    static void Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const Pictures& pictures);

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<ShiritoriMaze1::MazeCell> m_mazeCellSource;
    float m_overrideScale = 1.25f;

private:
    std::shared_ptr<const TaskTable> m_tasks;
    std::shared_ptr<const PatternTable> m_patterns;

public:
    PLATFORM_FIELDS(ShiritoriMaze1Controller, m_coreController, m_mazeCellSource, m_overrideScale)
};

}  // namespace MyProject
