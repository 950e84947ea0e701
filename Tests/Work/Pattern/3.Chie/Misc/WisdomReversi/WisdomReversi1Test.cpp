// The sandwiched-stars work: the stage text reads as the work writes it (turn flag, then one digit a
// cell), a board the work could not play is refused at load naming table, task and pattern, every
// shipped board marks exactly the stars the board game's rule holds between stones, and the screen as a
// child plays it: a found star turns over and takes no second touch, a wrong star is a miss that leaves
// the found ones turned, the title says "すべて" only with more than one star to find. Shots of the start
// and the solved board go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomReversi/WisdomReversiFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/Stage.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/WisdomReversi1Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::WisdomReversi1;

// Builds a Stage from raw text and compares flag, size and row-major cell list, so a slip in line
// splitting shows up as a wrong width, height or cell order.
TEST(WisdomReversi1Stage, ReadsTheFlagAndOneDigitACell) {
    struct Case {
        const char* text;
        bool isRotate;
        int width, height;
        std::vector<int> cells;
    };
    // The second text has Windows line ends and blank lines: both are dropped, leaving 120, 030
    // and 010 as a 3x3 board. The last has flag 2, which reads as not turned, so a number other
    // than 0 is not enough to set it.
    for (const Case& c : {
             Case{"0\n0123\n3210\n1111\n", false, 4, 3, {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 1, 1}},
             Case{"1\r\n\r\n120\r\n\r\n030\r\n010\r\n", true, 3, 3, {1, 2, 0, 0, 3, 0, 0, 1, 0}},
             // A flag that is no number is 0; a cell that is no digit, or a digit above 3, is empty.
             Case{"x\n1a9\n242\n111\n", false, 3, 3, {1, 0, 0, 2, 0, 2, 1, 1, 1}},
             Case{"2\n121\n000\n000\n", false, 3, 3, {1, 2, 1, 0, 0, 0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.text);
        const Stage stage(c.text);
        EXPECT_EQ(stage.IsRotate(), c.isRotate);
        EXPECT_EQ(stage.Width(), c.width);
        EXPECT_EQ(stage.Height(), c.height);
        EXPECT_EQ(stage.List(), c.cells);
    }
}

// A quarter turn on a square board of side 3 moves the cell at column x, row y to column 2 - y,
// row x. The 2 at index 1 (column 1, row 0) goes to column 2, row 1, which is index 5, and the 3
// in the middle stays.
TEST(WisdomReversi1Stage, ATurnedBoardKeepsEveryCellsValueAndOnlyASquareOneTurns) {
    Stage square("1\n120\n030\n000\n");
    square.Rotate(1);
    EXPECT_EQ(square.List(), (std::vector<int>{0, 0, 1, 0, 3, 2, 0, 0, 0})) << "the top row becomes the right column";
    // Turns add up on the same Stage: three more after the first make four, so the list must equal
    // a freshly read one.
    square.Rotate(3);
    EXPECT_EQ(square.List(), Stage("1\n120\n030\n000\n").List()) << "four turns are none";
    // A 4x3 board would change its width and height if turned, so its list must come back as it
    // was read.
    Stage wide("0\n1200\n0030\n0000\n");
    wide.Rotate(1);
    EXPECT_EQ(wide.List(), Stage("0\n1200\n0030\n0000\n").List());
}

// Each bad text is pattern 2 of task 7, behind a good board used by task 1 and by task 7 itself.
// The message must therefore name the place of the fault and not just the first task or pattern
// looked at.
TEST(WisdomReversi1Stage, TheLoadCheckRefusesABoardItCouldNotPlayNamingTableTaskAndPattern) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each text breaks one rule and keeps the ones that could hide it. The seven-row board, for
    // example, has flag 0, so it need not be square, and its top row 1210 has a star to find,
    // which leaves its height as the only fault.
    for (const Case& c : {
             Case{"1\n121\n00\n000\n", "its rows differ in length"},
             Case{"0\n121\n000\n", "fewer than three rows"},
             Case{"1\n1210\n0000\n0300\n", "a turned board must be square, this one is 4x3"},
             Case{"0\n131\n000\n000\n", "no star between two stones"},
             Case{"0\n1210\n0000\n0000\n0000\n0000\n0000\n0000\n", "no board scale for 7 rows"},
         }) {
        SCOPED_TRACE(c.fault);
        TextAssetsSetting stages;
        // Pattern numbers count from 1 while the settings count from 0, so entry 1 is pattern 2.
        stages.m_settings.resize(2);
        stages.m_settings[0].Set("good", Platform::TextAsset::FromText("good", "1\n121\n000\n003\n"));
        stages.m_settings[1].Set("bad", Platform::TextAsset::FromText("bad", c.text));
        const MasterTableObject<WorkTaskPatternMaster> tasks({WorkTaskPatternMaster(1, {1}), WorkTaskPatternMaster(7, {1, 2})});
        try {
            // The last argument is the number of board scales, which the shipped content test
            // takes from the screen's m_scales.
            WisdomReversi1Controller::Validate(tasks, "t", stages, 4);
            ADD_FAILURE() << "not refused";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("t task 7, pattern 2: ") + c.fault), std::string::npos) << e.what();
        }
    }
    // With an empty settings list, pattern 1 has no entry to look up, and the check must throw
    // here too.
    TextAssetsSetting none;
    EXPECT_THROW(WisdomReversi1Controller::Validate(MasterTableObject<WorkTaskPatternMaster>({WorkTaskPatternMaster(3, {1})}), "t", none, 4),
                 Platform::InvalidOperationException)
        << "a pattern without its stage";
}

// Compares two independent answers: the star value written in each stage text, and IsHeld, which
// works from the stones' places and treats both star values alike. A star marked wrongly in the
// text makes them disagree.
TEST(WisdomReversi1Content, EveryShippedBoardMarksTheStarsTheRuleHoldsBetweenStones) {
    AdditionCoreTest::Board b;
    const TestSupport::ShippedWorkRow shipped("wisdom_reversi_1_1");
    // The controller is made from the shipped template because the stage list and the scales are
    // read from its fields.
    auto* screen = b.Make<WisdomReversi1Controller>(shipped.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const std::string& table = shipped.Row().TablePath("tasks");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(table);
    EXPECT_NO_THROW(WisdomReversi1Controller::Validate(*tasks, table, screen->m_textAssetsSetting, screen->m_scales.size()));
    std::set<std::string> boards;
    for (const auto& ref : screen->m_textAssetsSetting) {
        ASSERT_NE(ref.Get(), nullptr) << ref.Path();
        const Stage stage(ref->text());
        SCOPED_TRACE(ref.Path());
        int wrong = 0;
        for (int i = 0; i < stage.Count(); ++i) {
            const int value = stage.List()[static_cast<size_t>(i)];
            // Stones and empty cells carry no right or wrong mark, so only stars are judged.
            if (value != Stage::RIGHT_STAR && value != Stage::WRONG_STAR) continue;
            EXPECT_EQ(WisdomReversiFinder::IsHeld(stage.List(), stage.Width(), i), value == Stage::RIGHT_STAR) << "cell " << i;
            wrong += value == Stage::WRONG_STAR;
        }
        EXPECT_GT(wrong, 0) << "a board with something wrong to touch";
        // Boards are compared by their whole text, flag included, so the same cells under another
        // flag count as a different board.
        EXPECT_TRUE(boards.insert(ref->text()).second) << "a board twice";
    }
}

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Gives null for a node without a WhiteStone. The callers below use the result unchecked, which
// holds because their nodes come from Stars, and that returns only nodes of WhiteStone components.
WhiteStone* StarOf(Platform::Node* node) { return node->GetComponent<WhiteStone>(); }

// Plays three missions in turn, each with its own player. The first two stand in blocks so that
// each is destroyed before the next opens, while the one window serves them all.
TEST(WisdomReversi1Screen, AFoundStarTurnsOverAndAWrongOneIsAMissThatLeavesTheFoundOnesTurned) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    const std::string work = "wisdom_reversi_1";
    {
        // One star to find: the title without "すべて".
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(1))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 200000, "the task")) << player.Failure();
        EXPECT_EQ(WorkPlayerSupport::HeaderTitleText().find("すべて"), std::string::npos) << WorkPlayerSupport::HeaderTitleText();
        EXPECT_EQ(WisdomReversiFinder::Stars(player.TaskRoot(), true).size(), 1u);
    }
    {
        // The largest boards, for the shot: they stand under the header.
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(9))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 200000, "the task")) << player.Failure();
        player.Step(60);
        Shoot(*window, work + "_mission9_start");
    }
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(3))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 200000, "the task")) << player.Failure();
    player.Step(60);
    Shoot(*window, work + "_start");
    Platform::Node* task = player.TaskRoot();
    EXPECT_NE(WorkPlayerSupport::HeaderTitleText().find("すべて"), std::string::npos) << WorkPlayerSupport::HeaderTitleText();
    // Both lists are taken before the first tap. Stars leaves out a right star once it has turned,
    // so asking again later would shift the indexes used below.
    const std::vector<Platform::Node*> right = WisdomReversiFinder::Stars(task, true);
    const std::vector<Platform::Node*> wrong = WisdomReversiFinder::Stars(task, false);
    ASSERT_EQ(right.size(), 2u);
    // Stars stops at the first wrong star it meets, so a size of 1 means at least one is on the
    // board.
    ASSERT_EQ(wrong.size(), 1u);

    Platform::UITestInput::Tap(right[0]);
    // The steps let the turn finish: the angle is compared with its end value, and the two sprites
    // must have changed places by then.
    player.Step(90);
    EXPECT_FLOAT_EQ(StarOf(right[0])->Angle(), -180.0f) << "the found star turned over";
    EXPECT_TRUE(StarOf(right[0])->m_correctSpriteRenderer->GetNode()->ActiveSelf());
    EXPECT_FALSE(StarOf(right[0])->m_defaultSpriteRenderer->GetNode()->ActiveSelf());
    Platform::UITestInput::Tap(right[0]);
    player.Step(60);
    EXPECT_EQ(player.MissCount(), 0) << "a found star takes no second touch";
    // The same root node shows that the task was not rebuilt, so the star pointers taken earlier
    // can still be used.
    EXPECT_EQ(player.TaskRoot(), task);
    Platform::UITestInput::Tap(wrong[0]);
    ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 600, "the miss")) << player.Failure();
    // More frames after the miss is counted, so that a late reset of the board or the task would
    // show in the checks below.
    player.Step(60);
    EXPECT_EQ(player.TaskRoot(), task) << "the task stays open";
    EXPECT_FLOAT_EQ(StarOf(right[0])->Angle(), -180.0f) << "the found star stays turned";
    EXPECT_FLOAT_EQ(StarOf(wrong[0])->Angle(), 0.0f);
    Platform::UITestInput::Tap(right[1]);
    // The shot comes before the wait for task 2, while the solved board is still the one on the
    // screen.
    player.Step(50);
    Shoot(*window, work + "_solved");
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 200000, "the next task")) << player.Failure();
    // Solving the task adds no miss to the one made on purpose.
    EXPECT_EQ(player.MissCount(), 1);
    Platform::Log::SetEcho(true);
}

}  // namespace
