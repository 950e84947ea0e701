#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Tween/Ease.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleComponents.h"

namespace MyProject {

class WorkBlockPuzzle1PatternMaster;
class WorkTaskPatternMaster;

class ButtonEvent;

namespace BlockPuzzle::BlockPuzzle1 {

// Drag the blocks into the frame until every cell of it is covered. There is no wrong answer: a block
// that does not fit glides home.
class BlockPuzzle1Controller : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkBlockPuzzle1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task (and pattern) of the first task without a
    // pattern, with a pattern id the pattern table lacks or whose board its blocks cannot fill, or
    // asking for more blocks than there are colours or homes. Turnable: the shapes may be turned to fill it.
    static void Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns,
                         const std::string& patternTableName, int colorCount, int homeCount, bool turnable = false);

    Platform::Ref<BoardComponent> m_boardComponent;
    Platform::Ref<BlockComponent> m_blockSource;
    Platform::Ref<PieceComponent> m_pieceSource;
    Platform::Ref<PlacedSlotComponent> m_placedSlotSource;
    std::vector<Platform::Ref<SpawnPointComponent>> m_leftSpawnPoints;
    std::vector<Platform::Ref<SpawnPointComponent>> m_rightSpawnPoints;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<CommonSpriteColorType> m_colorTypes;
    int m_baseSortingOrder = 10;

    PLATFORM_FIELDS(BlockPuzzle1Controller, m_boardComponent, m_blockSource, m_pieceSource, m_placedSlotSource, m_leftSpawnPoints,
                    m_rightSpawnPoints, m_tweenCheckmark, m_colorTypes, m_baseSortingOrder)

protected:
    struct Context;
    // Whether the child can turn the blocks, so that a board is checked against every turn of them.
    virtual bool Turnable() const { return false; }
    virtual glm::vec2 BoardOffset() const { return glm::vec2(0.0f); }
    // After the blocks are made.
    virtual void OnBlocksReady(std::shared_ptr<Context> /*context*/) {}
    virtual void OnPointerDownBlock(const Context& context, BlockComponent* touched);
    virtual void OnPointerUpBlock(BlockComponent* /*released*/) {}

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context);
};

// The same puzzle with a button that turns every block not on the board a quarter turn clockwise.
class RotateBlockPuzzle1Controller final : public BlockPuzzle1Controller {
public:
    Platform::Ref<ButtonEvent> m_rotateButton;
    float m_rotateDuration = 0.375f;
    Platform::Ease m_rotateEase = Platform::Ease::OutCubic;
    glm::vec2 m_boardOffset{0.0f};

    PLATFORM_FIELDS_BASE(RotateBlockPuzzle1Controller, BlockPuzzle1Controller, m_rotateButton, m_rotateDuration, m_rotateEase, m_boardOffset)

protected:
    bool Turnable() const override { return true; }
    glm::vec2 BoardOffset() const override { return m_boardOffset; }
    void OnBlocksReady(std::shared_ptr<Context> context) override;
    void OnPointerDownBlock(const Context& context, BlockComponent* touched) override;
    void OnPointerUpBlock(BlockComponent* released) override;

private:
    Platform::Task<> TurnAsync(std::shared_ptr<Context> context);
};

}  // namespace BlockPuzzle::BlockPuzzle1
}  // namespace MyProject
