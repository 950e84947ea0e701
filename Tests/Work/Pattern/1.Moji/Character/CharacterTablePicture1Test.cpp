// The table picture work: which cells a picture may empty, the card order, rows refused naming their
// task, the shipped rows, and a task played through the event system (a card on another emptied cell
// is a miss, a right card alone does not end the task).
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/CharacterTableMaster/Master/Generated/Scripts/Runtime/CharacterTablePictureMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterTablePictureWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Utils/TrayOrder.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTablePicture/CharacterTablePicture1Controller.h"

namespace MyProject {
namespace {

using Controller = CharacterTablePicture1Controller;
using Task = WorkCharacterTablePicture1Master;
using Pattern = WorkCharacterTablePicture1PatternMaster;

// Builds a picture row in which only the id and the cell numbers vary. The numbers count cells
// from 1, and an empty list stands for the whole table.
Pattern Picture(int id, std::vector<int> numbers) { return Pattern(id, "Sprites/character_table_picture/001.png", std::move(numbers), 255, {1, 1, 1, 1}, 0); }

// Numbers count from 1 and the askable results from 0. The six cells have a full-width blank at
// index 2, so {1, 3, 4} becomes 0, 2, 3 and then loses the blank, giving {0, 3}. In {6, 7} the 7
// lies past the last cell and is dropped. {3} names only the blank and gives nothing; it does not
// fall back to all cells as the empty list does.
TEST(CharacterTablePicture1, AskableCellsAreTheListedOnesThatHoldAKana) {
    const std::vector<std::string> cells = Sorvel::StringExtensionMethods::SplitByOneCharacter("やま　みゆむ");
    struct Case { std::vector<int> numbers; std::vector<int> askable; };
    for (const Case& c : {Case{{}, {0, 1, 3, 4, 5}}, Case{{1, 3, 4}, {0, 3}}, Case{{3}, {}}, Case{{6, 7}, {5}}}) {
        EXPECT_EQ(Controller::AskableCells(cells, Picture(1, c.numbers)), c.askable) << c.numbers.size();
    }
}

// Of 1, 2, 4, 5 the odd pair 1, 5 comes first and the even pair 2, 4 after it. Each pair has two
// orders, so 2 × 2 = 4 trays are possible, and 60 runs miss one of them with a chance well below
// one in a million if they are equally likely.
TEST(CharacterTablePicture1, TheTrayListsOddPiecesFirstThenEvenOnesEachShuffled) {
    std::set<std::vector<int>> seen;
    for (int run = 0; run < 60; ++run) {
        const std::vector<int> order = TrayOrder::OddFirst({1, 2, 4, 5});
        // The size has to hold before the halves are cut at begin() + 2.
        ASSERT_EQ(order.size(), 4u);
        // Compared as a set, so the order inside the half does not matter here; the collected
        // orders check that.
        EXPECT_EQ(std::set<int>(order.begin(), order.begin() + 2), (std::set<int>{1, 5}));
        EXPECT_EQ(std::set<int>(order.begin() + 2, order.end()), (std::set<int>{2, 4}));
        seen.insert(order);
    }
    EXPECT_EQ(seen.size(), 4u) << "both groups are shuffled";
}

TEST(CharacterTablePicture1, ARowWhoseCardsCouldNotAllBeDrawnIsRefusedNamingItsTask) {
    // Picture 1 allows every kana cell, picture 2 only the first two, and there is no picture 3.
    const Controller::PatternTable patterns({Picture(1, {}), Picture(2, {1, 2})});
    struct Case { Task bad; const char* why; };
    for (const Case& c : {Case{Task(9, {1}, "あいう", 2, 1), "has no rows of 2"}, Case{Task(9, {1}, "あいう", 3, 0), "0 cards"},
                          Case{Task(9, {1}, "あいうえおかき", 7, 7), "7 cards"}, Case{Task(9, {}, "あいう", 3, 1), "no picture"},
                          Case{Task(9, {3}, "あいう", 3, 1), "no picture 3"}, Case{Task(9, {1}, "あ　う", 3, 3), "fewer than 3 cells"},
                          Case{Task(9, {1, 2}, "あいう", 3, 3), "picture 2 has fewer than 3"}}) {
        try {
            Controller::Validate(Controller::Table({Task(1, {1}, "あいう", 3, 1), c.bad}), "picture rows", patterns);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("picture rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(CharacterTablePicture1Content, EveryShippedRowCanBeBuiltAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // The table paths are taken from the work row, so the tables checked are the ones that row
    // names.
    const TestSupport::ShippedWorkRow shipped("character_table_picture_1_1");
    const auto rows = Task::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("pictures"));
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(Controller::Validate(*rows, shipped.Row().TablePath("tasks"), *patterns));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_table_picture_1", rows->All());
}

TEST(CharacterTablePicture1, ACardOnAnotherEmptiedCellIsAMissAndTheFirstRightCardDoesNotEndTheTask) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("character_table_picture_1"), MissionNumber(1))) << player.Failure();
    Platform::Node* task = player.TaskRoot();
    const WorkPlayerSupport::Moves right = WorkPlayerSupport::RightHoleMoves(CharacterTablePictureWorkFinder::Holes(), task);
    ASSERT_GE(right.size(), 2u) << "mission 1 empties two cells";
    // Read before any drag, as the last check compares the card's later position with it.
    const glm::vec3 home = right.front().first->Position();

    const WorkPlayerSupport::Moves wrong = WorkPlayerSupport::WrongHoleMove(CharacterTablePictureWorkFinder::Holes(), task);
    // The lambda ignores its arguments and hands back the move prepared above.
    ASSERT_TRUE(WorkPlayerSupport::DragFinder([&](Platform::Node*, bool) { return wrong; }).answer(player, task, false));
    player.Step(60);
    EXPECT_EQ(player.MissCount(), 1);

    // Only the first of at least two right moves is played, so a cell stays empty and the task
    // must not end.
    ASSERT_TRUE(WorkPlayerSupport::DragFinder([&](Platform::Node*, bool) { return WorkPlayerSupport::Moves{right.front()}; })
                    .answer(player, task, true));
    player.Step(120);
    // Still the one miss from the wrong card; a right card adds none.
    EXPECT_EQ(player.MissCount(), 1);
    EXPECT_EQ(player.CurrentTaskNumber(), 1) << "cells remain, so the task goes on";
    EXPECT_NE(right.front().first->Position(), home) << "the card stays on its cell";
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
