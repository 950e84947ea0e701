// The connect-equal-counts screen headless at 960 x 540: panels of pictures, numerals or readings in
// two columns, a line from a left panel to the right panel of the same count. Frames go to
// $MYPROJECT_WORK_SHOTS.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberCountGroupFinders.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberConnectCount/Master/Generated/WorkNumberConnectCountTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberConnectCount/Scripts/NumberConnectCount1/NumberConnectCount1Controller.h"

namespace {

using namespace MyProject;
using NumberConnectCount1::NumberConnectCount1Controller;
using Task = WorkNumberConnectCount1Master;
using Numbers = WorkNumberBeginnerPatternMaster;
namespace Finders = NumberCountGroupFinders;

// ChooseCounts makes a fresh draw on each call, so the loops repeat it and check rules that hold
// for whatever draw comes out. Asked for one left panel, it still returns left data with the same
// numbers as the right side. Asked for two, it returns two numbers a side with a single number in
// common.
TEST(NumberConnectCount, OneLeftPanelAlwaysHasItsPartnerAndOfTwoOnlyTheRightNumberIsOnBothSides) {
    const std::vector<int> numbers{3, 4, 7, 8};
    for (int k = 0; k < 40; ++k) {
        const auto one = NumberConnectCount1Controller::ChooseCounts(numbers, 1);
        // The shown left panel is the first of the left data, unshuffled: the right number.
        EXPECT_EQ(std::multiset<int>(one.left.begin(), one.left.end()), std::multiset<int>(one.right.begin(), one.right.end()));
        EXPECT_NE(std::find(one.right.begin(), one.right.end(), one.left[0]), one.right.end());
        // With two left panels both are shown, so both left numbers matter. ASSERT on the sizes
        // stops the test before the [0] and [1] reads below could run past the end.
        const auto two = NumberConnectCount1Controller::ChooseCounts(numbers, 2);
        ASSERT_EQ(two.left.size(), 2u);
        ASSERT_EQ(two.right.size(), 2u);
        // Sums, over the left numbers, how often each stands on the right. Left {3, 7} against
        // right {7, 4} gives 0 + 1 = 1; the same two numbers on both sides would give 2. The two
        // EXPECT_NE lines below rule out a number repeated within one side.
        int shared = 0;
        for (int l : two.left) shared += static_cast<int>(std::count(two.right.begin(), two.right.end(), l));
        EXPECT_EQ(shared, 1) << "exactly one pair can be joined";
        EXPECT_NE(two.left[0], two.left[1]);
        EXPECT_NE(two.right[0], two.right[1]);
    }
    // Pictures are small when any drawn number is above 5, the wrong one no panel shows included.
    for (int k = 0; k < 20; ++k) {
        // The limit is strict: a list whose largest number is 5 never sets isOverFive.
        EXPECT_FALSE(NumberConnectCount1Controller::ChooseCounts({1, 2, 3, 4, 5}, 1).isOverFive);
        // Three different numbers are just enough for one draw, so 6 is taken in every pass,
        // whether as the right number, the wrong one on a panel or the wrong one left out. That
        // makes the result certain although the draw is not.
        EXPECT_TRUE(NumberConnectCount1Controller::ChooseCounts({1, 2, 6}, 1).isOverFive) << "6 is drawn, shown or not";
    }
    // A number listed twice is one number: 2 and 3 leave no second wrong number, and of 1, 2, 2, 3
    // with two left panels still only one pair joins.
    EXPECT_THROW(NumberConnectCount1Controller::ChooseCounts({2, 2, 3}, 1), Platform::InvalidOperationException);
    // Without merging the two 2s, 2 could be drawn both as the right number and as a wrong one,
    // and shared would come to more than 1. Merged, the list is 1, 2, 3.
    for (int k = 0; k < 40; ++k) {
        const auto two = NumberConnectCount1Controller::ChooseCounts({1, 2, 2, 3}, 2);
        int shared = 0;
        for (int l : two.left) shared += static_cast<int>(std::count(two.right.begin(), two.right.end(), l));
        EXPECT_EQ(shared, 1);
    }
}

// HintPair returns the index of a left panel and the index of its right partner. It walks the left
// side in order, so the first match decides.
TEST(NumberConnectCount, TheHandHintStartsAtTheFirstShownLeftPanelThatHasAPartner) {
    // An empty entry in left stands for a panel that is not shown and must be passed over. An
    // empty pair means there is nothing to hint at.
    struct Case {
        std::vector<std::optional<int>> left;
        std::vector<int> right;
        std::optional<std::pair<size_t, size_t>> pair;
    };
    // In the first case 3 at left 0 is not in {5, 4}, while 5 at left 1 stands at right 0, which
    // gives {1, 0}. The fourth case skips the empty left 0 and pairs the 4 at left 1 with right 0.
    const std::vector<Case> cases{
        {{3, 5}, {5, 4}, std::pair<size_t, size_t>{1, 0}},  // the first left panel holds the number no right panel has
        {{3, 5}, {4, 3}, std::pair<size_t, size_t>{0, 1}},
        {{4, std::nullopt}, {2, 4}, std::pair<size_t, size_t>{0, 1}},
        {{std::nullopt, 4}, {4, 2}, std::pair<size_t, size_t>{1, 0}},
        {{1, 2}, {3, 4}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberConnectCount1Controller::HintPair(c.left, c.right), c.pair);
}

// CheckRows takes both tables with their paths, because a fault can lie in either one: panel types
// and panel counts are blamed on the task table, numbers on the number table.
TEST(NumberConnectCountRows, RefusesTasksNoScreenCanShowNamingTheTableAndTask) {
    // Number rows are found by task id. Rows 2 to 4 each break one rule, and there is no row 5, so
    // task 5 is the case without numbers. {2, 2, 3} has three entries but only two different
    // numbers.
    const std::vector<Numbers> numbers{Numbers(1, {1, 2, 3}), Numbers(2, {2, 2, 3}), Numbers(3, {1, 2, 11}), Numbers(4, {0, 1, 2})};
    // A null message marks a task that has to pass; otherwise it is the full text of the refusal.
    struct Case {
        Task row;
        const char* message;
    };
    const std::vector<Case> cases{
        {Task(1, 2, "SPRITE", "HIRAGANA"), nullptr},
        {Task(1, 1, "NUMBER", "PICTURE"), "Master/t: task 1 names no panel type: \"PICTURE\""},
        {Task(1, 0, "SPRITE", "SPRITE"), "Master/t: task 1 shows no left panel"},
        {Task(2, 1, "SPRITE", "SPRITE"), "Master/n: task 2 has fewer than three different numbers"},
        {Task(3, 1, "SPRITE", "SPRITE"), "Master/n: task 3 has 11, which no panel shows"},
        {Task(4, 1, "SPRITE", "SPRITE"), "Master/n: task 4 has 0, which no panel shows"},
        {Task(5, 1, "SPRITE", "SPRITE"), "Master/n: task 5 has no numbers"},
    };
    for (const Case& c : cases) {
        // One task per table, so a refusal can only come from the case at hand. Task 1 has to pass
        // although number rows 2 to 4 are faulty: only rows that a task uses are judged.
        const std::vector<Task> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberConnectCount1::CheckRows("Master/t", rows, "Master/n", numbers); }, c.message);
    }
}

// Reads a shipped table straight from the resource folder and parses it with the row type's own
// ParseTable. The path goes along without its ".json" ending.
template <class Row>
std::vector<Row> ShippedTable(const std::string& path) {
    // The name and ".json" are joined in their own brackets because / binds tighter than +. Binary
    // mode keeps the bytes as they are stored. A file that does not open reads as an empty string,
    // which ParseTable then receives.
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

TEST(NumberConnectCountContent, BothWorksShipFiftyTasksTheScreenCanShow) {
    Platform::Engine engine;
    for (const char* id : {"number_connect_count_1", "number_connect_count_2"}) {
        TestSupport::ShippedWorkRow work{id};
        // The paths come from the work's own row, so the test follows the tables the work names.
        // They serve twice: to find the files and to name the table in a refusal.
        const std::string tasks = work.Row().TablePath("tasks"), numbers = work.Row().TablePath("numbers");
        const auto taskRows = ShippedTable<Task>(tasks);
        const auto numberRows = ShippedTable<Numbers>(numbers);
        EXPECT_EQ(taskRows.size(), 50u) << id;
        EXPECT_NO_THROW(NumberConnectCount1::CheckRows(tasks, taskRows, numbers, numberRows)) << id;
    }
}

class ConnectShot : public AdditionCoreTest::CoreShot {
protected:
    // Seeds the random sources, then builds the screen, waits for its setup and lets a second
    // pass. The order matters: the counts are drawn at random, so seeding after setup would leave
    // the panels different from run to run.
    NumberConnectCount1Controller* SetUpTask(const char* workId, int taskId) {
        // Two separate random sources are in use, and both get the task id as seed. A task thus
        // repeats its draws, while different tasks start from different seeds.
        Sorvel::RandomUtils::InitState(taskId);
        Sorvel::EnumerableExtensionMethods::Random() = Sorvel::SequenceRandom(static_cast<uint64_t>(taskId));
        work = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        AdditionCoreTest::Board& b = MakeBoard();
        auto* screen = b.Make<NumberConnectCount1Controller>("Work/Common/NumberCountGroup/NumberConnectCount1");
        // The mission number follows from five tasks to a mission: task 1 gives 0 / 5 + 1 = 1,
        // task 5 still 1, task 25 gives 24 / 5 + 1 = 5.
        auto setup = screen->SetupAsync(
            work->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber((taskId - 1) / 5 + 1), taskId, 5, false, true)));
        b.Await(setup);
        b.Seconds(1.0f);
        return screen;
    }
    Platform::Node* Find(const char* path) { return board->root->Find(path); }
    // Drags from one node to the other as a finger would. Both ends are read before the press, so
    // the path stays fixed even if the nodes move meanwhile.
    void Line(Platform::Node* from, Platform::Node* to) {
        const glm::vec2 a = Platform::UITestInput::ScreenPosition(from), b = Platform::UITestInput::ScreenPosition(to);
        Platform::UITestInput::Press(a);
        // Ten equal steps, the last exactly on the target: from x 100 to 300 they are 120, 140 ...
        // 300. The divisor has to be a float; k / 10 in integers would stay at 0 until the last
        // step.
        for (int k = 1; k <= 10; ++k) Platform::UITestInput::MoveTo(a + (b - a) * (k / 10.0f), 0, k);
        Platform::UITestInput::Release(b, 0, 12);
        board->engine.Step(14);
        // Input may be blocked after an answer. Waiting for the block to lift lets the next Line
        // or tap be taken.
        board->engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
};

// Task 1 of the first work: one left panel of pictures, its partner among two picture panels; the
// hand joins them; a wrong line is one miss and the task stays; the right line counts and answers.
TEST_F(ConnectShot, AWrongLineIsAMissAndTheRightLineCountsThePicturesAndAnswers) {
    SetUpTask("number_connect_count_1", 1);
    AdditionCoreTest::Board& b = *board;
    EXPECT_EQ(b.host.title.text, "<style=em>おなじ  かず</style>の  ものを  せんで  つなげてね");
    EXPECT_EQ(b.host.title.voiceFileNames, (std::vector<std::string>{"work_header/001_work_header.ogg"}));
    EXPECT_FALSE(Find("Left2")->ActiveSelf()) << "one left panel";
    // The counts are read off the screen, as the table only lists the numbers the draw picks from.
    const int left = Finders::CountShown(Find("Left1"));
    const int right1 = Finders::CountShown(Find("Right1")), right2 = Finders::CountShown(Find("Right2"));
    // Two panels that both show nothing would also count as equal, so an empty left panel has to
    // stop the test here.
    ASSERT_GT(left, 0);
    ASSERT_TRUE(left == right1 || left == right2) << "the left panel has its partner";
    EXPECT_NE(right1, right2);
    EXPECT_TRUE(Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying());
    Write("NumberConnectCount1.png");

    // Right2 is taken whenever Right1 does not match. This is sound only because the ASSERT above
    // has shown that one of the two does.
    Platform::Node* partner = Find(left == right1 ? "Right1/Dot" : "Right2/Dot");
    Platform::Node* other = Find(left == right1 ? "Right2/Dot" : "Right1/Dot");
    // The miss comes first, since the right line ends the task. One entry in answers also shows
    // that the drag was counted once.
    Line(Find("Left1/Dot"), other);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    Line(Find("Left1/Dot"), partner);
    // The right answer may come some time after the line is drawn, so the test runs on until it is
    // reported.
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 1'200));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    // Every picture panel was counted: each picture shows its place in the count.
    for (const char* panel : {"Left1", "Right1", "Right2"}) {
        const auto pictures = AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(Find(panel));
        const std::vector<int> shown = AdditionCoreTest::NumbersShown(pictures);
        for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], static_cast<int>(k) + 1) << panel;
    }
}

// Two left panels, numerals on the right: only the right number's pair joins; pictures above 5 are small.
TEST_F(ConnectShot, OfTwoLeftPanelsOnlyThePairOfTheRightNumberJoins) {
    SetUpTask("number_connect_count_2", 25);
    AdditionCoreTest::Board& b = *board;
    ASSERT_TRUE(Find("Left2")->ActiveSelf());
    EXPECT_FALSE(Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying()) << "only task 1 shows the hand";
    const int l1 = Finders::CountShown(Find("Left1")), l2 = Finders::CountShown(Find("Left2"));
    const int r1 = Finders::CountShown(Find("Right1")), r2 = Finders::CountShown(Find("Right2"));
    // Each comparison adds 0 or 1. Left 6 and 7 against right 7 and 4 gives 0 + 0 + 1 + 0 = 1.
    EXPECT_EQ((l1 == r1) + (l1 == r2) + (l2 == r1) + (l2 == r2), 1);
    EXPECT_TRUE(Find("Right1/Number")->ActiveInHierarchy()) << "numerals on the right";
    Write("NumberConnectCount2.png");
    const char* lonely = (l1 == r1 || l1 == r2) ? "Left2/Dot" : "Left1/Dot";
    // Trying both right panels shows that the lonely panel has no partner at all, not just that
    // one line was wrong.
    Line(Find(lonely), Find("Right1/Dot"));
    Line(Find(lonely), Find("Right2/Dot"));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << "the panel without a partner joins nothing";

    // Touched pictures show 1, 2 ... in the order first touched; a picture touched again keeps its number.
    const auto pictures = AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(Find("Left1"));
    ASSERT_GE(pictures.size(), 3u);
    // Picture 2 gets 1, picture 0 gets 2, and the second tap on picture 2 changes nothing. Were it
    // numbered anew, it would show 3.
    for (size_t k : {2u, 0u, 2u}) b.Tap(pictures[k]->GetNode());
    b.Seconds(0.2f);
    const std::vector<int> shown = AdditionCoreTest::NumbersShown(pictures);
    EXPECT_EQ(shown[2], 1);
    EXPECT_EQ(shown[0], 2);
    // NumbersShown gives 0 for a picture without a number.
    EXPECT_EQ(shown[1], 0) << "not touched";
}

}  // namespace
