// The block puzzle screen on the shipped template: tasks whose boards cannot be finished are refused
// naming the task and pattern; a drop off the board or on covered cells glides home and is no answer,
// a drop a little off is shifted onto the cells that fit, a placed block picked up frees its cells, and
// the last block ends the task with one right answer. The shot renders a task of the last missions
// headless at 960 x 540; the frame goes to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <type_traits>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/BlockPuzzleMaster/Master/Generated/Scripts/Runtime/WorkBlockPuzzle1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleWorkFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzle1Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::BlockPuzzle::BlockPuzzle1;

std::vector<WorkBlockPuzzle1PatternMaster> Patterns(const std::string& rows) {
    return MasterJson::ParseRows<WorkBlockPuzzle1PatternMaster>(R"({"m_all": [)" + rows + "]}", "test_pattern");
}

TEST(BlockPuzzleTasks, TasksThatCannotBeFinishedAreRefusedNamingTaskAndPattern) {
    // Pattern 1 is a 2 x 2 frame of two bars; pattern 2 leaves a frame cell uncovered; pattern 3 needs
    // three blocks; pattern 4 has no cell size.
    const BlockPuzzle1Controller::PatternTable patterns{Patterns(
        R"({"a": 1, "b": false, "c": 1.2, "d": "00\n00", "e": "11", "f": "11", "g": "", "h": ""},
           {"a": 2, "b": false, "c": 1.2, "d": "00\n00", "e": "11", "f": "1", "g": "", "h": ""},
           {"a": 3, "b": false, "c": 1.2, "d": "00\n00\n00", "e": "11", "f": "11", "g": "11", "h": ""},
           {"a": 4, "b": false, "c": 0, "d": "00\n00", "e": "11", "f": "11", "g": "", "h": ""})")};
    struct Case {
        const char* tasks;
        int colors, homes;
        const char* fault;
    };
    for (const Case& c : {
             Case{R"({"a": 1, "b": []})", 4, 4, "test_task task 1: no pattern"},
             Case{R"({"a": 1, "b": [1]}, {"a": 2, "b": [1, 9]})", 4, 4, "test_task task 2, pattern 9: no row in test_pattern"},
             Case{R"({"a": 1, "b": [2]})", 4, 4, "task 1, pattern 2: test_pattern 2: the blocks do not cover the frame exactly"},
             Case{R"({"a": 1, "b": [3]})", 2, 4, "task 1, pattern 3: 3 blocks but 2 colours"},
             Case{R"({"a": 1, "b": [3]})", 4, 2, "task 1, pattern 3: 3 blocks but 2 homes"},
             Case{R"({"a": 1, "b": [4]})", 4, 4, "task 1, pattern 4: a slot size of at most 0"},
         }) {
        const BlockPuzzle1Controller::TaskTable tasks{
            MasterJson::ParseRows<WorkTaskPatternMaster>(std::string(R"({"m_all": [)") + c.tasks + "]}", "test_task")};
        try {
            BlockPuzzle1Controller::Validate(tasks, "test_task", patterns, "test_pattern", c.colors, c.homes);
            ADD_FAILURE() << "accepted: " << c.tasks;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    const BlockPuzzle1Controller::TaskTable good{MasterJson::ParseRows<WorkTaskPatternMaster>(R"({"m_all": [{"a": 1, "b": [1, 3]}]})", "t")};
    EXPECT_NO_THROW(BlockPuzzle1Controller::Validate(good, "t", patterns, "test_pattern", 4, 4));

    // A bar shown upright in a frame one row high: only the turning work can finish it.
    const BlockPuzzle1Controller::PatternTable upright{
        Patterns(R"({"a": 1, "b": false, "c": 1.2, "d": "0000", "e": "1\n1", "f": "11", "g": "", "h": ""})")};
    const BlockPuzzle1Controller::TaskTable one{MasterJson::ParseRows<WorkTaskPatternMaster>(R"({"m_all": [{"a": 1, "b": [1]}]})", "t")};
    EXPECT_THROW(BlockPuzzle1Controller::Validate(one, "t", upright, "test_pattern", 4, 4), Platform::InvalidOperationException);
    EXPECT_NO_THROW(BlockPuzzle1Controller::Validate(one, "t", upright, "test_pattern", 4, 4, true));
}

// The shipped row of the plain or the turning puzzle.
const TestSupport::ShippedWorkRow& Shipped(bool turning) {
    static const TestSupport::ShippedWorkRow plain("block_puzzle_1_1"), turned("rotate_block_puzzle_1_1");
    return turning ? turned : plain;
}

TEST(BlockPuzzleTasks, EveryShippedTaskCanBeFinishedOnTheShippedTemplates) {
  for (const bool turnable : {false, true}) {
    AdditionCoreTest::Board b;
    const WorkRow& row = Shipped(turnable).Row();
    auto* shipped = turnable ? b.Make<RotateBlockPuzzle1Controller>(row.Kind().templatePath) : b.Make<BlockPuzzle1Controller>(row.Kind().templatePath);
    ASSERT_NE(shipped, nullptr);
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(row.TablePath("tasks"));
    const auto patterns = WorkBlockPuzzle1PatternMaster::LoadTableObject(row.TablePath("patterns"));
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(patterns, nullptr);
    EXPECT_EQ(tasks->All().size(), 50u) << "ten missions of five tasks";
    const int homes = 2 * static_cast<int>(std::min(shipped->m_leftSpawnPoints.size(), shipped->m_rightSpawnPoints.size()));
    EXPECT_EQ(homes, MAX_BLOCKS);
    EXPECT_NO_THROW(BlockPuzzle1Controller::Validate(*tasks, row.TablePath("tasks"), *patterns, row.TablePath("patterns"),
                                                     static_cast<int>(shipped->m_colorTypes.size()), homes, turnable));
  }
}

// A task of the given mission, set up and played in.
template <class Screen = BlockPuzzle1Controller>
Screen* SetUpTask(AdditionCoreTest::Board& b, int mission) {
    const bool turning = std::is_same_v<Screen, RotateBlockPuzzle1Controller>;
    auto* screen = b.Make<Screen>(Shipped(turning).Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no block puzzle screen");
    const WorkMixPatternSetupData data = Shipped(turning).Attach(WorkMixPatternSetupData(
        &b.host, WorkId(turning ? "rotate_block_puzzle_1" : "block_puzzle_1"), MissionNumber(mission), (mission - 1) * 5 + 1, 1, false, false));
    auto setup = screen->SetupAsync(data);
    b.Await(setup);
    b.Seconds(1.0f);
    return screen;
}

void Drop(AdditionCoreTest::Board& b, const BlockPuzzleWorkFinder::Move& move) {
    BlockPuzzleWorkFinder::DragBlock(move);
    b.engine.Step(10);
}

BlockComponent* BlockOf(const BlockPuzzleWorkFinder::Move& move) { return move.piece->GetComponentInParent<BlockComponent>(); }

int CellsHolding(const BoardComponent& board, int id) {
    const auto& cells = board.Board().Cells().cells;
    return static_cast<int>(std::count(cells.begin(), cells.end(), id));
}

TEST(BlockPuzzleScreen, BlocksThatDoNotFitGoHomeAndTheLastOneEndsTheTask) {
    AdditionCoreTest::Board b;
    BlockPuzzle1Controller* screen = SetUpTask(b, 8);
    EXPECT_EQ(b.host.title.text, Shipped(false).Row().Title().text);
    BoardComponent& board = *screen->m_boardComponent.Get();
    const std::vector<BlockPuzzleWorkFinder::Move> moves = BlockPuzzleWorkFinder::Solution(b.root);
    ASSERT_EQ(moves.size(), 4u) << "the last missions play four blocks";
    BlockComponent* first = BlockOf(moves[0]);
    BlockComponent* second = BlockOf(moves[1]);
    const glm::vec2 home = first->localPositionXY();
    const int squares = static_cast<int>(first->Pieces().size());

    // Off the board: back home in half a second, nothing judged.
    Drop(b, {moves[0].piece, {-8.5f, 0.0f}});
    b.Seconds(0.5f);
    EXPECT_LT(glm::length(first->localPositionXY() - home), 0.01f);
    EXPECT_FALSE(first->IsPlaced());

    // A little right of its place: the first shift that fits lays it on its cells.
    Drop(b, {moves[0].piece, moves[0].to + glm::vec2(0.8f, 0.3f)});
    b.Seconds(0.3f);
    EXPECT_TRUE(first->IsPlaced());
    EXPECT_EQ(CellsHolding(board, first->BlockId()), squares);
    for (PieceComponent* piece : first->Pieces()) {
        const int slot = board.GetSlotIndex(piece->position());
        ASSERT_GE(slot, 0);
        EXPECT_LT(glm::length(glm::vec2(piece->position()) - glm::vec2(board.SlotComponents()[static_cast<size_t>(slot)]->position())), 0.01f)
            << "a square settles on its slot";
    }

    // Over the first block's cells where no shift fits: the second goes home and the first stays.
    const glm::vec2 secondHome = second->localPositionXY();
    const glm::vec2 boardAt = board.position();
    std::vector<glm::vec2> shape;  // the second block's squares about its origin, in the board's frame
    for (PieceComponent* piece : second->Pieces()) shape.push_back(glm::vec2(piece->position() - second->position()));
    std::optional<glm::vec2> blocked;
    for (float y = -3.0f; y <= 3.0f && !blocked; y += 0.3f)
        for (float x = -3.0f; x <= 3.0f && !blocked; x += 0.3f) {
            std::vector<glm::vec2> at;
            bool overFirst = false;
            for (const glm::vec2 square : shape) {
                at.push_back(square + glm::vec2(x, y));
                const int slot = board.Board().SlotIndex(at.back());
                overFirst |= slot >= 0 && board.Board().Cells().cells[static_cast<size_t>(slot)] == first->BlockId();
            }
            if (overFirst && !board.Board().CanPlace(at)) blocked = glm::vec2(x, y);
        }
    ASSERT_TRUE(blocked.has_value()) << "no drop over the first block that nothing fits";
    Drop(b, {moves[1].piece, *blocked + boardAt});
    b.Seconds(0.5f);
    EXPECT_FALSE(second->IsPlaced());
    EXPECT_LT(glm::length(second->localPositionXY() - secondHome), 0.01f);
    EXPECT_EQ(CellsHolding(board, first->BlockId()), squares);

    // Held again, the first block frees exactly its cells and lights the slots under it.
    const int freeBefore = CellsHolding(board, EMPTY_SLOT);
    Platform::UITestInput::Press(Platform::UITestInput::ScreenPosition(first->Pieces().front()->GetNode()), 0, 0);
    b.engine.Step(3);
    EXPECT_FALSE(first->IsPlaced());
    EXPECT_EQ(CellsHolding(board, first->BlockId()), 0);
    EXPECT_EQ(CellsHolding(board, EMPTY_SLOT), freeBefore + squares);
    const auto lit = std::count_if(board.SlotComponents().begin(), board.SlotComponents().end(), [](SlotComponent* s) { return s->IsHighlighted(); });
    // The press put the block's origin under the finger, so only the squares now over the board light theirs.
    std::set<int> under;
    for (PieceComponent* piece : first->Pieces())
        if (const int slot = board.GetSlotIndex(piece->position()); slot >= 0) under.insert(slot);
    EXPECT_FALSE(under.empty());
    EXPECT_EQ(lit, static_cast<long>(under.size()));
    for (const int slot : under) EXPECT_TRUE(board.SlotComponents()[static_cast<size_t>(slot)]->IsHighlighted()) << "slot " << slot;
    Platform::UITestInput::Release(BlockPuzzleWorkFinder::ScreenOf(moves[0].to), 0, 1);
    b.engine.Step(10);
    EXPECT_TRUE(first->IsPlaced());
    EXPECT_TRUE(b.host.answers.empty());

    for (size_t k = 1; k < moves.size(); ++k) {
        Drop(b, moves[k]);
        EXPECT_TRUE(BlockOf(moves[k])->IsPlaced()) << "block " << k;
    }
    b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 300);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    EXPECT_EQ(CellsHolding(board, EMPTY_SLOT), 0);
}

// The child leaves the work with a block in hand: the screen's camera goes before the finger is let
// go, and that release leaves the block where it is instead of failing (an error dialog in the app).
TEST(BlockPuzzleScreen, ABlockHeldWhileTheScreenGoesIsLetGoWithoutAFailure) {
    AdditionCoreTest::Board b;
    SetUpTask(b, 8);
    const std::vector<BlockPuzzleWorkFinder::Move> moves = BlockPuzzleWorkFinder::Solution(b.root);
    ASSERT_FALSE(moves.empty());
    BlockComponent* block = BlockOf(moves[0]);
    Platform::UITestInput::Press(Platform::UITestInput::ScreenPosition(moves[0].piece), 0, 0);
    b.engine.Step(3);
    ASSERT_FALSE(block->IsPlaced());
    const glm::vec2 onItsPlace = BlockPuzzleWorkFinder::ScreenOf(moves[0].to);
    // As when the scene unloads: its camera is off before the event system lets the finger go.
    b.camera->GetNode()->SetActive(false);
    ASSERT_EQ(Platform::Camera::main(), nullptr);
    Platform::UITestInput::Release(onItsPlace, 0, 0);
    EXPECT_NO_THROW(b.engine.Step(3));
    EXPECT_FALSE(block->IsPlaced());
}

// The automatic play answers wrong, then right: the wrong drop glides home across the other blocks'
// homes, and a press aimed at it on the way can take the block it passes over, which then lands on the
// dropped block's cells and leaves the frame unfilled.
template <class Screen>
void WrongThenRight(int mission) {
    AdditionCoreTest::Board b;
    SetUpTask<Screen>(b, mission);
    auto step = [&](int frames) { b.engine.Step(frames); };
    ASSERT_TRUE(BlockPuzzleWorkFinder::Answer(b.root, false, step));
    for (BlockComponent* block : b.root->GetComponentsInChildren<BlockComponent>()) {
        if (block->BlockId() <= 0) continue;
        EXPECT_LT(glm::length(block->localPositionXY() - block->DefaultLocalPosition()), 1e-3f) << "block " << block->BlockId() << " is not home yet";
        EXPECT_FALSE(block->IsPlaced());
    }
    EXPECT_TRUE(b.host.answers.empty());
    ASSERT_TRUE(BlockPuzzleWorkFinder::Answer(b.root, true, step));
    b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 300);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

TEST(BlockPuzzleFinder, AWrongDropIsHomeBeforeTheRightAnswerFillsTheFrame) {
    WrongThenRight<BlockPuzzle1Controller>(8);
    WrongThenRight<RotateBlockPuzzle1Controller>(9);
}

TEST(RotateBlockPuzzleScreen, TheButtonTurnsOnlyTheBlocksOffTheBoardAndKeepsTheirPicturesUpright) {
    AdditionCoreTest::Board b;
    RotateBlockPuzzle1Controller* screen = SetUpTask<RotateBlockPuzzle1Controller>(b, 9);
    Platform::Node* button = BlockPuzzleWorkFinder::RotateButton(b.root);
    ASSERT_NE(button, nullptr);
    std::vector<BlockPuzzleWorkFinder::Move> moves = BlockPuzzleWorkFinder::Solution(b.root);
    ASSERT_EQ(moves.size(), 4u);
    ASSERT_GT(moves.back().turns, 0) << "no shipped board of the turning work fills with no turn";

    // One block laid on the board first (the solution's first needs the fewest turns), then a turn.
    auto squaresOf = [](BlockComponent* block) {
        std::vector<glm::vec2> at;
        for (PieceComponent* piece : block->Pieces()) at.push_back(glm::vec2(piece->position() - block->position()));
        return at;
    };
    int turned = 0;
    for (; turned < moves[0].turns; ++turned) {
        Platform::UITestInput::Tap(button);
        b.Seconds(0.5f);
    }
    Drop(b, moves[0]);
    b.Seconds(0.3f);
    BlockComponent* placed = BlockOf(moves[0]);
    ASSERT_TRUE(placed->IsPlaced());
    BlockComponent* loose = BlockOf(moves[1]);
    const float placedAngle = placed->localEulerAngles().z;
    const std::vector<glm::vec2> before = squaresOf(loose);
    Platform::UITestInput::Tap(button);
    b.engine.Step(3);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "no drag while the blocks turn";
    b.Seconds(0.5f);
    ++turned;
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_NEAR(placed->localEulerAngles().z, placedAngle, 0.01f) << "a placed block stays";
    const std::vector<glm::vec2> after = squaresOf(loose);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)  // a quarter turn clockwise about the block's origin: (x, y) -> (y, -x)
        EXPECT_LT(glm::length(after[i] - glm::vec2(before[i].y, -before[i].x)), 0.01f) << "square " << i;
    for (PieceComponent* piece : loose->Pieces()) {
        const float z = std::fmod(piece->GetNode()->EulerAngles().z + 360.0f, 360.0f);
        EXPECT_LT(std::min(z, 360.0f - z), 0.5f) << "the picture stands upright";
    }

    // While a block is held the button takes no tap.
    Platform::UITestInput::Press(Platform::UITestInput::ScreenPosition(loose->Pieces().front()->GetNode()), 0, 0);
    b.engine.Step(2);
    const std::vector<glm::vec2> held = squaresOf(loose);
    Platform::UITestInput::Tap(button, 1);
    b.Seconds(0.5f);
    const std::vector<glm::vec2> stillHeld = squaresOf(loose);
    for (size_t i = 0; i < held.size(); ++i) EXPECT_LT(glm::length(stillHeld[i] - held[i]), 0.01f) << "turned while held";
    Platform::UITestInput::Release(BlockPuzzleWorkFinder::ScreenOf({-8.5f, 0.0f}), 0, 0);
    b.Seconds(0.6f);

    // The rest, read again from the screen, fills the frame.
    moves = BlockPuzzleWorkFinder::Solution(b.root);
    ASSERT_FALSE(moves.empty());
    turned = 0;
    for (const auto& move : moves) {
        if (BlockOf(move)->IsPlaced()) continue;
        for (; turned < move.turns; ++turned) {
            Platform::UITestInput::Tap(button);
            b.Seconds(0.5f);
        }
        Drop(b, move);
    }
    b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 300);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(CellsHolding(*screen->m_boardComponent.Get(), EMPTY_SLOT), 0);
}

class BlockPuzzleShot : public AdditionCoreTest::CoreShot {};

TEST_F(BlockPuzzleShot, TheBoardAndTheBlocksStandInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    BlockPuzzle1Controller* screen = SetUpTask(b, 10);
    Write("BlockPuzzle1.png");
    for (BlockComponent* block : b.root->GetComponentsInChildren<BlockComponent>()) {
        if (!block->GetNode()->ActiveInHierarchy()) continue;
        for (PieceComponent* piece : block->Pieces()) {
            const glm::vec3 at = piece->position();
            EXPECT_LT(std::abs(at.x) + 0.6f, 9.6f) << "a square reaches past the side";
            EXPECT_LT(at.y + 0.6f, 3.6f) << "a square reaches under the header";
            EXPECT_GT(at.y - 0.6f, -5.4f) << "a square reaches past the bottom";
        }
    }
    // Two blocks placed, a third held over the board.
    const std::vector<BlockPuzzleWorkFinder::Move> moves = BlockPuzzleWorkFinder::Solution(b.root);
    ASSERT_EQ(moves.size(), 4u);
    for (size_t k = 0; k < 2; ++k) {
        BlockPuzzleWorkFinder::DragBlock(moves[k]);
        b.engine.Step(10);
    }
    b.Seconds(0.5f);
    Platform::UITestInput::Press(Platform::UITestInput::ScreenPosition(moves[2].piece), 0, 0);
    Platform::UITestInput::MoveTo(BlockPuzzleWorkFinder::ScreenOf(moves[2].to + glm::vec2(0.3f, 0.2f)), 0, 2);
    b.engine.Step(4);
    Write("BlockPuzzle1Held.png");
    EXPECT_EQ(screen->m_boardComponent.Get()->PlacedBlockComponents().size(), 2u);
    Platform::UITestInput::Release(BlockPuzzleWorkFinder::ScreenOf(moves[2].to), 0, 0);
    b.engine.Step(4);
}

TEST_F(BlockPuzzleShot, TheTurningBoardLeavesRoomForItsButton) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpTask<RotateBlockPuzzle1Controller>(b, 10);
    Platform::UITestInput::Tap(BlockPuzzleWorkFinder::RotateButton(b.root));
    b.engine.Step(12);
    Write("RotateBlockPuzzle1.png");
    Platform::Node* button = BlockPuzzleWorkFinder::RotateButton(b.root);
    EXPECT_GT(button->Position().y - 0.6f, -5.4f) << "the button reaches past the bottom";
    for (SlotComponent* slot : b.root->GetComponentsInChildren<SlotComponent>()) {
        if (!slot->GetNode()->ActiveInHierarchy()) continue;
        EXPECT_GT(slot->position().y - 0.6f, button->Position().y + 0.6f) << "a slot reaches the button";
        EXPECT_LT(slot->position().y + 0.6f, 3.6f) << "a slot reaches under the header";
    }
}

}  // namespace
