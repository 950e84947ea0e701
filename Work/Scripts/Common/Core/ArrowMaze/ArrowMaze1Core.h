#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridSequenceMazeCore1Controller.h"

namespace MyProject {

class WorkArrowMaze1Master;
namespace NumberMaze1 {
class GridMazeData;
}

namespace ArrowMaze1Core {
// The arrows' ways; colour k of a task belongs to way k.
enum class DirectionType : int { LEFT = 0, UP = 1, RIGHT = 2, DOWN = 3 };
}  // namespace ArrowMaze1Core

// A cell of the arrow maze: it shows a way in its own manner and pulses once when the cursor first
// passes it after the play-in. Other works give the core arrows of their own kind.
class ArrowBase : public GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase {
public:
    // Colours by way: colours[k] is the colour of way k.
    virtual void Setup(ArrowMaze1Core::DirectionType direction, const std::vector<CommonSpriteColorType>& colours) = 0;
    ArrowMaze1Core::DirectionType Direction() const { return m_direction; }

protected:
    void DoOnHit(Platform::Collider2D* other) override;
    ArrowMaze1Core::DirectionType m_direction = ArrowMaze1Core::DirectionType::RIGHT;

    PLATFORM_FIELDS_BASE(ArrowBase, GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase)
};

namespace ArrowMaze1 {
// An arrow picture drawn pointing right, turned to its way and tinted with the way's strong colour.
class Arrow final : public ArrowBase {
public:
    // Any other way: ArgumentOutOfRangeException naming "directionType".
    void Setup(ArrowMaze1Core::DirectionType direction, const std::vector<CommonSpriteColorType>& colours) override;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS_BASE(Arrow, ArrowBase, m_spriteRenderer)
};
}  // namespace ArrowMaze1

// The arrow maze on the generated-path grid maze: every path cell's arrow points at the next path cell,
// the goal's to the exit, every other cell's anywhere. The child follows the arrows with the cursor.
class ArrowMaze1CoreController final : public Sorvel::CacheableBehaviour {
public:
    using Table = MasterTableObject<WorkArrowMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, ArrowBase* arrowSource);
    Platform::Task<> OnAfterPlayInAsync() { co_return; }

    // The way of each cell in cell order: towards the next path number (left, right, up, down tested
    // in that order), RIGHT on the goal, a random way off the path.
    static std::vector<ArrowMaze1Core::DirectionType> Directions(const std::vector<int>& numbers, int column, int row);
    // Four different colours of the list in random order; InvalidOperationException with fewer.
    static std::vector<CommonSpriteColorType> PickColours(const std::vector<CommonSpriteColorType>& colorTypes);
    // InvalidOperationException naming the table and the task of the first row without a width of at
    // least 2, a height of at least 1 or a scale above 0.
    static void Validate(const Table& table, const std::string& tableName);

    Platform::Ref<GridSequenceMazeCore::GridSequenceMazeCore1::GridSequenceMazeCore1Controller> m_coreController;
    Platform::Ref<Platform::SpriteRenderer> m_firstArrow;
    Platform::Ref<Platform::SpriteRenderer> m_lastArrow;
    std::string m_masterTableObject;
    std::vector<CommonSpriteColorType> m_colorTypes;

    PLATFORM_FIELDS(ArrowMaze1CoreController, m_coreController, m_firstArrow, m_lastArrow, m_masterTableObject, m_colorTypes)
};

}  // namespace MyProject
