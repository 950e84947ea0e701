// The rolling picture work: the panels' and cards' angles, the task rows refused at load, and the screen on
// its shipped row (a wrong card a miss that goes back, a card dropped elsewhere nothing, the right one rolling
// the picture to the last panel); headless shots at the start and solved ($MYPROJECT_WORK_SHOTS, else the
// test's data folder).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Master/Generated/Scripts/Runtime/WorkWisdomRotateSprite1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/RotateSpriteRules.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/WisdomRotateSprite1Controller.h"

namespace MyProject {
namespace {

using WisdomRotateSprite1::WisdomRotateSprite1Controller;

// The empty panel's index and angle fix the whole row: going right takes a quarter turn off and
// going left adds one, wrapped into 0 to 270. With panel 2 of 4 empty at 180, panel 0 is 180 + 2 *
// 90 = 360, so 0, and the row reads 0, 270, 180, 90. The cases put the empty panel first, in the
// middle and last, and the angles must come back in panel order.
TEST(RotateSpriteRules, EachPanelIsAQuarterTurnClockwiseFromTheOneBeforeAndTheCardsTakeTheFirstOtherAngles) {
    // Despite the name, an index outside the range wraps round instead of stopping at the ends: -1
    // of 4 becomes 3 and 6 of 4 becomes 2.
    EXPECT_EQ(WisdomRotateSprite1::GetClampedIndex(-1, 4), 3);
    EXPECT_EQ(WisdomRotateSprite1::GetClampedIndex(6, 4), 2);
    struct Case {
        int emptyIndex, angle, panels;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{2, 180, 4, {0, 270, 180, 90}}, Case{0, 0, 3, {0, 270, 180}}, Case{3, 90, 4, {0, 270, 180, 90}}, Case{1, 0, 3, {90, 0, 270}}}) {
        EXPECT_EQ(WisdomRotateSprite1::GetAngles(c.emptyIndex, c.angle, c.panels), c.expected) << "empty " << c.emptyIndex << " at " << c.angle;
    }
    // The correct angle comes last, and the places before it are filled from 0, 270, 180, 90 in
    // that order, leaving the correct one out. For 180 and three cards that is 0, 270, then 180;
    // for 0 and four cards the 0 is skipped and 270, 180, 90 come first. A single card is the
    // correct one alone.
    EXPECT_EQ(WisdomRotateSprite1::CardAngles(180, 3), (std::vector<int>{0, 270, 180}));
    EXPECT_EQ(WisdomRotateSprite1::CardAngles(0, 4), (std::vector<int>{270, 180, 90, 0}));
    EXPECT_EQ(WisdomRotateSprite1::CardAngles(90, 1), (std::vector<int>{90}));
}

// CheckTasks throws on a row the screen could not show, and its message has to lead the reader to
// the table and the task. Each case breaks one value of a row that is otherwise playable, so the
// fault reported can only come from that value.
TEST(RotateSpriteRows, ATaskThatCannotBePlayedIsRefusedNamingIt) {
    const std::vector<int> all{0, 90, 180, 270};
    const std::vector<std::string> dog{"1"};
    struct Case {
        const char* what;
        WorkWisdomRotateSprite1Master task;
        const char* fault;  // "" for a row that plays
    };
    // The constructor takes the task's id, the panel count, the card count, the panels that may be
    // empty, the angles and the picture ids. Empty panels are numbered from 1: panel 4 of 4 plays,
    // while panel 0 and panel 4 of 3 are refused. One bad entry is enough to refuse a list, as in
    // {2, 4} or {0, 45}.
    const Case cases[] = {
        {"four panels, four cards", WorkWisdomRotateSprite1Master(1, 4, 4, {1, 4}, all, dog), ""},
        {"five panels", WorkWisdomRotateSprite1Master(2, 5, 3, {2}, all, dog), "task 2 has 5 panels"},
        {"one panel", WorkWisdomRotateSprite1Master(3, 1, 2, {1}, all, dog), "task 3 has 1 panels"},
        {"five cards", WorkWisdomRotateSprite1Master(4, 3, 5, {2}, all, dog), "task 4 has 5 cards"},
        {"no card", WorkWisdomRotateSprite1Master(5, 3, 0, {2}, all, dog), "task 5 has 0 cards"},
        {"an empty panel past the row", WorkWisdomRotateSprite1Master(6, 3, 2, {2, 4}, all, dog), "task 6 names empty panel 4 of 3"},
        {"panel 0", WorkWisdomRotateSprite1Master(7, 3, 2, {0}, all, dog), "task 7 names empty panel 0"},
        {"no empty panel", WorkWisdomRotateSprite1Master(8, 3, 2, {}, all, dog), "task 8 names no empty panel"},
        {"an angle between the quarters", WorkWisdomRotateSprite1Master(9, 3, 2, {1}, {0, 45}, dog), "task 9 names angle 45"},
        {"a picture not in the catalogue", WorkWisdomRotateSprite1Master(10, 3, 2, {1}, all, {"1", "no such picture"}), "task 10 names picture \"no such picture\""},
        {"no picture", WorkWisdomRotateSprite1Master(12, 3, 2, {1}, all, {}), "task 12 names no picture"},
    };
    for (const Case& c : cases) {
        // A playable task goes in front of the one under test, so the check has to look past the
        // first row and name the second by its own id. Id 11 is left out of the cases above to
        // keep the two apart.
        const std::vector<WorkWisdomRotateSprite1Master> tasks{WorkWisdomRotateSprite1Master(11, 3, 2, {1}, all, dog), c.task};
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(WisdomRotateSprite1::CheckTasks("Master/t", tasks)) << c.what;
            continue;
        }
        try {
            WisdomRotateSprite1::CheckTasks("Master/t", tasks);
            // Reached only when the check let a bad row through. Without this line a check that
            // never throws would pass the test.
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            // The message is searched, not compared whole, so wording after the fault may change.
            // The table path, the colon and the fault must still stand together in this order.
            EXPECT_NE(std::string(e.what()).find(std::string("Master/t: ") + c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Runs the shipped table through the same check as the made-up rows above, so a bad edit to the
// data fails here without any screen being opened.
TEST(RotateSpriteRows, EveryShippedTaskPlays) {
    const TestSupport::ShippedWorkRow row("wisdom_rotate_sprite_1");
    WorkRowTables tables(row.Row());
    EXPECT_NO_THROW(WisdomRotateSprite1::CheckTasks(row.Row().TablePath("tasks"), tables.Get<WorkWisdomRotateSprite1Master>("tasks").All()));
}

// Builds the setup data for one task of the shipped row. Missions and tasks count from 1 with five
// tasks to a mission, so mission 5 task 2 has the running number 4 * 5 + 2 = 22. The last flag is
// true for the very first task alone, the one on which the hand hint is expected.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// The node's world angle as a value the checks can compare with 0, 90, 180 or 270. Adding 360
// before the remainder turns -90 into 270, and a reading just under a full turn, such as 359.9,
// counts as 0; otherwise it would seem almost 360 degrees away from an expected 0.
float AngleOf(Platform::Node* node) {
    const float z = std::fmod(node->EulerAngles().z + 360.0f, 360.0f);
    return z > 359.5f ? 0.0f : z;
}

// Drags a card and then runs the scene long enough for it to come to rest. The steps must follow
// the drag, because callers read the card's position and the miss count as soon as this returns.
void Drop(AdditionCoreTest::Board& board, Platform::Node* card, Platform::Node* to) {
    Platform::UITestInput::DragTo(card, to, 10);
    board.engine.Step(14);
    board.Seconds(0.8f);
}

// Plays three tasks from the start, middle and end of the row. Each gets its own board and miss
// recorder, so no count or node carries over from one task to the next.
TEST(RotateSpriteScreen, AWrongCardIsAMissAndGoesBackTheRightOneRollsThePictureToTheLastPanel) {
    const TestSupport::ShippedWorkRow row("wisdom_rotate_sprite_1");
    for (const auto& [mission, task] : {std::pair{1, 1}, std::pair{5, 2}, std::pair{10, 5}}) {
        SCOPED_TRACE("mission " + std::to_string(mission) + " task " + std::to_string(task));
        AdditionCoreTest::Board board;
        TestSupport::MissRecorder misses;
        auto* screen = board.Make<WisdomRotateSprite1Controller>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, mission, task));
        // Setup is asynchronous; the panels, cards and correct angle are read only once it has
        // finished.
        board.Await(setup);

        // The shown panels turn a quarter clockwise each; only the empty one takes a drop, and the last has no arrow.
        const auto& panels = screen->Panels();
        ASSERT_GE(panels.size(), 3u);
        for (size_t i = 0; i < panels.size(); ++i) {
            const bool empty = panels[i] == screen->EmptyPanel();
            EXPECT_EQ(panels[i]->SpriteRenderer()->GetNode()->ActiveInHierarchy(), !empty) << "panel " << i;
            EXPECT_EQ(panels[i]->Drop()->GetNode()->ActiveInHierarchy(), empty) << "panel " << i;
            EXPECT_EQ(panels[i]->m_arrow->GetNode()->ActiveInHierarchy(), i + 1 < panels.size()) << "panel " << i;
            // The empty panel's picture is hidden, so its turn is not looked at here. Its angle is
            // still held to the quarter-turn rule below and to the correct angle after the loop.
            if (!empty) {
                EXPECT_NEAR(AngleOf(panels[i]->SpriteRenderer()->GetNode()), panels[i]->Angle(), 0.5f) << "panel " << i;
            }
            if (i > 0) {
                // Adding 360 keeps the remainder positive where the angles wrap: from 0 to 270 the
                // sum is 0 - 270 + 360 = 90, and from 270 to 180 it is 450, which also leaves 90.
                EXPECT_EQ(static_cast<int>(panels[i - 1]->Angle() - panels[i]->Angle() + 360) % 360, 90) << "panel " << i;
            }
        }
        EXPECT_EQ(screen->EmptyPanel()->Angle(), screen->CorrectAngle());
        // Exactly one card may fit, otherwise the choice of right and wrong cards below would be
        // arbitrary.
        EXPECT_EQ(std::count(screen->CardAngles().begin(), screen->CardAngles().end(), screen->CorrectAngle()), 1);
        EXPECT_EQ(screen->m_dragTutorial->IsPlaying(), mission == 1 && task == 1) << "the hand hint shows on the first task only";

        DraggableSpriteCard* right = nullptr;
        DraggableSpriteCard* wrong = nullptr;
        // Sorts the cards by angle; with several wrong ones the last is kept. The turn is read
        // from the child named Sprite, which carries the picture's angle.
        for (size_t i = 0; i < screen->Cards().size(); ++i) {
            (screen->CardAngles()[i] == screen->CorrectAngle() ? right : wrong) = screen->Cards()[i];
            EXPECT_NEAR(AngleOf(screen->Cards()[i]->GetNode()->Find("Sprite")), screen->CardAngles()[i], 0.5f) << "card " << i;
        }
        ASSERT_NE(right, nullptr);
        ASSERT_NE(wrong, nullptr);
        // Taken before the first drag, as the place the wrong card must return to after its miss.
        const glm::vec3 home = wrong->GetNode()->Position();
        // Beside the panels: back home, nothing judged.
        Drop(board, wrong->GetNode(), board.root->Find("Cards"));
        EXPECT_EQ(misses.count, 0);
        Drop(board, wrong->GetNode(), screen->EmptyPanel()->Drop()->GetNode());
        EXPECT_EQ(misses.count, 1);
        EXPECT_NEAR(glm::distance(wrong->GetNode()->Position(), home), 0.0f, 1e-3f) << "the wrong card went back";

        // Dragged directly with its own number of steps, not through Drop, because the next checks
        // look at the card while it still lies on the empty panel.
        Platform::UITestInput::DragTo(right->GetNode(), screen->EmptyPanel()->Drop()->GetNode(), 10);
        board.engine.Step(40);
        // The dropped card lies on the empty panel, drawn over its drop place.
        EXPECT_NEAR(glm::distance(glm::vec2(right->GetNode()->Position()), glm::vec2(screen->EmptyPanel()->Drop()->GetNode()->Position())), 0.0f, 1e-2f);
        EXPECT_GT(right->SortingOrder(), screen->EmptyPanel()->Drop()->GetNode()->GetComponent<Platform::SpriteRenderer>()->sortingOrder());
        Platform::Node* rolling = board.root->Find("Rolling");
        // The condition below runs again and again while the scene plays, so it also watches for a
        // moment when the card is already hidden but the last panel still shows. Looking only
        // after the end could not tell when the card went.
        bool cardHiddenBeforeLastStep = false;
        EXPECT_TRUE(board.engine.RunUntil([&] {
            if (!right->GetNode()->ActiveSelf() && panels.back()->GetNode()->ActiveSelf()) cardHiddenBeforeLastStep = true;
            return board.host.Rights() == 1;
        }, 2'000));
        EXPECT_EQ(misses.count, 1);
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        // When the empty panel is itself the last one there is nowhere left to roll, so an early
        // hiding of the card is not demanded.
        EXPECT_TRUE(cardHiddenBeforeLastStep || screen->EmptyPanel() == panels.back()) << "the card stayed until the end";
        // The picture rolled onto the last panel's place at its angle; the panels are gone.
        EXPECT_NEAR(glm::distance(glm::vec2(rolling->Position()), glm::vec2(panels.back()->SpriteRenderer()->GetNode()->Position())), 0.0f, 1e-3f);
        EXPECT_NEAR(AngleOf(rolling), panels.back()->Angle(), 0.5f);
        for (auto* panel : panels) EXPECT_FALSE(panel->GetNode()->ActiveSelf());
        // The picture's name stands in the title twice, and its voice is spoken twice.
        EXPECT_EQ(board.host.title.text.find('{'), std::string::npos) << board.host.title.text;
        // Stops the test here if the count is off, since the next line reads entries 0 and 2 by
        // index.
        ASSERT_EQ(board.host.title.voiceFileNames.size(), 4u);
        EXPECT_EQ(board.host.title.voiceFileNames[0], board.host.title.voiceFileNames[2]);
    }
}

// Saves what the window's back buffer holds at this moment, so the caller must step the player
// first to have the wanted state drawn.
void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Takes three pictures each for the first and the last mission: at the start, with the card
// dropped, and solved. The pictures are not compared with anything; the test fails only if the
// work does not open, lacks its right card or never finishes rolling.
TEST(RotateSpriteShot, TheRowAndTheCardsAtTheStartAndRolled) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        const std::string name = "wisdom_rotate_sprite_1_" + std::to_string(mission);
        // Declared before the player, so it is destroyed after it and outlives everything the
        // player draws.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("wisdom_rotate_sprite_1"), MissionNumber(mission))) << player.Failure();
        player.Step(60);
        Shoot(*window, name);
        const auto* screen = player.TaskRoot()->GetComponentInChildren<WisdomRotateSprite1Controller>();
        ASSERT_NE(screen, nullptr);
        DraggableSpriteCard* right = nullptr;
        for (size_t i = 0; i < screen->Cards().size(); ++i)
            if (screen->CardAngles()[i] == screen->CorrectAngle()) right = screen->Cards()[i];
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::DragTo(right->GetNode(), screen->EmptyPanel()->Drop()->GetNode(), 10);
        // The card on its panel, the other cards shrinking away; then when the rolling has ended, before the task closes.
        player.Step(40);
        Shoot(*window, name + "_dropped");
        // The last panel going inactive marks the end of the rolling. Waiting for that state, with
        // a limit, keeps the shot right for missions whose pictures roll a different number of
        // panels.
        ASSERT_TRUE(player.WaitUntil([&] { return !screen->Panels().back()->GetNode()->ActiveSelf(); }, 1500, "the rolling"));
        player.Step(10);
        Shoot(*window, name + "_solved");
    }
}

}  // namespace
}  // namespace MyProject
