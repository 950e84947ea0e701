// The opposite-word connect work: the group picker, the task table refused at load, and the screen
// on its shipped template with lines drawn through the event system.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/CompareTasks.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/Common/UsedCompareSpriteGroupIdManager.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareSelect/CompareSelectController.h"

namespace MyProject {
namespace {

using CompareSelect::CompareSelectController;
using KanaCoreTest::KanaCoreBoard;
using Manager = UsedCompareSpriteGroupIdManager;

// The draws may come in either order, so the first two are compared as a set. From then on the
// result is forced: if 7 and then 3 came, both ids are used, the restart holds back only 3, and
// the third draw must be 7. The fourth then holds back 7 and gives 3.
TEST(UsedCompareSpriteGroupIdManager, HandsOutEveryIdOnceThenStartsAgainWithoutTheLast) {
    Platform::Engine engine;
    const std::vector<int> ids{3, 7};
    const int first = Manager::Get(ids);
    const int second = Manager::Get(ids);
    EXPECT_EQ((std::set<int>{first, second}), (std::set<int>{3, 7}));
    EXPECT_EQ(Manager::Get(ids), first) << "both used: only the last pick stays out";
    EXPECT_EQ(Manager::Get(ids), second);
}

// Which ids are used is remembered across calls with different lists, not per list. The 5 drawn
// through the first list therefore counts against the second one, and 8 is the only id left for
// it. After that both are used, and the restart without 8 gives 5 again.
TEST(UsedCompareSpriteGroupIdManager, AnIdAnotherWorkDrewStaysOutUntilTheRowsOwnIdsRunOut) {
    Platform::Engine engine;
    const std::vector<int> other{5};
    ASSERT_EQ(Manager::Get(other), 5);
    const std::vector<int> ids{5, 8};
    EXPECT_EQ(Manager::Get(ids), 8);
    EXPECT_EQ(Manager::Get(ids), 5) << "8 was the last pick";
}

TEST(UsedCompareSpriteGroupIdManager, ARequestNoIdCanMeetFailsInsteadOfDrawingForever) {
    Platform::Engine engine;
    const std::vector<int> single{4};
    const auto notFour = [](int id) { return id != 4; };
    struct Case { std::vector<int> ids; Manager::Predicate predicate; };
    // Three ways to have nothing to draw: an empty list, a list of zeros, which are not ids that
    // can be drawn, and a single id that the predicate turns down. The first two carry an empty
    // predicate, so they fail through their ids alone.
    const Case cases[] = {{{}, {}}, {{0, 0}, {}}, {single, notFour}};
    for (const Case& c : cases) {
        EXPECT_THROW(Manager::Get(c.ids, c.predicate), Platform::InvalidOperationException) << c.ids.size();
    }
    EXPECT_EQ(Manager::Get(single), 4) << "a failed draw leaves the memory as it was";
}

TEST(CompareSelect, ShippedTasksCoverTenMissionsAndNoPairComesTwiceInAMission) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("compare_select_1_1");
    const auto tasks = WorkCompareSelectMaster::LoadTableObject(row.Row().TablePath("tasks"));
    EXPECT_NO_THROW(CompareTasks::Validate(*tasks, row.Row().TablePath("tasks"), CompareTasks::Need::Connect));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("compare_select_1", tasks->All());
    // The ids go through a set, so an id listed twice counts once. A mission needs 4 x 1 + 1 x 2 =
    // 6 pairs, so a task listing fewer than six different groups could not promise a mission
    // without a repeat.
    for (const WorkCompareSelectMaster& task : *tasks) {
        // Four tasks of one pair and a fifth of two.
        const std::set<int> groups(task.CompareSpriteGroupIds().begin(), task.CompareSpriteGroupIds().end());
        EXPECT_GE(groups.size(), 6u) << task.TaskId();
    }
    // Several sprite rows share one group id, since the sides of a pair are rows of their own. The
    // set counts pairs, not rows.
    std::set<int> pairs;
    for (const CompareSpriteMaster& sprite : CompareSpriteMasterTable::All()) pairs.insert(sprite.CompareSpriteGroupId());
    EXPECT_GE(pairs.size(), 10u);
}

TEST(CompareSelect, ATaskThatCannotDrawItsPairsIsRefusedNamingIt) {
    KanaCoreBoard board;
    struct Case { std::vector<int> groups; CompareTasks::Need need; const char* message; };
    // Each case gets past the checks of the ones before it. In {1, 0} and {1, 999} the shipped
    // group 1 is accepted and the second entry is named, while {2, 2} has a group that is fine on
    // its own but leaves nothing to tell apart. The same unknown group 999 reads differently under
    // Draw, which asks for side 1 and side 2 by number, where Connect asks for two sides of any
    // number.
    const Case cases[] = {
        {{}, CompareTasks::Need::Connect, "t task 1: no group"},
        {{1, 0}, CompareTasks::Need::Connect, "t task 1: group 0"},
        {{1, 999}, CompareTasks::Need::Connect, "t task 1: group 999: fewer than two sides"},
        {{2, 2}, CompareTasks::Need::Connect, "t task 1: fewer than two different groups"},
        {{999}, CompareTasks::Need::Draw, "t task 1: group 999: no side 1 and side 2"},
    };
    for (const Case& c : cases) {
        const CompareTasks::Table table(std::vector<WorkCompareSelectMaster>{WorkCompareSelectMaster(1, c.groups)});
        // The exact text matters, as it must lead to the table, the task and the group, so the
        // exception is caught and compared. The line after Validate is reached only when the table
        // was wrongly accepted.
        try {
            CompareTasks::Validate(table, "t", c.need);
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Puts the connect screen on the test host with the shipped row and finds panels by the words they
// show. Which groups a task draws is not known beforehand, so the tests read the words and look up
// their kind in the sprite table instead of expecting fixed panels.
struct Board : KanaCoreBoard {
    // May be called again on the same board: each call places a new screen and points work at it.
    // The task number decides the layout, with one pair for tasks 1 to 4 and two for task 5, and
    // the last flag is true for task 1 only. Setup is awaited, so the panels can be read as soon
    // as this returns.
    void Setup(int taskNumber) {
        work = Place<CompareSelectController>("Work/CompareSelect");
        const WorkMixPatternSetupData data(host.get(), WorkId("W_KANA_CORE_TEST"), MissionNumber(1), taskNumber, taskNumber, false, taskNumber == 1);
        Await(work->SetupAsync(row.Attach(data)));
    }
    Platform::Node* Panel(const std::string& name) const { return task->Find(name); }
    std::string Word(const std::string& panel) const { return task->Find(panel + "/Body/Text")->GetComponent<Platform::TextMesh>()->text(); }
    // Goes from a shown word back to its master row. Null means that the word is not in the sprite
    // table, so a test that reads the row asserts on it first.
    static const CompareSpriteMaster* RowNamed(const std::string& word) {
        for (const CompareSpriteMaster& sprite : CompareSpriteMasterTable::All())
            if (sprite.Name() == word) return &sprite;
        return nullptr;
    }
    // The right panel whose word is (or is not) of the left panel's kind.
    std::string RightPanelFor(const std::string& left, bool isPair) const {
        // Comparing the match with isPair lets one loop serve both questions. With a left word of
        // kind 4 and right words of kinds 4 and 9, true gives RightPanel1 and false gives
        // RightPanel2. An empty name comes back when neither fits.
        const int type = RowNamed(Word(left))->CompareSpriteTypeId();
        for (const char* right : {"RightPanel1", "RightPanel2"})
            if ((RowNamed(Word(right))->CompareSpriteTypeId() == type) == isPair) return right;
        return {};
    }
    // Drags from dot to dot through the input events, so the screen's own hit testing and joining
    // rules are exercised.
    void Line(const std::string& from, const std::string& to) { DragTo(At(task->Find(from + "/Dot")), At(task->Find(to + "/Dot"))); }

    TestSupport::ShippedWorkRow row{"compare_select_1_1"};
    CompareSelectController* work = nullptr;
};

TEST(CompareSelect, TheFirstTasksShowAPairsPicturesItsWordAndOnTheRightItsOppositeAndAWordOfAnotherKind) {
    Board board;
    // Twelve runs go through tasks 1 to 4 three times (run 0 is task 1, run 3 task 4, run 4 task 1
    // again), so the checks meet several drawn pairs and not just one.
    for (int run = 0; run < 12; ++run) {
        board.Setup(1 + run % 4);
        EXPECT_TRUE(board.task->Find("Pictures")->ActiveSelf());
        EXPECT_TRUE(board.Panel("LeftPanel1")->ActiveSelf());
        EXPECT_FALSE(board.Panel("LeftPanel2")->ActiveSelf()) << "one word on the left";
        const CompareSpriteMaster* left = Board::RowNamed(board.Word("LeftPanel1"));
        ASSERT_NE(left, nullptr);
        const CompareSpriteMaster* right1 = Board::RowNamed(board.Word("RightPanel1"));
        const CompareSpriteMaster* right2 = Board::RowNamed(board.Word("RightPanel2"));
        ASSERT_TRUE(right1 && right2);
        // Each comparison adds 0 or 1, so the sum is the number of right words of the left word's
        // kind. 2 would leave no wrong choice and 0 no answer.
        const int pairs = (right1->CompareSpriteTypeId() == left->CompareSpriteTypeId()) + (right2->CompareSpriteTypeId() == left->CompareSpriteTypeId());
        EXPECT_EQ(pairs, 1) << "the opposite and a word of another kind";
        // Being of the same kind is not enough for an opposite: the word must also come from the
        // same group and be its other side. An equal sub id would mean the left word's own side
        // shown again.
        for (const CompareSpriteMaster* right : {right1, right2})
            if (right->CompareSpriteTypeId() == left->CompareSpriteTypeId()) {
                EXPECT_EQ(right->CompareSpriteGroupId(), left->CompareSpriteGroupId());
                EXPECT_NE(right->CompareSpriteTypeSubId(), left->CompareSpriteTypeSubId());
            }
        EXPECT_NE(board.task->Find("Pictures/Picture1")->GetComponent<Platform::SpriteRenderer>()->sprite(), nullptr);
    }
    EXPECT_EQ(board.host->title.text, board.row.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.row.Title({}).voices);
}

TEST(CompareSelect, AWrongLineIsOneMissEachTimeAndTheOppositeAnswers) {
    Board board;
    // Task 2 has a single pair, so one right line is enough to finish it.
    board.Setup(2);
    board.Line("LeftPanel1", board.RightPanelFor("LeftPanel1", false));
    // Each line waits until the screen takes input again, so the second wrong line is a try of its
    // own and is counted as a second miss.
    ASSERT_TRUE(board.UntilFree());
    board.Line("LeftPanel1", board.RightPanelFor("LeftPanel1", false));
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "the same wrong pair may be tried again";
    board.Line("LeftPanel1", board.RightPanelFor("LeftPanel1", true));
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST(CompareSelect, TheFifthTaskHasNoPicturesAndAnswersOnlyOnceBothPairsAreJoined) {
    Board board;
    board.Setup(5);
    EXPECT_FALSE(board.task->Find("Pictures")->ActiveSelf());
    for (const char* panel : {"LeftPanel1", "LeftPanel2", "RightPanel1", "RightPanel2"}) EXPECT_TRUE(board.Panel(panel)->ActiveSelf()) << panel;
    // Both partners are looked up before any line is drawn. Crossing them then gives a wrong line
    // whose two words both belong to the task.
    const std::string firstRight = board.RightPanelFor("LeftPanel1", true);
    const std::string secondRight = board.RightPanelFor("LeftPanel2", true);
    ASSERT_FALSE(firstRight.empty());
    ASSERT_NE(firstRight, secondRight) << "two pairs of different kinds";
    board.Line("LeftPanel1", secondRight);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "a word of the other pair";
    board.Line("LeftPanel1", firstRight);
    ASSERT_TRUE(board.UntilFree());
    // An answer that came late would slip past a check made at once, so 120 more steps run before
    // its absence is taken as proof.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "the first pair gives feedback but no answer";
    board.Line("LeftPanel1", firstRight);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "a joined pair takes no second line";
    // Two right lines give a single true at the end, next to the one miss from the crossed line.
    // The repeated line on the joined pair left no trace in the answers.
    board.Line("LeftPanel2", secondRight);
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
