// The box carrying screen headless at 960 x 540 over the full 19.2 x 10.8 view: boxes of cubes are
// carried onto the tray until they hold the target. Frames go to $MYPROJECT_WORK_SHOTS.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Support/HeardVoice.h"
#include "Platform/Core/Engine.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberCountGroupFinders.h"
#include "Work/Scripts/Common/Common/Component/CircleCountText/CircleCountText.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Master/Generated/WorkNumberBoxAdditionalTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberBoxAdditional1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberBoxAdditionalRows.h"

namespace {

using namespace MyProject;
using NumberBoxAdditional::NumberBoxAdditional1Controller;
namespace Finders = NumberCountGroupFinders;
using Row = WorkNumberBoxAdditional1Master;

// Each row is checked in a table of its own, so that a refusal can only come from that row, and
// the message must name the table and the task.
TEST(NumberBoxAdditionalRows, RefusesRowsTheScreenCannotShowOrSpeakNamingTheTask) {
    struct Case {
        // A row takes the task number, the boxes that make up the target, and then three sets of
        // extra boxes, any of which may be empty.
        Row row;
        const char* error;  // nullptr: accepted
    };
    // The cases sit on both sides of the limits. Three boxes of 6 with three extras pass at 6
    // boxes and a target of 18, while boxes of 0 and 7 are refused. Task 7 shows 3 boxes plus a
    // set of 4, which makes 7, and task 8 adds up to 6 + 6 + 6 + 3 = 21.
    const std::vector<Case> cases{
        {Row(1, {2, 3}, {}, {4}, {}), nullptr},
        {Row(2, {6, 6, 6}, {1, 1, 1}, {}, {}), nullptr},
        {Row(3, {}, {1}, {}, {}), "task 3 has no boxes"},
        {Row(4, {7}, {}, {}, {}), "task 4 has a box of 7"},
        {Row(5, {2, 0}, {}, {}, {}), "task 5 has a box of 0"},
        {Row(6, {2}, {}, {}, {9}), "task 6 has an extra box of 9"},
        {Row(7, {1, 2, 3}, {1}, {1, 1, 1, 1}, {}), "task 7 shows more than 6"},
        {Row(8, {6, 6, 6, 3}, {}, {}, {}), "task 8 asks 21"},
    };
    for (const Case& c : cases) {
        const std::vector<Row> rows{c.row};
        if (!c.error) {
            EXPECT_NO_THROW(NumberBoxAdditional::Check("Master/t", rows)) << c.row.TaskId();
            continue;
        }
        try {
            NumberBoxAdditional::Check("Master/t", rows);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted task " << c.row.TaskId();
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Master/t: ") + c.error), std::string::npos) << e.what();
        }
    }
}

TEST(NumberBoxAdditionalRows, TheBoxesAreTheTargetsAndOneNonEmptyExtraSet) {
    EXPECT_EQ(NumberBoxAdditional::BoxNumbers(Row(1, {2, 3}, {}, {}, {})), (std::vector<int>{2, 3}));
    // Repeated because the extra set may be picked at random: the two empty sets must not come up
    // in any of the ten calls, which leaves {4} each time.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(NumberBoxAdditional::BoxNumbers(Row(1, {2, 3}, {}, {4}, {})), (std::vector<int>{2, 3, 4}));
    // Only the first list counts towards the target, 2 + 3 = 5; the extras 1 and 4 leave it alone.
    EXPECT_EQ(NumberBoxAdditional::Target(Row(1, {2, 3}, {1}, {4}, {})), 5);
}

// Every shipped task passes the check, and every target it can ask has its spoken piece.
TEST(NumberBoxAdditionalContent, ShippedTasksHoldAndEveryTargetIsVoiced) {
    Platform::Engine engine;
    const std::string path = TestSupport::ShippedWorkRow("number_box_additional_1").Row().TablePath("tasks");
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    const std::vector<Row> rows = Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
    // The count must hold before the rows are walked, or a short table would pass with fewer tasks
    // looked at.
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(NumberBoxAdditional::Check(path, rows));
    for (const Row& row : rows) {
        // The row's place is found from its address, which works only because the loop takes rows
        // by reference. The first row must be task 1 and the last task 50, without gaps.
        EXPECT_EQ(row.TaskId(), static_cast<int>(&row - rows.data()) + 1);
        const std::string voice = VoiceNumberTypeExtensionMethods::GetPieceVoiceFileName(NumberBoxAdditional::Target(row));
        // A search from the back limited to position 0 can match only at the very start, so npos
        // means the text doesn't begin with "(no voice".
        EXPECT_EQ(TestSupport::HeardVoice(voice).rfind("(no voice", 0), std::string::npos) << "task " << row.TaskId();
    }
}

// Mission 1 carried without a box too many, and once with one: only the overshoot is stored as a miss.
TEST(NumberBoxAdditionalPlay, AFlawlessCarryingMissionStoresNoMiss) {
    for (const auto& [wrong, grade, misses] : {std::tuple{0, WorkResult::AllCorrect, 0}, std::tuple{1, WorkResult::FewMistakes, 1}}) {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        // One number for each of the mission's five tasks, saying how many wrong answers to give
        // first. The miss goes to the second task because the first has no extra boxes, so its
        // boxes can't go past the target.
        const auto result = player.Play(WorkId("number_box_additional_1"), MissionNumber(1), Finders::CarryBoxes(), {0, wrong, 0, 0, 0});
        EXPECT_EQ(result.failure, "");
        EXPECT_EQ(result.workResult, grade) << "wrong answers " << wrong;
        EXPECT_EQ(result.missCount, misses);
        EXPECT_EQ(result.storedPlayLogs, 1);
    }
}

// SetUpTask opens a task with its draw fixed, tests carry boxes with the finders and call Settle
// after each release, and the small readers then tell what the screen shows. The cubes on the tray
// are added up from the boxes themselves, which gives a second opinion on the total the screen
// writes.
class BoxShot : public AdditionCoreTest::CoreShot {
protected:
    TestSupport::ShippedWorkRow work{"number_box_additional_1"};
    NumberBoxAdditional1Controller* SetUpTask(int taskId) {
        // Both random sources are seeded from the task number before the screen is made, so a task
        // draws the same boxes in every run and a failure can be repeated.
        Sorvel::RandomUtils::InitState(taskId);
        Sorvel::EnumerableExtensionMethods::Random() = Sorvel::SequenceRandom(static_cast<uint64_t>(taskId));
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<NumberBoxAdditional1Controller>("Work/Common/NumberCountGroup/NumberBoxAdditional1");
        auto setup = screen->SetupAsync(
            work.Attach(WorkMixPatternSetupData(&b.host, WorkId("number_box_additional_1"), MissionNumber((taskId - 1) / 5 + 1), taskId, 5, false, true)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    // The path must lead to a node that carries a text, as both lookups are used straight away.
    std::string Text(const std::string& path) { return board->root->Find(path)->GetComponent<Platform::TextBase>()->text(); }
    // Lets a release play out before the screen is read: a short fixed wait first, then until taps
    // are no longer blocked, with a limit so that a lasting block can't hang the test.
    void Settle() {
        board->Seconds(0.4f);
        board->engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 600);
    }
    // Adds up the cubes of the boxes now standing on the tray, asking the finders afresh at each
    // call.
    int TrayCubes() {
        int sum = 0;
        for (const Finders::Box& box : Finders::Boxes(board->root)) sum += box.onTray ? box.cubes : 0;
        return sum;
    }
    bool HandPlays() { return board->root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(); }
};

// Carrying the target's boxes one at a time passes smaller totals without a miss; each release
// shows and reads the tray total and fills the circles; the target ends the task, taps still blocked.
TEST_F(BoxShot, CarryingTheTargetBoxByBoxIsRightWithoutAMiss) {
    auto* screen = SetUpTask(1);
    AdditionCoreTest::Board& b = *board;
    const std::vector<Finders::Box> boxes = Finders::Boxes(b.root);
    int target = 0;
    for (const Finders::Box& box : boxes) target += box.cubes;  // the first task of a mission has no extra boxes
    EXPECT_EQ(screen->Target(), target);
    EXPECT_EQ(Text("Target"), std::to_string(target));
    EXPECT_EQ(b.host.title.text, work.Title({{"target", std::to_string(target), ""}}).text);
    EXPECT_EQ(b.host.title.voiceFileNames,
              (std::vector<std::string>{VoiceNumberTypeExtensionMethods::GetPieceVoiceFileName(target), "work_header/219_work_header.ogg"}));
    std::string empty;
    // One empty circle for each cube of the target, so a target of 5 expects five of them in a
    // row.
    for (int k = 0; k < target; ++k) empty += CircleCountText::EMPTY;
    EXPECT_EQ(Text("Circles"), empty);
    EXPECT_EQ(Text("Tray/Total"), "");
    EXPECT_TRUE(HandPlays()) << "task 1 shows the hand";
    Write("NumberBoxAdditional1.png");
    // With a single box the first release would already reach the target, and no smaller total
    // would be seen on the way.
    ASSERT_GE(boxes.size(), 2u);
    int carried = 0;
    for (size_t k = 0; k < boxes.size(); ++k) {
        Finders::CarryOntoTray(b.root, boxes[k].node, static_cast<int>(k));
        Settle();
        carried += boxes[k].cubes;
        EXPECT_EQ(TrayCubes(), carried);
        // The checks below are for a total under the target, with the number on the tray and no
        // answer yet. The box that completes it leaves the loop before them.
        if (carried == target) break;
        EXPECT_EQ(Text("Tray/Total"), std::to_string(carried));
        EXPECT_EQ(screen->TrayTotal(), carried);
        EXPECT_TRUE(b.host.answers.empty()) << "less than the target is no miss";
    }
    EXPECT_FALSE(HandPlays()) << "a drag stops the hand";
    Write("NumberBoxAdditional1Carried.png");
    // The right answer comes some time after the last release, so it is waited for, and the test
    // stops here if it never arrives.
    ASSERT_TRUE(b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 600));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
}

// Going past the target is one miss at that release; taking a box off, or a release off the tray that
// changes nothing, is none; the target reached afterwards is right.
TEST_F(BoxShot, GoingPastTheTargetIsOneMissAndTakingABoxOffIsNone) {
    // Needs a task with extra boxes, since the target's own boxes can't add up to more than the
    // target.
    auto* screen = SetUpTask(2);
    AdditionCoreTest::Board& b = *board;
    const int target = screen->Target();
    std::vector<Finders::Box> boxes = Finders::Boxes(b.root);
    EXPECT_FALSE(HandPlays()) << "only task 1 shows the hand";
    int all = 0;
    for (const Finders::Box& box : boxes) all += box.cubes;
    ASSERT_GT(all, target) << "task 2 has extra boxes";

    // A box moved about off the tray: the total stays 0, no miss, nothing read.
    Finders::CarryOffTray(b.root, boxes[0].node, 1);
    Settle();
    EXPECT_TRUE(b.host.answers.empty());
    EXPECT_EQ(Text("Tray/Total"), "");

    // Boxes on, none making the target, until the tray holds more: one miss at that release only.
    int onTray = 0, slot = 0;
    // Marks which boxes are on the tray, by their index in the list read at the start. The taking
    // off below relies on it.
    std::vector<bool> carried(boxes.size(), false);
    while (onTray <= target) {
        // Takes the first box still off the tray that wouldn't land exactly on the target; pick
        // stays at the list's size when there is none. With a target of 5 and boxes 2, 3, 4, the 2
        // goes on, the 3 is passed over as it would make 5, and the 4 brings the tray to 6, which
        // ends the loop.
        size_t pick = boxes.size();
        for (size_t k = 0; k < boxes.size() && pick == boxes.size(); ++k)
            if (!carried[k] && onTray + boxes[k].cubes != target) pick = k;
        ASSERT_LT(pick, boxes.size()) << "no box keeps off the target";
        Finders::CarryOntoTray(b.root, boxes[pick].node, slot++);
        Settle();
        carried[pick] = true;
        onTray += boxes[pick].cubes;
        EXPECT_EQ(TrayCubes(), onTray);
        // Checked after every release, so a miss counted early, while the tray still holds less
        // than the target, shows up at the box that caused it.
        EXPECT_EQ(b.host.Misses(), onTray > target ? 1 : 0) << "on the tray " << onTray << " of " << target;
    }
    std::string full;
    // The row of circles is no longer than the target: 6 cubes on a target of 5 still show five
    // filled circles, and only the number tells of the sixth.
    for (int k = 0; k < target; ++k) full += CircleCountText::FILLED;
    EXPECT_EQ(Text("Circles"), full) << "above the target every circle is filled";
    EXPECT_EQ(Text("Tray/Total"), std::to_string(onTray)) << "the real total is shown";

    // Taken off one at a time: lower totals are no miss, and one that makes the target is right.
    for (size_t k = 0; k < boxes.size() && b.host.Rights() == 0; ++k) {
        if (!carried[k]) continue;
        Finders::CarryOffTray(b.root, boxes[k].node, static_cast<int>(k));
        Settle();
        carried[k] = false;
        onTray -= boxes[k].cubes;
        // Landing on the target is the right answer and ends the task, so no further box is
        // touched. With 2 and 4 on the tray and a target of 5, the totals are 4 and then 0, and
        // the loop runs out instead.
        if (onTray == target) break;
    }
    EXPECT_EQ(b.host.Misses(), 1) << "taking boxes off is no mistake";
}

}  // namespace
