// The hidden-part works as a child plays them: the cover screen's side and layout and the one right
// button, the card screen's wrong card going home and its hand hint on task 51 only, the join screen's
// yes and no; the load check of task and pattern rows, and the shipped rows and voices.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectHiddenPart/SelectHiddenPartFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Master/Generated/Scripts/Runtime/WorkSelectHiddenPart1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/Common/HiddenPartDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/SelectHiddenPart1/SelectHiddenPart1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/SelectHiddenPart2/SelectHiddenPart2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/SelectHiddenPart3/SelectHiddenPart3Controller.h"

namespace MyProject::SelectHiddenPart {
namespace {

using Pattern = WorkSelectHiddenPart1PatternMaster;
using WorkPlayerSupport::WorkPlayer;

// Tests the hidden-part works at three depths. The row tests feed Check hand-made and shipped
// tables and compare voices with titles. The play tests open missions in a WorkPlayer and, for
// each task, give the wrong answer first and then the right one, since a right answer moves the
// mission on. The last test sets single screens up on a Board for either hand. NextTask and Settle
// keep the play in step with the screen, and the finders tell which answer is right by comparing
// sprites.
const char* const kWorks[]{"select_hidden_part_1", "select_hidden_part_2", "select_hidden_part_3"};

// Waits until the numbered task takes input. False means the wait ran out, and callers print the
// player's failure with it.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

// Steps until the answer a touch started has let the taps go again.
void Settle(WorkPlayer& player) {
    // Steps first, because right after a touch the task may still count as ready and the wait
    // below would end before the answer had begun.
    player.Step(20);
    player.WaitUntil([&] { return player.IsTaskReady(player.CurrentTaskNumber()); }, 200000, "the answer ends");
}

// Throws with the name of the work instead of handing out a null pointer, so callers can use the
// reference directly.
const WorkRow& Row(const char* work) {
    const WorkRow* row = WorkRows::FindShipped(work);
    if (!row) throw Platform::KeyNotFoundException(std::string("no shipped row ") + work);
    return *row;
}

// The sides the patterns of a mission's tasks may hide, from the shipped rows.
std::set<std::string> SidesOfMission(const char* work, int mission) {
    WorkRowTables tables(Row(work));
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
    const auto& patterns = tables.Get<Pattern>("patterns");
    std::set<std::string> sides;
    // Counts from the first id in the table because the works do not all start at 1: the card work
    // starts at 51. With a first id of 1, mission 4 covers tasks 16 to 20. The first row must
    // therefore hold the lowest id.
    const int first = tasks.All().front().TaskId() + (mission - 1) * 5;
    // Gathers the sides of all patterns the five tasks may draw. The result is what the mission
    // could show, which can be more than what one run of it does show.
    for (const WorkTaskPatternMaster& task : tasks)
        if (task.TaskId() >= first && task.TaskId() < first + 5)
            for (int id : task.PatternIds())
                for (const Pattern& p : patterns)
                    if (p.PatternId() == id) sides.insert(p.HideDirectionTypes().begin(), p.HideDirectionTypes().end());
    return sides;
}

TEST(SelectHiddenPartRows, ATaskOrPatternNoScreenCouldPlayIsRefusedNamingIt) {
    const std::vector<std::string> two{"1", "2"};
    const std::vector<std::string> sides{"LEFT", "RIGHT"};
    struct Case {
        const char* what;
        std::vector<WorkTaskPatternMaster> tasks;
        std::vector<Pattern> patterns;
        const char* fault;
    };
    // The first two cases are good rows with no fault to expect; they show that the refusals
    // further down come from the one value each case changes. The task listing patterns 1 and 9
    // puts the known one first, so a check that stopped after the first id would miss the fault.
    const Case cases[] = {
        {"good rows", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, sides, 1.0f, 1.0f)}, nullptr},
        {"every side name", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, {"LEFT", "UP", "RIGHT", "DOWN"}, 1.0f, 1.0f)}, nullptr},
        {"a task without patterns", {WorkTaskPatternMaster(3, {})}, {Pattern(1, two, sides, 1.0f, 1.0f)}, "tasks task 3: no pattern"},
        {"a pattern the table lacks", {WorkTaskPatternMaster(4, {1, 9})}, {Pattern(1, two, sides, 1.0f, 1.0f)}, "tasks task 4: no picture pair 9"},
        {"one picture", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, {"1"}, sides, 1.0f, 1.0f)}, "patterns pattern 1: fewer than two different pictures"},
        // Drawn as two entries, one picture twice would be both choices.
        {"one picture twice", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, {"1", "1"}, sides, 1.0f, 1.0f)},
         "patterns pattern 1: fewer than two different pictures"},
        {"a picture not in the catalogue", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, {"1", "no-such"}, sides, 1.0f, 1.0f)},
         "patterns pattern 1: no catalogue picture no-such"},
        {"no side", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, {}, 1.0f, 1.0f)}, "patterns pattern 1: no side to hide"},
        {"a side in small letters", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, {"left"}, 1.0f, 1.0f)}, "patterns pattern 1: no side \"left\""},
        // An enum parse would take these as UP (0 | 1) and as a value past the four covers.
        {"two sides in one name", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, {"LEFT,UP"}, 1.0f, 1.0f)},
         "patterns pattern 1: no side \"LEFT,UP\""},
        {"a side number", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, {"LEFT", "7"}, 1.0f, 1.0f)}, "patterns pattern 1: no side \"7\""},
        {"no card scale", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, sides, 0.0f, 1.0f)}, "patterns pattern 1: a scale not above 0"},
        {"a negative join scale", {WorkTaskPatternMaster(1, {1})}, {Pattern(1, two, sides, 1.0f, -1.0f)}, "patterns pattern 1: a scale not above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Task and pattern tables are built anew for each case, so no fault carries over into the
        // next.
        const MasterTableObject<WorkTaskPatternMaster> tasks(c.tasks);
        const MasterTableObject<Pattern> patterns(c.patterns);
        TestSupport::ExpectRefusal([&] { Check(tasks, "tasks", patterns, "patterns"); }, c.fault);
    }
}

// Just the exact name of a side passes. Even a number small enough to count one of the four sides
// is refused.
TEST(SelectHiddenPartRows, ASideThatIsNoSideFailsTheParse) {
    EXPECT_THROW(ParseSide("LEFT,UP"), Platform::ArgumentException);
    EXPECT_THROW(ParseSide("3"), Platform::ArgumentException);
    EXPECT_EQ(ParseSide("DOWN"), Side::DOWN);
}

// Every shipped task and pattern passes the load check, a mission never lists a pattern twice in its
// draw (each task draws from the band's patterns, whose pictures no two share), and every title and
// answer voice speaks what the screen shows.
TEST(SelectHiddenPartRows, TheShippedRowsLoadAndEveryVoiceSpeaksItsText) {
    for (const char* work : kWorks) {
        SCOPED_TRACE(work);
        const WorkRow& row = Row(work);
        WorkRowTables tables(row);
        const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks");
        const auto& patterns = tables.Get<Pattern>("patterns");
        EXPECT_NO_THROW(Check(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")));
        // Ten missions of five tasks.
        EXPECT_EQ(tasks.All().size(), 50u);
        for (const WorkTaskPatternMaster& task : tasks) {
            // Five tasks a mission, each a pattern of its own.
            EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId();
            std::set<std::string> pictures;
            // Counts the pictures with repeats, while the set counts them without. Five patterns
            // of two pictures list ten; if two patterns shared one, the set would hold nine and
            // the sizes would differ.
            size_t listed = 0;
            for (int id : task.PatternIds())
                for (const Pattern& p : patterns)
                    if (p.PatternId() == id) {
                        pictures.insert(p.CommonSpriteIds().begin(), p.CommonSpriteIds().end());
                        listed += p.CommonSpriteIds().size();
                    }
            EXPECT_EQ(pictures.size(), listed) << "task " << task.TaskId() << ": two of its patterns share a picture";
        }
        // The join screen has one title under the empty case; the other two works have one for
        // each hand.
        const std::vector<std::string> cases =
            work == std::string("select_hidden_part_3") ? std::vector<std::string>{""} : std::vector<std::string>{"right_handed", "left_handed"};
        for (const std::string& titleCase : cases) {
            const WorkRowTitle& title = row.Title(titleCase);
            ASSERT_EQ(title.voices.size(), 1u) << titleCase;
            // The voice is compared in heard form, so the shown text goes through ShownAsHeard
            // before the two are matched.
            EXPECT_EQ(TestSupport::HeardVoice(title.voices.front()), TestSupport::ShownAsHeard(title.text)) << titleCase;
        }
    }
    // The join screen's buttons say what their voices speak.
    WorkPlayer player(TestWork::AllContents());
    // The button labels are read from the running screen and not from a table, so a mission has to
    // be open.
    ASSERT_TRUE(player.Open(WorkId("select_hidden_part_3"), MissionNumber(1))) << player.Failure();
    ASSERT_TRUE(NextTask(player, 1)) << player.Failure();
    const WorkRow& join = Row("select_hidden_part_3");
    for (auto [button, voice] : {std::pair{"Answers/Same/Label", "yes_voice"}, std::pair{"Answers/Different/Label", "no_voice"}}) {
        const std::string heard = TestSupport::HeardVoice(join.String(voice));
        // A result with these words in it stands for a voice that is not there. Asking for them
        // separately names that cause, where the comparison below would just show two different
        // texts.
        EXPECT_EQ(heard.find("(no voice"), std::string::npos) << heard;
        EXPECT_EQ(TestSupport::ShownAsHeard(player.TaskRoot()->Find(button)->GetComponent<Platform::TextMesh>()->text()), heard) << voice;
    }
}

// Returns the active child of the covers, or null when none is active, which the caller has to
// check. A second active cover is recorded as a failure but does not stop the search.
Platform::Node* ShownCover(Platform::Node* root) {
    Platform::Node* covers = root->Find("Sample/Covers");
    Platform::Node* shown = nullptr;
    for (int i = 0; i < covers->ChildCount(); ++i)
        if (covers->GetChild(i)->ActiveSelf()) {
            EXPECT_EQ(shown, nullptr) << "two covers";
            shown = covers->GetChild(i);
        }
    return shown;
}

// The band's sides decide the cover and the layout: halves cut at the left or right stand in a row,
// top or bottom halves in a column; the sample shows the right button's picture, the other button is
// one miss and leaves the task open, the right one takes the cover away.
TEST(SelectHiddenPartPlay, TheCoverScreenHidesASideOfItsPatternAndTheSamplesPictureIsRight) {
    for (int mission : {1, 4, 8}) {
        SCOPED_TRACE(mission);
        const std::set<std::string> sides = SidesOfMission("select_hidden_part_1", mission);
        WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("select_hidden_part_1"), MissionNumber(mission))) << player.Failure();
        std::set<int> rightPlaces;
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            Platform::Node* cover = ShownCover(root);
            ASSERT_NE(cover, nullptr);
            // Cover nodes carry the same names as the sides in the rows, so the node's name can be
            // looked up in the set directly.
            EXPECT_EQ(sides.count(cover->Name()), 1u) << cover->Name() << " is no side of the mission's patterns";
            const std::vector<Platform::Node*> buttons = SelectHiddenPartFinders::Shown(root, "Choices");
            // Fatal because the code below uses places 0 and 1, and gets the other button as 1 -
            // right.
            ASSERT_EQ(buttons.size(), 2u);
            const glm::vec3 a = buttons[0]->LocalPosition(), b = buttons[1]->LocalPosition();
            // A picture cut at its left or right side leaves halves that stand side by side: equal
            // height, clearly different x. For UP and DOWN the two axes change roles.
            if (cover->Name() == "LEFT" || cover->Name() == "RIGHT") {
                EXPECT_NEAR(a.y, b.y, 1e-4f) << "a row";
                EXPECT_GT(std::abs(a.x - b.x), 1.0f);
            } else {
                EXPECT_NEAR(a.x, b.x, 1e-4f) << "a column";
                EXPECT_GT(std::abs(a.y - b.y), 1.0f);
            }
            Platform::Node* sample = root->Find("Sample/Picture");
            int right = -1;
            for (int i = 0; i < 2; ++i)
                if (SelectHiddenPartFinders::ShowsSame(buttons[static_cast<size_t>(i)]->Find("ScaleBase/Picture"), sample)) right = i;
            ASSERT_NE(right, -1) << "no button shows the sample's picture";
            // Without this, two buttons with the same picture would pass the search above, and the
            // supposedly wrong tap would be a right one.
            EXPECT_FALSE(SelectHiddenPartFinders::ShowsSame(buttons[static_cast<size_t>(1 - right)]->Find("ScaleBase/Picture"), sample))
                << "both buttons show one picture";
            rightPlaces.insert(right);
            // Misses add up over the mission, so each task compares with its own starting count.
            const int before = player.MissCount();
            Platform::UITestInput::Tap(buttons[static_cast<size_t>(1 - right)]);
            Settle(player);
            EXPECT_EQ(player.MissCount(), before + 1);
            EXPECT_EQ(player.CurrentTaskNumber(), task);
            EXPECT_TRUE(cover->ActiveSelf());
            // The scale tells whether the task was solved: a right answer shrinks the cover to
            // nearly zero, so a value above one half means that it still hides its side.
            EXPECT_GT(cover->LocalScale().x, 0.5f) << "a wrong tap leaves the cover";
            Platform::UITestInput::Tap(buttons[static_cast<size_t>(right)]);
            // Waits on the cover of this task and not on the next task, so the shrinking itself is
            // seen.
            ASSERT_TRUE(player.WaitUntil([&] { return cover->LocalScale().x < 1e-3f; }, 200000, "the cover shrinks away")) << player.Failure();
            // Task 5 is the last of the mission, so there is no next one to wait for. The wait
            // also lets the count below catch a miss reported late.
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            EXPECT_EQ(player.MissCount(), before + 1);
        }
        player.Finish();
    }
}

TEST(SelectHiddenPartPlay, TheOtherCardIsAMissAndGoesHomeTheRightOneSettlesAndTheHandShowsOnTask51Only) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("select_hidden_part_2"), MissionNumber(1))) << player.Failure();
    // Two tasks are enough: the first shows the hand and the second proves that it is gone.
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        player.Step(30);
        // Task 1 of mission 1 is task id 51.
        EXPECT_EQ(root->GetComponentInChildren<DragTutorial>()->IsPlaying(), task == 1) << "task " << task;
        Platform::Node* shape = root->Find("Shape/Scale/Picture");
        Platform::Node* drop = root->Find("Shape/Scale/Drop");
        Platform::Node* right = nullptr;
        Platform::Node* other = nullptr;
        // The conditional picks which of the two pointers to assign. If no card or both cards
        // matched the shape, one pointer would stay null and the assertion below would stop the
        // test.
        for (Platform::Node* card : SelectHiddenPartFinders::Shown(root, "Cards"))
            (SelectHiddenPartFinders::ShowsSame(card->Find("Scale/Sprite"), shape) ? right : other) = card;
        ASSERT_TRUE(right && other && drop);
        // Read before the drag, as this is the place the wrong card has to return to.
        const glm::vec3 home = other->LocalPosition();
        const int before = player.MissCount();
        Platform::UITestInput::DragTo(other, drop, 10);
        Settle(player);
        // The task may take touches again while the card is still on its way, so some more steps
        // are given before its place is measured.
        player.Step(60);
        EXPECT_EQ(player.MissCount(), before + 1);
        EXPECT_NEAR(glm::distance(other->LocalPosition(), home), 0.0f, 1e-3f) << "the card goes home";
        Platform::UITestInput::DragTo(right, drop, 10);
        // A fixed number of steps instead of a wait for the next task, since the card has to be
        // looked at while its own task still stands on screen.
        player.Step(40);
        // Its half stands in the gap, against the shown half.
        EXPECT_NEAR(glm::distance(right->Position(), drop->Position()), 0.0f, 1e-2f);
        if (task < 2) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
        EXPECT_EQ(player.MissCount(), before + 1);
    }
}

TEST(SelectHiddenPartPlay, TheJoinScreensWrongButtonIsAMissAndARightAnswerSlidesTheHalvesTogether) {
    WorkPlayer player(TestWork::AllContents());
    bool sawSame = false, sawDifferent = false;
    // Which tasks show matching halves depends on the draw, so missions are opened until both
    // kinds have been seen, three at most. If mission 1 has both, the loop ends there.
    for (int mission = 1; mission <= 3 && !(sawSame && sawDifferent); ++mission) {
        ASSERT_TRUE(player.Open(WorkId("select_hidden_part_3"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            Platform::Node* left = root->Find("Pair/LeftSlot/Left");
            Platform::Node* right = root->Find("Pair/RightSlot/Right");
            const bool same = SelectHiddenPartFinders::ShowsSame(left, right);
            (same ? sawSame : sawDifferent) = true;
            // The halves must start apart; otherwise the later check that they have come to zero
            // would pass without any movement.
            EXPECT_GT(std::abs(left->LocalPosition().x), 1.0f);
            const int before = player.MissCount();
            // The wrong button is the opposite of what the halves show: Different for one picture,
            // Same for two.
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Different" : "Answers/Same"));
            Settle(player);
            EXPECT_EQ(player.MissCount(), before + 1) << "mission " << mission << " task " << task << (same ? " one picture" : " two");
            EXPECT_EQ(player.CurrentTaskNumber(), task);
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Same" : "Answers/Different"));
            // Each half slides to the middle of its own slot, so local x near 0 on both sides
            // means that they have met.
            ASSERT_TRUE(player.WaitUntil([&] { return std::abs(left->LocalPosition().x) < 1e-3f && std::abs(right->LocalPosition().x) < 1e-3f; },
                                         200000, "the halves slide together"))
                << player.Failure();
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            EXPECT_EQ(player.MissCount(), before + 1);
        }
        player.Finish();
    }
    // Without these two checks, a run in which all pairs matched would pass with half of the
    // screen's answers untested.
    EXPECT_TRUE(sawSame);
    EXPECT_TRUE(sawDifferent);
}

// Builds the screen from the shipped template and runs its setup to the end, so a caller can read
// title and positions at once. The setup data points to the board's host, which is where the title
// arrives; the board must outlive the screen.
template <class Controller>
void SetUpTask(AdditionCoreTest::Board& b, const TestSupport::ShippedWorkRow& row, const char* work, int taskId, bool isLeftHanded) {
    auto* screen = b.Make<Controller>(row.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId(work), MissionNumber(1), taskId, 1, isLeftHanded, false)));
    b.Await(setup);
}

// The picture to join stands away from the child's hand and the title names its side; the join
// screen's title is one for every child.
TEST(SelectHiddenPartScreens, APictureStandsAwayFromALeftHandedChildsHandAndTheTitleSaysRight) {
    struct Case {
        const char* work;
        // A function pointer hides the controller type, so that three different screens fit into
        // one table.
        void (*setUp)(AdditionCoreTest::Board&, const TestSupport::ShippedWorkRow&, const char*, int, bool);
        int taskId;
        const char* picture;  // the picture to join; empty: no side moves
        const char* answers;
    };
    // Task 51 is the first one of the card work, as 1 is for the other two.
    const Case cases[] = {
        {"select_hidden_part_1", &SetUpTask<SelectHiddenPart1::SelectHiddenPart1Controller>, 1, "Sample", "Choices"},
        {"select_hidden_part_2", &SetUpTask<SelectHiddenPart2::SelectHiddenPart2Controller>, 51, "Shape", "Cards"},
        {"select_hidden_part_3", &SetUpTask<SelectHiddenPart3::SelectHiddenPart3Controller>, 1, "", ""},
    };
    for (const Case& c : cases)
        for (bool isLeft : {false, true}) {
            SCOPED_TRACE(std::string(c.work) + (isLeft ? " left-handed" : ""));
            const TestSupport::ShippedWorkRow row(c.work);
            AdditionCoreTest::Board b;
            // The hand is set twice, here as a shared flag for the layout and in the setup data
            // for the work. The flag has to be in place before the template is built.
            LeftHandedComponent::SetIsLeft(isLeft);
            c.setUp(b, row, c.work, c.taskId, isLeft);
            // Put back as soon as the screen stands, so that the flag does not reach the next case
            // or another test. What follows reads positions that are already laid out.
            LeftHandedComponent::SetIsLeft(false);
            // An empty picture name marks the join screen, whose title has a single case and whose
            // parts do not change sides.
            const bool handed = *c.picture != '\0';
            const WorkTitle title = row.Title({}, handed ? (isLeft ? "left_handed" : "right_handed") : "");
            EXPECT_EQ(b.host.title.text, title.text);
            EXPECT_EQ(b.host.title.voiceFileNames, title.voices);
            if (!handed) continue;
            // The title names the side where the picture stands: it begins with the word for right
            // when the child is left-handed and with the word for left otherwise.
            EXPECT_EQ(title.text.rfind(isLeft ? "みぎの" : "ひだりの", 0), 0u) << title.text;
            // For a right-handed child the picture stands at negative x and the answers at
            // positive x. For a left-handed child both comparisons must turn out the other way
            // round.
            EXPECT_EQ(b.root->Find(c.picture)->Position().x < 0, !isLeft);
            EXPECT_EQ(b.root->Find(c.answers)->Position().x > 0, !isLeft);
        }
}

}  // namespace
}  // namespace MyProject::SelectHiddenPart
