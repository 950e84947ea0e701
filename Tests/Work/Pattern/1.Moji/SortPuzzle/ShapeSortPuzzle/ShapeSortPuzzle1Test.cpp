// The shape sort puzzle in its host: the dealt row, the hint, a release that leaves the row wrong, two
// cards held at once, and the task rows the screen refuses.
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SortPuzzleMaster/Master/Generated/Scripts/Runtime/WorkShapeSortPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/ShapeSortPuzzle/ShapeSortPuzzle1/ShapeSortPuzzle1Controller.h"

namespace MyProject {
namespace {

using ShapeSortPuzzle::ShapeSortPuzzle1::ShapeSortPuzzle1Controller;
using SortPuzzle::NumberCard;
namespace Input = Platform::UITestInput;

constexpr const char* kWork = "shape_sort_puzzle_1";

// Plays the work through a WorkPlayer, so a solved task really leads on to the next one. The log
// echo is off for as long as a Puzzle lives and comes back on in the destructor, also when an
// assertion leaves the test early.
struct Puzzle {
    explicit Puzzle(int mission) {
        Platform::Log::SetEcho(false);
        // An ASSERT cannot be used in a constructor, so a failed open is only recorded here. The
        // tests therefore check controller for null before they use it.
        EXPECT_TRUE(player.Open(WorkId(kWork), MissionNumber(mission))) << player.Failure();
        player.Step(120);
        task = player.TaskRoot();
        controller = task ? task->GetComponent<ShapeSortPuzzle1Controller>() : nullptr;
    }
    ~Puzzle() { Platform::Log::SetEcho(true); }
    // The card standing in place k.
    NumberCard* At(size_t place) const { return NumberCard::InPlaceOrder(controller->Cards())[place]; }
    // Places are centred on the middle one of three: with a spacing of 3 they lie at -3, 0 and 3.
    // The 1.0 is the index of that middle place, so the formula holds for three cards only.
    float PlaceLocalX(size_t place) const {
        const float spacing = controller->m_layoutSpacing;
        return spacing * (static_cast<float>(place) - 1.0f);
    }
    // The left place of the exchanged pair.
    size_t Swapped() const {
        // The order 1 0 2 gives 0 and 0 2 1 gives 1. An order without any exchange would also give
        // 0.
        for (size_t k = 0; k < controller->StartOrder().size(); ++k)
            if (controller->StartOrder()[k] != static_cast<int>(k)) return k;
        return 0;
    }

    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    // Both pointers belong to the task that was open after the play-in. Once the player has moved
    // on, task is good only for comparing with TaskRoot.
    Platform::Node* task = nullptr;
    ShapeSortPuzzle1Controller* controller = nullptr;
};

TEST(ShapeSortPuzzle1, EveryMissionDealsTheSolutionWithOneNeighbouringPairExchangedAndOnlyTheFirstTaskHasTheHint) {
    for (int mission = 1; mission <= 10; ++mission) {
        Puzzle puzzle(mission);
        ASSERT_NE(puzzle.controller, nullptr) << mission;
        const std::vector<int>& order = puzzle.controller->StartOrder();
        ASSERT_EQ(order.size(), 3u);
        std::vector<size_t> moved;
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] != static_cast<int>(k)) moved.push_back(k);
        ASSERT_EQ(moved.size(), 2u) << "mission " << mission;
        EXPECT_EQ(moved[1], moved[0] + 1) << "mission " << mission << ": the exchanged cards are neighbours";
        EXPECT_FALSE(puzzle.controller->IsSolved()) << mission;
        // Card j carries shape j of the solution; the exchange is in where the cards stand, not in
        // what they show.
        for (size_t j = 0; j < 3; ++j)
            EXPECT_EQ(puzzle.controller->CardPictures()[j]->GetShapeType(), puzzle.controller->Shapes()[j]->GetShapeType()) << "card " << j;
        EXPECT_EQ(puzzle.controller->m_dragTutorial->IsPlaying(), mission == 1) << "mission " << mission;
    }
}

TEST(ShapeSortPuzzle1, AReleaseThatLeavesTheRowWrongIsNoMissAndTheCardGlidesBack) {
    Puzzle puzzle(2);
    ASSERT_NE(puzzle.controller, nullptr);
    const size_t left = puzzle.Swapped();
    NumberCard* card = puzzle.At(left);
    // Short of the midpoint toward its neighbour: the row stays as it was.
    const glm::vec2 from = Input::ScreenPosition(card->GetNode());
    // The card is the left one of the pair, so there is always a neighbour to its right to move
    // toward.
    const glm::vec2 to = from + glm::vec2(40.0f, 0.0f);
    Input::Press(from);
    Input::MoveTo(to, 0, 2);
    Input::Release(to, 0, 4);
    puzzle.player.Step(90);
    EXPECT_EQ(puzzle.player.TaskRoot(), puzzle.task) << "the task is still open";
    // An unlocked card shows that the release was not taken as a solved row.
    EXPECT_FALSE(card->IsLocked());
    EXPECT_EQ(puzzle.player.MissCount(), 0);
    EXPECT_EQ(puzzle.At(left), card);
    EXPECT_NEAR(card->GetNode()->LocalPosition().x, puzzle.PlaceLocalX(left), 0.02f) << "back in its place";
}

TEST(ShapeSortPuzzle1, WithTwoCardsHeldOnlyTheLastReleaseJudgesTheRow) {
    Puzzle puzzle(3);
    ASSERT_NE(puzzle.controller, nullptr);
    const size_t left = puzzle.Swapped();
    // Moving the right card of the pair one place left solves the row in one slide. For 0 2 1 the
    // mover stands in place 2 and the other card in place 0; for 1 0 2 they stand in places 1 and
    // 2.
    NumberCard* mover = puzzle.At(left + 1);
    NumberCard* other = puzzle.At(left == 0 ? 2 : 0);
    // Finger 1 holds the card out of the pair; finger 0 carries the right card of the pair onto the left place.
    const glm::vec2 otherAt = Input::ScreenPosition(other->GetNode());
    Input::Press(otherAt, 1);
    puzzle.player.Step(2);
    const glm::vec2 from = Input::ScreenPosition(mover->GetNode());
    // The target point is taken before the drag, since another card may stand in the left place
    // once the mover comes near.
    const glm::vec2 to = Input::ScreenPosition(puzzle.At(left)->GetNode());
    Input::Press(from, 0);
    for (int step = 1; step <= 8; ++step) Input::MoveTo(from + (to - from) * (static_cast<float>(step) / 8.0f), 0, step);
    Input::Release(to, 0, 10);
    puzzle.player.Step(90);
    EXPECT_EQ(puzzle.At(left), mover) << "the row is in order";
    EXPECT_TRUE(other->IsDown);
    EXPECT_FALSE(mover->IsLocked()) << "a card still held: the order is not judged";
    EXPECT_EQ(puzzle.player.TaskRoot(), puzzle.task);

    Input::Release(otherAt, 1);
    // Two frames are enough: the lock has to come from this release, as the row has been in order
    // since the slide.
    puzzle.player.Step(2);
    EXPECT_TRUE(mover->IsLocked()) << "the last release finds the row solved";
    EXPECT_TRUE(puzzle.player.WaitUntil([&] { return puzzle.player.TaskRoot() != puzzle.task; }, 200000, "the next task"));
    EXPECT_EQ(puzzle.player.MissCount(), 0);
}

TEST(ShapeSortPuzzle1, ATaskRowWithoutThreeShapesOfTwoKindsIsRefusedNamingIt) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using S = ShapeType;
    struct Case { std::vector<ShapeType> shapes; const char* message; };
    // NONE stands at index 1 of its row, so the 0 in that message is not its position.
    for (const Case& c : {Case{{S::CIRCLE, S::SQUARE}, "tasks: task 2: 2 shapes, not 3"},
                          Case{{S::CIRCLE, S::SQUARE, S::STAR, S::HEART}, "tasks: task 2: 4 shapes, not 3"},
                          Case{{S::CIRCLE, S::NONE, S::STAR}, "tasks: task 2: shape 0 has no picture"},
                          Case{{S::STAR, S::STAR, S::STAR}, "tasks: task 2: one shape three times has no order to sort"}}) {
        // Task 1 is a good row placed first, so each message also shows that the check goes on
        // past it and names the row at fault.
        const ShapeSortPuzzle1Controller::Tasks tasks(
            std::vector<WorkShapeSortPuzzle1Master>{WorkShapeSortPuzzle1Master(1, {S::CIRCLE, S::TRIANGLE, S::SQUARE}), WorkShapeSortPuzzle1Master(2, c.shapes)});
        try {
            ShapeSortPuzzle1Controller::CheckRows(tasks, "tasks");
            // Reached only if CheckRows throws nothing; an exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.message;
        } catch (const MasterDataException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Two equal shapes beside a different one can still be put in a wrong order, so only three of
    // a kind are refused.
    const ShapeSortPuzzle1Controller::Tasks good(std::vector<WorkShapeSortPuzzle1Master>{WorkShapeSortPuzzle1Master(1, {S::HEART, S::HEART, S::STAR})});
    EXPECT_NO_THROW(ShapeSortPuzzle1Controller::CheckRows(good, "tasks"));
}

}  // namespace
}  // namespace MyProject
