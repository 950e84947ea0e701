/*
 * Runs a puzzle in which blocks are dragged onto a board until its frame is full, plus a variant
 * with a button that turns the loose blocks. SetupAsync picks a task and one of its patterns, has
 * the tables checked by Validate, gives the board and its shapes the same turn, and then builds
 * the markers and blocks. From there callbacks drive it: the board's clear callback starts
 * AnswerAsync, and the blocks' pointer callbacks reach virtual hooks that the turning variant
 * overrides. A shared Context carries the scene and the blocks from setup to these later steps.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzle1Controller.h"
#include <algorithm>
#include <array>
#include "Base/Master/BlockPuzzleMaster/Master/Generated/Scripts/Runtime/WorkBlockPuzzle1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::BlockPuzzle::BlockPuzzle1 {

PLATFORM_REGISTER_COMPONENT(BlockPuzzle1Controller, BlockPuzzle1Controller);
PLATFORM_REGISTER_COMPONENT(RotateBlockPuzzle1Controller, RotateBlockPuzzle1Controller);

namespace {

// Quarter turns clockwise that a whole pattern, board and blocks together, may be given.
constexpr std::array<int, 4> ROTATE_COUNTS{0, 1, 2, 3};

// Shared by Validate and SetupAsync, so a pattern is read at setup under exactly the rules it was
// checked with.
BlockPattern ParsePattern(const WorkBlockPuzzle1PatternMaster& row, const std::string& name, bool turnable) {
    return BlockPattern::Parse(row.Board(), {row.Block1(), row.Block2(), row.Block3(), row.Block4()}, name, turnable);
}

std::vector<SpawnPointComponent*> Shuffled(const std::vector<Platform::Ref<SpawnPointComponent>>& refs) {
    std::vector<SpawnPointComponent*> points;
    for (const auto& ref : refs)
        if (SpawnPointComponent* point = ref.Get()) points.push_back(point);
    return Sorvel::EnumerableExtensionMethods::Shuffle(points);
}

}  // namespace

// What the callbacks of one task need after SetupAsync has returned. The blocks are listed in id
// order, so the block with id n is at index n - 1.
struct BlockPuzzle1Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::vector<BlockComponent*> blocks;
};

void BlockPuzzle1Controller::Validate(const TaskTable& tasks, const std::string& taskTableName, const PatternTable& patterns,
                                      const std::string& patternTableName, int colorCount, int homeCount, bool turnable) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = taskTableName + " task " + std::to_string(task.TaskId());
        // SetupAsync draws a pattern id from this list, so an empty one would leave it nothing to
        // draw.
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern to draw");
        for (int patternId : task.PatternIds()) {
            const std::string pattern = where + ", pattern " + std::to_string(patternId);
            const WorkBlockPuzzle1PatternMaster* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
            if (!row) throw Platform::InvalidOperationException(pattern + ": no row in " + patternTableName);
            // The checks below throw the same FormatException as the parser, so the single catch
            // can put the task and pattern in front of every message.
            try {
                const BlockPattern parsed = ParsePattern(*row, patternTableName + " " + std::to_string(patternId), turnable);
                const int count = static_cast<int>(parsed.blocks.size());
                if (row->SlotSize() <= 0.0f) throw Platform::FormatException("a slot size of at most 0");
                // Colours and homes are handed out one per block. A pattern of 4 blocks with 3
                // colours ends here as "4 blocks but 3 colours".
                if (count > colorCount) throw Platform::FormatException(std::to_string(count) + " blocks but " + std::to_string(colorCount) + " colours");
                if (count > homeCount) throw Platform::FormatException(std::to_string(count) + " blocks but " + std::to_string(homeCount) + " homes");
            } catch (const Platform::FormatException& e) {
                throw Platform::InvalidOperationException(pattern + ": " + e.what());
            }
        }
    }
}

Platform::Task<> BlockPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto& patterns = setupData.Tables().Get<WorkBlockPuzzle1PatternMaster>("patterns");
    const std::string& patternTable = setupData.Row().TablePath("patterns");
    // Every home is paired left and right, so the homes in use are twice the shorter list.
    const int homeCount = 2 * static_cast<int>(std::min(m_leftSpawnPoints.size(), m_rightSpawnPoints.size()));
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setupData, [&](const TaskTable& tasks, const std::string& path) {
        Validate(tasks, path, patterns, patternTable, static_cast<int>(m_colorTypes.size()), homeCount, Turnable());
    });
    const int patternId = UsedPatternIds::GetUnusedPatternId(task);
    // Dereferenced without a null check: this relies on Validate having refused any task whose
    // pattern id has no row.
    const WorkBlockPuzzle1PatternMaster& row = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    const BlockPattern pattern = ParsePattern(row, patternTable + " " + std::to_string(patternId), Turnable());
    const int blockCount = static_cast<int>(pattern.blocks.size());
    const float slotSize = row.SlotSize();
    const glm::vec2 offset = BoardOffset();

    const std::vector<CommonSpriteColorType> colors = Sorvel::EnumerableExtensionMethods::RandomElements(m_colorTypes, blockCount);
    // Only rows that allow it are turned; the others keep the orientation written in the table.
    const int turns = row.CanRotate() ? UsedValuesStatic::Get(ROTATE_COUNTS) : 0;

    // Blocks 1 and 3 start on the left, 2 and 4 on the right.
    const std::vector<SpawnPointComponent*> left = Shuffled(m_leftSpawnPoints), right = Shuffled(m_rightSpawnPoints);
    std::vector<glm::vec2> homes;
    // With three blocks this takes left 0, right 0 and left 1; the inner check then stops a fourth
    // home from being added.
    for (size_t i = 0; homes.size() < static_cast<size_t>(blockCount); ++i) {
        homes.push_back(left[i]->localPositionXY());
        if (homes.size() < static_cast<size_t>(blockCount)) homes.push_back(right[i]->localPositionXY());
    }

    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();

    BoardComponent* board = m_boardComponent.Get();
    // The board gets the same number of turns as the blocks below, so a covering found for the
    // unturned pattern still exists. Width and height are read after the turn: a board 3 wide and
    // 2 high is 2 wide and 3 high after one turn.
    const DigitGrid cells = RotateClockwise(pattern.board, turns);
    const int width = cells.width, height = cells.height;
    // The callback returns nothing, so the answer task is started and left to run; the captured
    // pointer keeps the context alive for it.
    std::function<void()> onClear = [this, context] { AnswerAsync(context).Forget(); };
    board->Setup(cells, slotSize, offset, std::move(onClear));

    // The board is centred on the offset, so the corner is half its size away, with the height
    // negated because y points up. A 4 by 3 board with slot size 1 gives (2, -1.5) plus the
    // offset.
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) {
        // The board's lower right corner.
        const glm::vec2 corner = glm::vec2(static_cast<float>(width), -static_cast<float>(height)) * (slotSize / 2.0f) + offset;
        checkmark->SetLocalPosition(glm::vec3(corner, 0.0f));
    }

    // One marker is made for every cell, even those outside the frame, so that marker i and cell i
    // stay in step in the loop below.
    const std::vector<PlacedSlotComponent*> markers =
        CloneExtensionMethods::Clone(m_placedSlotSource.Get(), static_cast<int>(cells.cells.size()), board->GetNode(), width, slotSize);
    for (size_t i = 0; i < markers.size(); ++i) {
        // Clone is not given the board offset, so it is added here to line the markers up with the
        // board's cells.
        markers[i]->SetLocalPosition(markers[i]->localPosition() + glm::vec3(offset, 0.0f));
        if (auto* renderer = markers[i]->GetNode()->GetComponent<Platform::SpriteRenderer>()) renderer->SetSize({slotSize, slotSize});
        // Only frame cells are empty at this point, so the markers that stay visible draw the
        // frame.
        Sorvel::ComponentExtensionMethods::SetActive(markers[i], cells.cells[i] != EMPTY_SLOT);
    }

    context->blocks = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_blockSource.Get(), blockCount);
    for (int i = 0; i < blockCount; ++i) {
        BlockComponent* block = context->blocks[static_cast<size_t>(i)];
        const auto at = static_cast<size_t>(i);
        // Ids start at 1 because 0 marks an empty slot. Shape, home and colour all come from the
        // same index.
        block->Setup(i + 1, homes[at], m_pieceSource.Get(), RotateClockwise(pattern.blocks[at], turns), slotSize, colors[at]);
        block->SetSortingOrder(m_baseSortingOrder + i);
        // The block callback takes no share in the context. It relies on the shared copies, such
        // as the one captured by onClear, to keep the context alive for as long as blocks can be
        // touched.
        Context* raw = context.get();
        block->onPointerDown = [this, raw](BlockComponent* touched) { OnPointerDownBlock(*raw, touched); };
        block->onPointerUp = [this](BlockComponent* released) { OnPointerUpBlock(released); };
    }
    // Called once every block is set up and listed in the context, so an override can use them
    // all.
    OnBlocksReady(context);

    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(MyProjectUtils::OrderByTopLeftToBottomRight(context->blocks));
    co_return;
}

// The other blocks are renumbered from the base order in list order. With a base of 10 and four
// blocks they get 10, 11 and 12, and the touched one gets 13, so the numbers never grow from touch
// to touch.
void BlockPuzzle1Controller::OnPointerDownBlock(const Context& context, BlockComponent* touched) {
    // The touched block is drawn over the others.
    int order = m_baseSortingOrder;
    for (BlockComponent* block : context.blocks)
        if (block != touched) block->SetSortingOrder(order++);
    touched->SetSortingOrder(order);
}

// The context is taken by value, so the coroutine owns a share of it across its waits.
Platform::Task<> BlockPuzzle1Controller::AnswerAsync(std::shared_ptr<Context> context) {
    // Held until the coroutine ends, so taps stay blocked through both delays and the scene's
    // answer.
    auto block = TapBlocker::Block("BlockPuzzle1.Answer");
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) checkmark->Play();
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    BoardComponent* board = m_boardComponent.Get();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(board);
    for (BlockComponent* placed : board->PlacedBlockComponents()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(placed);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

// The click handler keeps its own share of the context, from which each press works out anew which
// blocks are loose.
void RotateBlockPuzzle1Controller::OnBlocksReady(std::shared_ptr<Context> context) {
    if (ButtonEvent* button = m_rotateButton.Get()) button->SetOnClick([this, context] { TurnAsync(context).Forget(); });
}

void RotateBlockPuzzle1Controller::OnPointerDownBlock(const Context& context, BlockComponent* touched) {
    BlockPuzzle1Controller::OnPointerDownBlock(context, touched);
    // No turn while a block is held: it would turn under the finger.
    if (ButtonEvent* button = m_rotateButton.Get()) button->SetCollider2DEnabled(false);
}

// Undoes what OnPointerDownBlock did to the button; without this it would stay dead after the
// first touch of a block.
void RotateBlockPuzzle1Controller::OnPointerUpBlock(BlockComponent*) {
    if (ButtonEvent* button = m_rotateButton.Get()) button->SetCollider2DEnabled(true);
}

// Turns every block that is not on the board at the time of the press. Placed blocks are left
// alone, since the board has already recorded the cells they cover.
Platform::Task<> RotateBlockPuzzle1Controller::TurnAsync(std::shared_ptr<Context> context) {
    const std::vector<BlockComponent*>& placed = m_boardComponent.Get()->PlacedBlockComponents();
    std::vector<BlockComponent*> loose;
    for (BlockComponent* candidate : context->blocks)
        if (std::find(placed.begin(), placed.end(), candidate) == placed.end()) loose.push_back(candidate);
    // Leaves before taps are blocked, as there is nothing to animate.
    if (loose.empty()) co_return;
    auto block = TapBlocker::Block("RotateBlockPuzzle1.Turn");
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (BlockComponent* turning : loose) {
        // The target is worked out from the angle at the press, for example 0 to -90, so a turn
        // must not begin while another is running. The tap block held until the end of the
        // sequence sees to that.
        const float angle = turning->localEulerAngles().z;
        turning->PlayCrossFade();
        // Joined rather than appended, so all the loose blocks turn at the same time.
        sequence.Join(Platform::DOLocalRotateZ(turning->transform(), angle - 90.0f, m_rotateDuration).SetEase(m_rotateEase));
    }
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

}  // namespace MyProject::BlockPuzzle::BlockPuzzle1
