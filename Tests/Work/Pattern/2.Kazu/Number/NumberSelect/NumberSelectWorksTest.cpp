// The draws and load checks of the same-count, select-the-number and select-by-count works, and a
// played mission of the same-count work judged by what it shows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelect/NumberSelectFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Master/Generated/WorkNumberSameCountMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberPanel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberSameCount1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/TweenCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect1/NumberSelect1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect2/NumberSelect2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount2/NumberSelectCount2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount3/NumberSelectCount3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount4/NumberSelectCount4Controller.h"

namespace {

using namespace MyProject;
using NumberSameCount1::NumberSameCount1Controller;
using Numbers = WorkNumberBeginnerPatternMaster;
using Grid = MyProject::Number::NumberLayoutArea;

// An empty list counts as equal: the lambda that reads front() does not run when there is no
// element. Callers that need a real comparison check the size first.
bool AllEqual(const std::vector<int>& counts) {
    return std::ranges::all_of(counts, [&](int n) { return n == counts.front(); });
}

// The counts are drawn at random, so each case repeats both kinds of draw sixty times and tests
// the rules a draw must keep, not one expected list. A rule broken by a rare draw could pass a
// single try.
TEST(NumberSameCountDraw, EqualCountsRepeatOneValueAndUnequalOnesAlwaysDifferInTwoValues) {
    struct Case {
        std::vector<int> numbers;
        int groups;
    };
    // A value listed twice is one value: 3, 3, 5 still gives unequal groups of 3 and 5.
    const std::vector<Case> cases{{{1, 2}, 2}, {{1, 2, 3, 4, 5}, 2}, {{3, 3, 5}, 2}, {{1, 2}, 3}, {{6, 7, 8, 9}, 3}, {{3, 3, 5}, 3}};
    for (const Case& c : cases) {
        // The set folds repeats in the listed numbers, so it holds the values a group may have: 3,
        // 3, 5 becomes 3 and 5.
        const std::set<int> listed(c.numbers.begin(), c.numbers.end());
        for (int k = 0; k < 60; ++k) {
            const std::vector<int> same = NumberSameCount1Controller::Counts(c.numbers, c.groups, true);
            ASSERT_EQ(same.size(), static_cast<size_t>(c.groups));
            EXPECT_TRUE(AllEqual(same));
            EXPECT_TRUE(listed.contains(same.front()));
            // With three groups an unequal draw still has two groups alike. From 6, 7, 8, 9 a
            // result such as 6, 9, 9 is accepted, while 6, 7, 8 would fail for having three values
            // and 6, 6, 6 for having one.
            const std::vector<int> unequal = NumberSameCount1Controller::Counts(c.numbers, c.groups, false);
            ASSERT_EQ(unequal.size(), static_cast<size_t>(c.groups));
            EXPECT_FALSE(AllEqual(unequal));
            const std::set<int> values(unequal.begin(), unequal.end());
            EXPECT_EQ(values.size(), 2u) << "three groups share one count between two of them";
            for (int v : values) EXPECT_TRUE(listed.contains(v));
        }
    }
    // The list 4, 4 has two entries but one value, so an unequal draw cannot be made and has to
    // throw. The equal draw from the same list works, and repeats 4 for as many groups as asked,
    // even more than the list has entries.
    EXPECT_THROW(NumberSameCount1Controller::Counts(std::vector<int>{4, 4}, 2, false), Platform::InvalidOperationException);
    EXPECT_EQ(NumberSameCount1Controller::Counts(std::vector<int>{4, 4}, 3, true), (std::vector<int>{4, 4, 4}));
}

// The index has two parts: two groups start at 0 and three groups at 2, and one is added when some
// count is six or more. Counts 5 and 6 in two groups give 0 + 1 = 1; counts 3, 3 and 7 in three
// groups give 2 + 1 = 3.
TEST(NumberSameCountDraw, TheScreenFollowsTheGroupsAndWhetherACountIsSixOrMore) {
    struct Case {
        int groups;
        std::vector<int> counts;
        size_t core;
    };
    // The pair 5, 5 against 5, 6 pins the border between small and large. One large count is
    // enough to pick the large screen, wherever it stands in the list.
    for (const Case& c : std::vector<Case>{{2, {5, 5}, 0}, {2, {5, 6}, 1}, {2, {1, 10}, 1}, {3, {1, 2, 5}, 2}, {3, {3, 3, 7}, 3}})
        EXPECT_EQ(NumberSameCount1Controller::CoreIndex(c.groups, c.counts), c.core) << c.groups << " groups";
    // Any other number of groups has no screen, and throws before an index beyond the four screens
    // can come out.
    EXPECT_THROW(NumberSameCount1Controller::CoreIndex(4, std::vector<int>{1, 2, 3, 4}), Platform::ArgumentOutOfRangeException);
}

TEST(NumberSameCountClose, ShorterGroupsFillTheirRowFromTheLeftOfTheLongestRow) {
    // Counts 2 and 4: the upper row takes the two leftmost of four slots, the lower row all four.
    const glm::vec2 spacing{1.5f, 2.0f};
    // The arguments are the counts of the upper and lower group, the row, the place in that row
    // and the spacing. Four slots 1.5 apart and centred on zero stand at x = -2.25, -0.75, 0.75
    // and 2.25.
    const glm::vec2 upperFirst = NumberSameCount1::TweenCorrect::Target(2, 4, 0, 0, spacing);
    const glm::vec2 upperSecond = NumberSameCount1::TweenCorrect::Target(2, 4, 0, 1, spacing);
    const glm::vec2 lowerFirst = NumberSameCount1::TweenCorrect::Target(2, 4, 1, 0, spacing);
    const glm::vec2 lowerLast = NumberSameCount1::TweenCorrect::Target(2, 4, 1, 3, spacing);
    // Both rows start at the same x, so the children see the pictures pair up and the longer row
    // stick out at the right. Centring the two pictures on their own would put the first at -0.75
    // and break the pairing.
    EXPECT_FLOAT_EQ(upperFirst.x, lowerFirst.x);
    EXPECT_FLOAT_EQ(upperFirst.x, -2.25f);
    EXPECT_FLOAT_EQ(upperSecond.x - upperFirst.x, 1.5f);
    EXPECT_FLOAT_EQ(lowerLast.x, 2.25f);
    EXPECT_GT(upperFirst.y, lowerFirst.y) << "the first group's row is at the top";
    // The rows lie one vertical spacing apart, 2.0 here, with y growing upwards.
    EXPECT_FLOAT_EQ(upperFirst.y - lowerFirst.y, 2.0f);
}

// A refusal names the table at fault: a bad group count is reported against the task table, and
// bad or absent counts against the numbers table. The message is compared in full, so both names
// and the task id have to be right.
TEST(NumberSameCountRows, RefusesTasksNoScreenCanShowNamingTheTableAndTask) {
    Platform::Engine engine;
    using Task = WorkNumberSameCount1Master;
    // The two tables are joined by task id. Id 5 is left out on purpose, so that task 5 finds no
    // counts; id 2 lists a single value, and id 3 has a count too big for the grids below.
    const std::vector<Numbers> numbers{Numbers(1, {1, 2, 3}), Numbers(2, {4, 4}), Numbers(3, {2, 13}), Numbers(4, {5, 6}),
                                       Numbers(6, {5, 7})};
    // Small screens up to 3 x 3, large ones up to 4 x 3, the large screen of three groups up to 4 x 2:
    // 13 pictures have no layout, and 5 drawn beside 7 plays on a large screen where 5 needs 2 x 3 or 3 x 2.
    const std::vector<Grid> grids{{3, 3}, {4, 3}, {3, 3}, {4, 1}};
    struct Case {
        Task row;
        const char* message;
    };
    // A null message marks a row that should be accepted. Task 6 has counts 5 and 7 in two of the
    // cases: with two groups the large screen allows 4 x 3 and five pictures fit, with three
    // groups the large screen allows 4 x 1 and they do not.
    const std::vector<Case> cases{
        {Task(1, 2), nullptr},
        {Task(4, 2), nullptr},
        {Task(6, 2), nullptr},
        {Task(6, 3), "Master/n task 6: no layout of 5 pictures within 4 x 1"},
        {Task(1, 4), "Master/t task 1: 4 groups, 2 or 3 wanted"},
        {Task(2, 2), "Master/n task 2: fewer than 2 different numbers"},
        {Task(3, 3), "Master/n task 3: no layout of 13 pictures within 4 x 1"},
        {Task(5, 2), "Master/n task 5: no counts"},
    };
    for (const Case& c : cases) {
        // Each case is checked as a table of one row, so a refusal can only come from that row and
        // one bad row cannot hide another.
        const std::vector<Task> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSameCount1Controller::Check("Master/t", rows, "Master/n", numbers, grids); }, c.message);
    }
}

// Choices mixes the correct number with others from the same list. For 3 to 7 with 5 correct it
// returns 5 and three of 3, 4, 6 and 7, so every wrong choice is also a number the task could have
// asked.
TEST(NumberSelectDraw, ThreeNumbersOrFewerGiveTwoChoicesAndFourOrMoreGiveFour) {
    struct Case {
        std::vector<int> numbers;
        int correct;
        size_t choices;
    };
    // The lists of three and four numbers stand on either side of the border: three numbers still
    // give two choices, four give four.
    const std::vector<Case> cases{{{1, 2}, 2, 2}, {{1, 2, 3}, 1, 2}, {{1, 2, 3, 4}, 4, 4}, {{3, 4, 5, 6, 7}, 5, 4}};
    for (const Case& c : cases)
        for (int k = 0; k < 30; ++k) {
            const std::vector<int> choices = NumberSelect1::NumberSelect1Controller::Choices(c.numbers, c.correct);
            ASSERT_EQ(choices.size(), c.choices);
            // These three checks together make the question answerable: the correct number is
            // there exactly once, no number is repeated, and none comes from outside the list.
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.correct), 1);
            EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), choices.size()) << "no numeral twice";
            for (int n : choices) EXPECT_NE(std::find(c.numbers.begin(), c.numbers.end(), n), c.numbers.end());
        }
    // With five tasks to a mission, ids 1 and 6 open missions 1 and 2. Ids 11 and 31 open missions
    // 3 and 7 and get no hint, so the rule is not simply the first task of every mission.
    EXPECT_TRUE(NumberSelect2::NumberSelect2Controller::IsDragHintTask(1));
    EXPECT_TRUE(NumberSelect2::NumberSelect2Controller::IsDragHintTask(6));
    for (int taskId : {2, 5, 7, 11, 31}) EXPECT_FALSE(NumberSelect2::NumberSelect2Controller::IsDragHintTask(taskId));
}

// The same row can suit one screen and not another, so each row goes through the checks of three
// screens. The grid screens depend on the layouts that fit their grids, the drag screen on what
// one of its panels can hold.
TEST(NumberSelectRows, RefusesRowsWithOneNumberOrACountNoGroupCanShow) {
    Platform::Engine engine;
    // Index 0 for six pictures and more, 1 for five and fewer.
    const std::vector<Grid> grids{{5, 3}, {2, 2}};
    struct Case {
        Numbers row;
        const char* select1;
        const char* select2;
    };
    // The last two rows split the screens. Five pictures fall in the 2 x 2 grid, which has four
    // cells, yet fit a drag panel; eleven fit the 5 x 3 grid but are too many for a drag panel.
    const std::vector<Case> cases{
        {Numbers(1, {1, 2, 3, 4}), nullptr, nullptr},
        {Numbers(2, {3, 3}), "Master/t task 2: fewer than 2 different numbers", "Master/t task 2: fewer than 2 different numbers"},
        // Five pictures need more than 2 x 2; the drag panels hold them in rows of five.
        {Numbers(3, {4, 5}), "Master/t task 3: no layout of 5 pictures within 2 x 2", nullptr},
        {Numbers(4, {9, 11}), nullptr, "Master/t task 4: a panel cannot show 11 pictures"},
    };
    for (const Case& c : cases) {
        const std::vector<Numbers> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSelect1::NumberSelect1Controller::Check("Master/t", rows, grids); }, c.select1);
        TestSupport::ExpectRefusal([&] { NumberSelect2::NumberSelect2Controller::Check("Master/t", rows); }, c.select2);
        // The select-by-count screen is held to the same messages as the first screen, since it
        // takes the same rows and grids.
        TestSupport::ExpectRefusal([&] { NumberSelectCount2::NumberSelectCount2Controller::Check("Master/t", rows, grids); }, c.select1);
    }
}

// AskedCounts lists how many pictures of a total may be of the asked kind. Each kind needs at
// least one picture, so the counts run from 1 to the total less one, and half of an even total is
// left out because the kinds would tie.
TEST(NumberSelectKindDraw, TheAskedKindNeverTiesWithTheOther) {
    using NumberSelectCount4::NumberSelectCount4Controller;
    EXPECT_EQ(NumberSelectCount4Controller::AskedCounts(3), (std::vector<int>{1, 2}));
    // Of 4 pictures, 2 would leave 2 of the other kind, so 1 and 3 remain. An odd total such as 3
    // or 7 has no half and loses nothing.
    EXPECT_EQ(NumberSelectCount4Controller::AskedCounts(4), (std::vector<int>{1, 3}));
    EXPECT_EQ(NumberSelectCount4Controller::AskedCounts(6), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(NumberSelectCount4Controller::AskedCounts(7), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    Platform::Engine engine;
    const std::vector<Grid> grids{{5, 3}, {3, 3}};
    struct Case {
        WorkNumberSelectObject1Master row;
        const char* message;
    };
    // A total of 2 splits only into 1 and 1, a tie, so it is refused even though the 5 beside it
    // is usable. The grid of 5 x 3 has 15 cells, which makes 16 the first total it cannot hold.
    const std::vector<Case> cases{
        {WorkNumberSelectObject1Master(1, {3, 10}), nullptr},
        {WorkNumberSelectObject1Master(2, {2, 5}), "Master/t task 2: a total of 2 leaves no unequal kinds"},
        {WorkNumberSelectObject1Master(3, {}), "Master/t task 3: no totals"},
        {WorkNumberSelectObject1Master(4, {16}), "Master/t task 4: no layout of 16 pictures within 5 x 3"},
    };
    for (const Case& c : cases) {
        const std::vector<WorkNumberSelectObject1Master> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSelectCount4Controller::Check("Master/t", rows, grids); }, c.message);
    }
}

TEST(NumberSelectShapes, EighteenColourPairsOfTwoColoursAndRowsNeedTwoCountsWithShapes) {
    using NumberSelectCount3::NumberSelectCount3Controller;
    const auto& pairs = NumberSelectCount3Controller::ColorPairs();
    // The colours are kept in order, so a pair and its reverse count as two entries. A pair listed
    // twice would make the set smaller than the list and fail the size check below.
    std::set<std::pair<int, int>> seen;
    for (const auto& [first, second] : pairs) {
        EXPECT_NE(first, second);
        seen.insert({static_cast<int>(first), static_cast<int>(second)});
    }
    EXPECT_EQ(seen.size(), pairs.size());
    Platform::Engine engine;
    struct Case {
        WorkNumberBoxCount1Master row;
        const char* message;
    };
    // A count needs at least one block shape of that many squares to be drawn. The row with 3 and
    // 40 is refused for its second count, so one good count does not carry the row.
    const std::vector<Case> cases{
        {WorkNumberBoxCount1Master(1, {2, 3}), nullptr},
        {WorkNumberBoxCount1Master(2, {4, 4}), "Master/work_number_box_count_1 task 2: fewer than 2 different numbers"},
        {WorkNumberBoxCount1Master(3, {3, 40}), "Master/work_number_box_count_1 task 3: 0 block shapes of 40 squares, 1 needed"},
    };
    for (const Case& c : cases) {
        const std::vector<WorkNumberBoxCount1Master> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSelectCount3Controller::Check(rows); }, c.message);
    }
    // The shipped box-count rows: every task id of ten missions, each count with a shape.
    EXPECT_EQ(WorkNumberBoxCount1MasterTable::TaskIds().size(), 50u);
    EXPECT_NO_THROW(NumberSelectCount3Controller::Check(WorkNumberBoxCount1MasterTable::All()));
}

// The path is the one the work row names: relative to the resource root and without its extension.
// The stream iterators copy the bytes unchanged, white space included, and the path goes to the
// parser as the table's name.
template <class Row>
std::vector<Row> ShippedTable(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

// Repeated ids fold into one here, so this set alone cannot show a duplicate row. Together with a
// row count of 50, equality with the ids 1 to 50 proves that each id occurs once.
template <class Row>
std::set<int> TaskIdsOf(const std::vector<Row>& rows) {
    std::set<int> out;
    for (const Row& row : rows) out.insert(row.TaskId());
    return out;
}

// The screens check their whole tables at load (mission 1 of the playable works runs that); here every
// table a row names holds each task id of ten missions once, which a review's task may ask for.
TEST(NumberSelectContent, EveryTableHoldsTheFiftyTaskIds) {
    Platform::Engine engine;
    std::set<int> fifty;
    for (int id = 1; id <= 50; ++id) fifty.insert(id);
    // These works read two tables, one with the groups of a task and one with its numbers, so both
    // have to cover the same ids.
    for (const char* id : {"number_same_count_1", "number_same_count_2"}) {
        TestSupport::ShippedWorkRow work{id};
        const auto tasks = ShippedTable<WorkNumberSameCount1Master>(work.Row().TablePath("tasks"));
        const auto numbers = ShippedTable<Numbers>(work.Row().TablePath("numbers"));
        EXPECT_EQ(tasks.size(), 50u) << id;
        EXPECT_EQ(TaskIdsOf(tasks), fifty) << id;
        EXPECT_EQ(TaskIdsOf(numbers), fifty) << id;
    }
    // These works keep their numbers in the task table itself, so one table is enough.
    for (const char* id : {"number_select_number_1", "number_select_number_2", "number_select_count_1"}) {
        TestSupport::ShippedWorkRow work{id};
        const auto rows = ShippedTable<Numbers>(work.Row().TablePath("tasks"));
        EXPECT_EQ(rows.size(), 50u) << id;
        EXPECT_EQ(TaskIdsOf(rows), fifty) << id;
    }
    TestSupport::ShippedWorkRow kinds{"number_select_count_3"};
    const auto totals = ShippedTable<WorkNumberSelectObject1Master>(kinds.Row().TablePath("tasks"));
    EXPECT_EQ(totals.size(), 50u);
    EXPECT_EQ(TaskIdsOf(totals), fifty);
}

// Mission 1 played through: even task ids show equal counts and odd ones unequal, judged by the
// pictures on the screen.
TEST(NumberSameCountPlay, EvenTasksShowEqualGroupsAndOddTasksUnequalOnes) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_same_count_1", "number_same_count_2"}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        const WorkPlayerSupport::AnswerFinder finder = NumberSelectFinders::SameOrDifferent();
        // The panels are read before the task is played, because playing it moves the screen on to
        // the next one.
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(player.IsTaskReady(task)) << player.Failure();
            std::vector<int> counts;
            // Panels that are not active are skipped, so the list holds one count for each group a
            // child can see.
            for (auto* panel : player.TaskRoot()->GetComponentsInChildren<NumberSameCount1::NumberPanel>(false))
                if (panel->GetNode()->ActiveInHierarchy()) counts.push_back(static_cast<int>(panel->SpriteButtons().size()));
            // AllEqual is true for a list of none or one, which would let an even task pass
            // without showing any groups to compare.
            ASSERT_GE(counts.size(), 2u);
            EXPECT_EQ(AllEqual(counts), task % 2 == 0) << "task " << task;
            ASSERT_TRUE(player.PlayTask(finder, task == 1 ? 1 : 0)) << player.Failure();
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
