#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

namespace MyProject {

class HowToCountTypeNumberMaster;
class WorkNumberHowToCountMaze1Master;
class WorkVoicePlayer;

namespace NumberHowToCountMaze1 {
// A counting word of the maze: read aloud, red and hopping once the cursor first enters it after the
// play-in.
class MazeCell final : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    // The row is one of the shipped table's, which outlives the task.
    void Setup(std::shared_ptr<WorkVoicePlayer> workVoicePlayer, const HowToCountTypeNumberMaster& howToCountTypeNumberMaster);
    const HowToCountTypeNumberMaster* HowToCountTypeNumber() const { return m_howToCountTypeNumberMaster; }

    Platform::Ref<Platform::TextMesh> m_text;

protected:
    void DoOnHit(Platform::Collider2D* other) override;

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const HowToCountTypeNumberMaster* m_howToCountTypeNumberMaster = nullptr;
    PLATFORM_FIELDS_BASE(MazeCell, GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase, m_text)
};
}  // namespace NumberHowToCountMaze1

// The counting-word maze: a picture to count and a generated path whose cells read the counter's words
// from one upwards; the other cells read words that no path neighbour leads to. The kind of its own
// work row: the row's "tasks" table and title ({thing}: the thing's name and voice).
class NumberHowToCountMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkNumberHowToCountMaze1Master>;
    // The numbers an off-path cell may read.
    static constexpr std::array<int, 10> ALL_NUMBERS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the task of the first row without a grid of at
    // least 2 x 2, without a picture to count with its counter, or without the counter's words for 1
    // to 10 and for every number of the longest path of its grid.
    static void Validate(const Table& table, const std::string& tableName);
    // A number of ALL_NUMBERS that is neither a neighbour's number nor one more than one.
    static int Distractor(const NumberMaze1::GridMazeData& grid, int index);
    std::optional<float> ScaleFor(int column, int row) const;

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<NumberHowToCountMaze1::MazeCell> m_mazeCellSource;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    float m_overrideScale = 1.25f;

    PLATFORM_FIELDS(NumberHowToCountMaze1Controller, m_coreController, m_mazeCellSource, m_spriteRenderer, m_overrideScale)

private:
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
};

}  // namespace MyProject
