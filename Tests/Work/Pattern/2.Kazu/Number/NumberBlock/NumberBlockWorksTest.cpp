// The block-shape works on their shipped templates and rows: the shapes they draw, how each screen
// judges, and the load checks. Frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberBlockShapes/NumberBlockShapes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlock/Master/Generated/WorkNumberBlockMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlockCountMaze/Master/Generated/WorkNumberBlockCountMazeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlock/Scripts/NumberBlockControllers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBlockCountMaze/Scripts/NumberBlockCountMaze1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxCount/Scripts/NumberBoxCount1/NumberBoxCount1Controller.h"

namespace MyProject {
namespace {

using NumberHalf::NumberBoxCount1::BlockButton;
using NumberHalf::NumberBoxCount1::BlockPanel;

// The number of squares a panel holds, as an int so that it compares with the signed counts of the
// rows without a cast at each use.
int Blocks(const BlockPanel* panel) { return static_cast<int>(panel->Blocks().size()); }

// Each test opens a shipped screen with Open, reads the counts off its panels, taps buttons and
// compares the answers the board's host has gathered. What was drawn is read from the screen,
// since a task may draw differently each time. A test that opens several screens in turn calls
// TearDown and SetUp between them.
class BlockWorkShot : public AdditionCoreTest::CoreShot {
protected:
    // Builds a new board, makes the screen from its template, sets it up for the given task under
    // mission 1 and lets a second of frames pass before handing it back. A template that yields no
    // such controller throws here with its path, so no test goes on with a null screen.
    template <class Controller>
    Controller* Open(const std::string& templatePath, const char* workId, int taskId) {
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<Controller>(templatePath);
        if (!screen) throw std::runtime_error("no screen " + templatePath);
        // The row is a member because tests ask it for the expected title after Open has returned.
        // It is replaced at each Open, so it answers for the screen opened last.
        row = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        auto setup = screen->SetupAsync(row->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber(1), taskId, 1, false, false)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    std::vector<BlockButton*> Buttons() { return AdditionCoreTest::Shown<BlockButton>(board->root); }
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

// Every pattern in the rotated table must draw exactly the squares it claims. The counts met on
// the way are gathered so that the checks after the loop can tell which ones exist at all.
TEST(BlockShapes, EveryShippedShapeDrawsAsManySquaresAsItsCountAndTheNewCountsAreThere) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::set<int> counts;
    for (const WorkNumberBoxCount1PatternMaster& pattern : WorkNumberBoxCount1PatternMasterTable::RotatedAll()) {
        EXPECT_EQ(NumberBlockShapes::DrawnSquares(pattern), pattern.Count()) << pattern.Sample();
        counts.insert(pattern.Count());
    }
    for (int n : {1, 7, 8, 9, 10}) EXPECT_TRUE(counts.count(n)) << n;
    // At least four entries are needed here, where the loop above is content with one pattern of a
    // count.
    EXPECT_GE(NumberBlockShapes::PatternsOf(9).size(), 4u);
}

// The sample may hold 4 or 5, so the right button is worked out from the count on screen: with a
// sample of 4, the button of 4 is right and the one of 5 is wrong.
TEST_F(BlockWorkShot, SameCountOffersOneShapeOfEachCountAndOnlyTheSamplesCountIsRight) {
    // Tasks 11-15 draw from 4 and 5.
    Open<NumberBoxCount1::NumberBoxCount1Controller>("Work/Common/NumberBoxCount/NumberBoxCount1", "number_box_count_1", 11);
    AdditionCoreTest::Board& b = *board;
    auto* work = b.root->GetComponent<NumberBoxCount1::NumberBoxCount1Controller>();
    const int sample = Blocks(work->m_sampleBlockPanel.Get());
    const std::vector<BlockButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // Compared as sets, so the two counts may stand on either button, but both must be there: two
    // buttons of 4 would give {4} and fail.
    EXPECT_EQ((std::set<int>{Blocks(buttons[0]->Panel()), Blocks(buttons[1]->Panel())}), (std::set<int>{4, 5}));
    EXPECT_TRUE(sample == 4 || sample == 5);
    EXPECT_EQ(b.host.title.text, row->Title({}).text);
    Write("NumberBoxCount1.png");
    BlockButton* right = Blocks(buttons[0]->Panel()) == sample ? buttons[0] : buttons[1];
    BlockButton* wrong = right == buttons[0] ? buttons[1] : buttons[0];
    // The wrong button goes first, since only a task that is still open can then take the right
    // answer. The host's list keeps both in order.
    b.Tap(wrong->GetNode());
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "a miss, the task stays open";
    b.Tap(right->GetNode());
    b.Seconds(8.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

TEST_F(BlockWorkShot, MoreOrFewerThanTheSampleLeavesRoomOnTheAskedSide) {
    struct Case {
        int taskId;
        bool more;
    };
    // Tasks 11 and 16 draw from 2 to 5, asking more and fewer.
    for (const Case& c : {Case{11, true}, Case{16, false}}) {
        // Each task is opened six times, as one draw would show only one sample and one pair of
        // buttons.
        for (int round = 0; round < 6; ++round) {
            auto* work = Open<NumberBlock::NumberBlockSelectMany2Controller>("Work/Common/NumberBlock/NumberBlockSelectMany2", "number_block_select_many_2",
                                                                             c.taskId);
            const int sample = Blocks(work->m_sampleBlockPanel.Get());
            // The sample can't sit at the end of the range on the asked side. With counts from 2
            // to 5, a sample of 5 would leave nothing more to choose and a sample of 2 nothing
            // fewer.
            EXPECT_TRUE(c.more ? sample >= 2 && sample <= 4 : sample >= 3 && sample <= 5) << sample;
            const std::vector<BlockButton*> buttons = Buttons();
            ASSERT_EQ(buttons.size(), 2u);
            int onSide = 0;
            BlockButton* right = nullptr;
            for (BlockButton* button : buttons) {
                const int n = Blocks(button->Panel());
                // With a sample of 3 and buttons of 2 and 5, the 5 counts when more is asked and
                // the 2 when fewer is asked.
                if (c.more ? n > sample : n < sample) {
                    ++onSide;
                    right = button;
                }
            }
            // This has to stop the test on failure: with no button on the asked side, right would
            // still be null when it is tapped below.
            ASSERT_EQ(onSide, 1) << "exactly one button on the asked side";
            // Only the first round of each case is played to its answer; the others check the draw
            // alone.
            if (round == 0) {
                if (c.more) Write("NumberBlockSelectMany2_more.png");
                board->Tap(right->GetNode());
                board->Seconds(8.0f);
                EXPECT_EQ(board->host.answers, (std::vector<bool>{true}));
            }
            // Open needs a fresh fixture each round. The SetUp after the last round is matched by
            // the TearDown that GoogleTest runs at the end of the test.
            TearDown();
            SetUp();
        }
    }
}

// A tie for the most can't be asked for, so tasks are opened until one turns up. Of the ten ways
// to take three of 2, 3, 3, 4, 4, three hold both 4s and one is 2, 3, 3, so four of them have such
// a tie.
TEST_F(BlockWorkShot, TwoPanelsHoldingTheMostAreBothRight) {
    // Tasks 21-25 draw three panels from 2, 3, 3, 4, 4; odd tasks ask the most.
    for (int round = 0; round < 60; ++round) {
        auto* work = Open<NumberBlock::NumberBlockSelectMany1Controller>("Work/Common/NumberBlock/NumberBlockSelectMany1", "number_block_select_many_1", 21);
        std::vector<int> counts;
        for (const auto& panel : work->m_blockPanels) counts.push_back(Blocks(panel.Get()));
        const int most = std::ranges::max(counts);
        if (std::ranges::count(counts, most) == 2) {
            Write("NumberBlockSelectMany1_tie.png");
            // Searches from the back for the last panel of the most. The base of a reverse
            // iterator points one past its element, hence the minus one: for 4, 2, 4 the base is 3
            // places in and the index is 2.
            const size_t second = static_cast<size_t>(std::ranges::find(counts.rbegin(), counts.rend(), most).base() - counts.begin()) - 1;
            // One index serves both lists, so the answer buttons must stand in the same order as
            // the panels.
            board->Tap(work->m_answerButtons[second]->GetNode());
            board->Seconds(8.0f);
            EXPECT_EQ(board->host.answers, (std::vector<bool>{true})) << "the second panel of the most is right too";
            return;
        }
        TearDown();
        SetUp();
    }
    // Reached only when all 60 rounds went by without a tie, so the test can't pass without having
    // tapped anything.
    FAIL() << "no task drew two panels of the most";
}

// Whether the panels are the same is decided here from the counts on screen, and the screen must
// judge by the same rule. Both answers are given in every round, the wrong one first, so each draw
// checks a miss and a right answer.
TEST_F(BlockWorkShot, SameOrDifferentIsJudgedByTheCountsDrawn) {
    // Tasks 21-25 draw from 4, 4, 4, 5: a different draw may still put 4 on every panel.
    int same = 0, different = 0;
    for (int round = 0; round < 24; ++round) {
        auto* work = Open<NumberBlock::NumberBlockSelectCount2Controller>("Work/Common/NumberBlock/NumberBlockSelectCount2", "number_block_select_count_2", 21);
        AdditionCoreTest::Board& b = *board;
        std::vector<int> counts;
        for (const auto& panel : work->m_blockPanels) counts.push_back(Blocks(panel.Get()));
        const bool isSame = std::ranges::all_of(counts, [&](int n) { return n == counts.front(); });
        (isSame ? same : different)++;
        if (isSame) {
            // Different shapes of one count while the picker holds more than one.
            std::set<std::string> shapes;
            for (const auto& panel : work->m_blockPanels) {
                // A panel's shape written as text: the place of each block in rounded hundredths,
                // so 0.703125 becomes 70. Panels with the same blocks in the same places and order
                // give the same text and fall together in the set.
                std::string at;
                for (const auto& block : panel->Blocks()) {
                    const glm::vec3 p = block.Get()->GetNode()->LocalPosition();
                    at += std::to_string(std::lround(p.x * 100)) + "," + std::to_string(std::lround(p.y * 100)) + " ";
                }
                shapes.insert(at);
            }
            // Two different shapes among the panels are enough; a repeat beside them is allowed.
            EXPECT_GT(shapes.size(), 1u);
        }
        b.Tap(b.root->Find(isSame ? "Answers/Different" : "Answers/Same"));
        b.Tap(b.root->Find(isSame ? "Answers/Same" : "Answers/Different"));
        b.Seconds(8.0f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true})) << (isSame ? "same" : "different");
        if (round == 0) Write("NumberBlockSelectCount2.png");
        TearDown();
        SetUp();
    }
    // Guards the loop itself: if the draws were nearly all of one kind, the other kind would go
    // all but unchecked while every round passed.
    EXPECT_GE(same, 3);
    EXPECT_GE(different, 2);
}

TEST_F(BlockWorkShot, TheMazeShowsTheAskedCountOnThePathInOneColourAndScale) {
    // Task 1: a 3 x 2 grid, 3 squares on the path, 2 or 4 off it.
    Open<NumberBlockCountMaze1Controller>("Work/Common/NumberBlockCountMaze/NumberBlockCountMaze1", "number_block_count_maze_1", 1);
    AdditionCoreTest::Board& b = *board;
    auto* work = b.root->GetComponent<NumberBlockCountMaze1Controller>();
    const std::vector<NumberBlockCountMaze1::MazeCell*> cells = AdditionCoreTest::Shown<NumberBlockCountMaze1::MazeCell>(b.root);
    ASSERT_EQ(cells.size(), 6u);
    // Sprites are compared by address, so one entry means that every block shares the same sprite
    // object.
    std::set<const Platform::Sprite*> sprites;
    std::set<float> scales;
    int asked = 0, side = 0;
    for (NumberBlockCountMaze1::MazeCell* cell : cells) {
        const int n = Blocks(cell->Panel());
        EXPECT_TRUE(n == 2 || n == 3 || n == 4) << n;
        asked += n == 3 ? 1 : 0;
        for (const auto& block : cell->Panel()->Blocks()) {
            sprites.insert(block.Get()->sprite().get());
            const glm::vec3 p = block.Get()->GetNode()->LocalPosition();
            // Blocks lie 1.40625 apart around the panel's middle, so the outermost centre of a
            // shape n wide is (n - 1) / 2 steps out. Doubling, dividing by the step and adding one
            // gives n back: a centre at 1.40625 means 3 squares, one at 0.703125 means 2. The
            // largest side over all cells is kept.
            side = std::max({side, static_cast<int>(std::lround(std::abs(p.x) * 2 / 1.40625f)) + 1,
                             static_cast<int>(std::lround(std::abs(p.y) * 2 / 1.40625f)) + 1});
        }
        scales.insert(cell->Panel()->GetNode()->LocalScale().x);
    }
    // The path crosses all 3 columns, so it needs at least one asked cell in each.
    EXPECT_GE(asked, 3) << "a path from the first column to the last";
    EXPECT_EQ(sprites.size(), 1u) << "one colour for every cell";
    EXPECT_EQ(scales.size(), 1u) << "one scale for every cell";
    // The scales start at a side of 2, so a side of 3 reads index 1.
    EXPECT_FLOAT_EQ(*scales.begin(), work->m_scales.at(static_cast<size_t>(side - 2))) << "the scale of the largest side, " << side;
    EXPECT_EQ(b.host.title.voiceFileNames, row->Title({{"count", "3", "number_basic/003_number_basic.ogg"}}).voices);
    // Names the number's voice outright, as the comparison above takes its expected list from the
    // row's own title.
    EXPECT_EQ(b.host.title.voiceFileNames.at(1), "number_basic/003_number_basic.ogg");
    Write("NumberBlockCountMaze1.png");
}

TEST(BlockRowsCheck, RefusesRowsThatCannotBePlayed) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::vector<float> scales{1, 1, 1};
    // Passes only when the check throws an InvalidOperationException whose message contains the
    // given words. An exception of another type isn't caught here and fails the test.
    auto refuses = [](auto check, const std::string& says) {
        try {
            check();
            ADD_FAILURE() << "accepted: " << says;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    };
    using Many = WorkNumberBlockSelectMany1Master;
    using Count = WorkNumberBlockSelectCount1Master;
    using Maze = WorkNumberBlockCountMaze1Master;
    EXPECT_NO_THROW(NumberBlock::NumberBlockRows::Check("t", std::vector<Many>{Many(1, {5, 3, 3, 4}, true)}, 3, scales)) << "unsorted, with repeats";
    // Two counts are given but both are 3, so there is no most or fewest. The expected words also
    // pin the table name and task number at the front of the message.
    refuses([&] { NumberBlock::NumberBlockRows::Check("t", std::vector<Many>{Many(2, {3, 3}, true)}, 2, scales); }, "t task 2: fewer than two different");
    refuses([&] { NumberBlock::NumberBlockRows::Check("t", std::vector<Many>{Many(3, {2, 3}, true)}, 3, scales); }, "fewer counts than the 3 panels");
    refuses([&] { NumberBlock::NumberBlockRows::Check("t", std::vector<Many>{Many(4, {3, 11}, true)}, 2, scales); }, "0 block shapes of 11");
    refuses([&] { NumberBlock::NumberBlockRows::Check("t", std::vector<Many>{Many(5, {2, 10}, true)}, 2, std::vector<float>{1}); },
            "no sample scale");
    // Three panels are asked for here, and counts such as 3 and 4 don't make up for a count of 2
    // that has too few shapes of its own.
    refuses([&] { NumberBlock::NumberBlockRows::Check("t", std::vector<Count>{Count(6, {2, 3, 4})}, 3); }, "block shapes of 2 squares, 2 needed");
    refuses([&] { NumberBoxCount1::NumberBoxCount1Controller::Check("t", std::vector<Count>{Count(7, {4, 4})}, scales); }, "fewer than two different");
    const std::vector<float> mazeScales{1, 1, 1, 1};
    EXPECT_NO_THROW(NumberBlockCountMaze1Controller::Check("m", std::vector<Maze>{Maze(1, 3, 2, 3, {2, 4})}, mazeScales));
    // The maze rows start from the accepted one above, 3 by 2 asking 3 with 2 and 4 beside it, and
    // each breaks one rule: no other count, the asked count among the others, or too few scales
    // for shapes of 9 and 10.
    refuses([&] { NumberBlockCountMaze1Controller::Check("m", std::vector<Maze>{Maze(2, 3, 2, 3, {})}, mazeScales); }, "no other count");
    refuses([&] { NumberBlockCountMaze1Controller::Check("m", std::vector<Maze>{Maze(3, 3, 2, 3, {2, 3})}, mazeScales); }, "equal to the asked 3");
    refuses([&] { NumberBlockCountMaze1Controller::Check("m", std::vector<Maze>{Maze(4, 3, 2, 10, {9})}, std::vector<float>{1, 1}); }, "no cell scale");
    EXPECT_THROW(NumberBlockCountMaze1Controller::ScaleFor(mazeScales, 1), Platform::InvalidOperationException) << "a largest side of 1 has no scale";
    // A side of 4 takes the third scale, since the list begins at a side of 2.
    EXPECT_FLOAT_EQ(NumberBlockCountMaze1Controller::ScaleFor(std::vector<float>{0.7f, 0.5f, 0.4f}, 4), 0.4f);
}

}  // namespace
}  // namespace MyProject
