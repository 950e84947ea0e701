// The colour-to-equal-counts work's rows and rules: the load check refuses a task the board cannot show
// or finish (naming the row), every shipped task passes it with every shape of the sets shipped, the
// graph matches on the counts alone, and two tasks in a row never show the same count order.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Master/Generated/Scripts/Runtime/WorkNumberOrganize1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/NumberOrganize1Controller.h"

namespace {

using namespace MyProject;
using Controller = NumberOrganize::NumberOrganize1::NumberOrganize1Controller;

// Makes one row per mention of a shape, so an id that stands in several sets appears several
// times. Colour and width are the same throughout.
std::vector<WorkWiredShapeSpritePatternMaster> AllWired() {
    std::vector<WorkWiredShapeSpritePatternMaster> out;
    for (const auto& set : Controller::SHAPE_SPRITE_IDS_ARRAY)
        for (int id : set) out.emplace_back(id, Platform::Color{0, 0, 0, 1}, 0.05f);
    return out;
}

// Starts from one task that passes and spoils it a little for each further case. The text expected
// in the exception shows which rule refused the task, so a case cannot pass by being refused for
// some other reason.
TEST(NumberOrganizeRows, TheLoadCheckRefusesTasksTheBoardCannotShowOrFinish) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    struct Case {
        WorkNumberOrganize1Master task;
        std::vector<WorkNumberOrganize1PatternMaster> patterns;
        const char* fault;  // empty: accepted
    };
    // Three kinds, four cells and seven shapes: the counts 3 + 2 + 2 add up to 7 and none exceeds
    // the four cells.
    const WorkNumberOrganize1PatternMaster fits(3, 4, 7, {3, 2, 2});
    // The spoiled values keep to the other rules where they can. A 2 by 3 scatter has 6 places for
    // 7 shapes; {5, 1, 1} still adds up to 7 but overfills a column of four; {4, 3} also makes 7
    // and fits the cells, but gives two counts for three kinds.
    const std::vector<Case> cases{
        {WorkNumberOrganize1Master(7, 3, 4, 7, 0.9f, 4, 4), {fits}, ""},
        {WorkNumberOrganize1Master(7, 6, 4, 7, 0.9f, 4, 4), {fits}, "asks 6 kinds"},
        {WorkNumberOrganize1Master(7, 3, 5, 13, 0.9f, 4, 4), {fits}, "scatters 13 shapes"},
        {WorkNumberOrganize1Master(7, 3, 4, 7, 0.9f, 2, 3), {fits}, "cannot hold 7 shapes"},
        {WorkNumberOrganize1Master(7, 3, 4, 8, 0.9f, 4, 4), {fits}, "no row of Master/p with 3 kinds, 4 cells and 8 shapes"},
        {WorkNumberOrganize1Master(7, 3, 4, 7, 0.9f, 4, 4), {WorkNumberOrganize1PatternMaster(3, 4, 7, {3, 3, 2})}, "add up to 8, not 7"},
        {WorkNumberOrganize1Master(7, 3, 4, 7, 0.9f, 4, 4), {WorkNumberOrganize1PatternMaster(3, 4, 7, {5, 1, 1})}, "counts 5 shapes of a kind"},
        {WorkNumberOrganize1Master(7, 3, 4, 7, 0.9f, 4, 4), {WorkNumberOrganize1PatternMaster(3, 4, 7, {4, 3})}, "has 2 counts for 3 kinds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::vector<WorkNumberOrganize1Master> tasks{c.task};
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(Controller::CheckRows("Master/t", tasks, "Master/p", c.patterns, "Master/w", AllWired()));
            continue;
        }
        try {
            Controller::CheckRows("Master/t", tasks, "Master/p", c.patterns, "Master/w", AllWired());
            // Reached only if the check returned without throwing. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "not refused";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // A shape of the sets without its outline row.
    std::vector<WorkWiredShapeSpritePatternMaster> wired = AllWired();
    // Since the list has one row per mention, erasing a single row removes the shape altogether
    // only if no other set names it.
    wired.erase(wired.begin());  // shape 1 stands in one set only
    // With no tasks and no patterns, the lost outline row is all there is to refuse: the sets are
    // checked even when no task uses them.
    EXPECT_THROW(Controller::CheckRows("Master/t", {}, "Master/p", {}, "Master/w", wired), MasterDataException);
}

// Every shape the sets name is a shipped picture (the table holds ids 1 to 50), and the shipped rows pass.
TEST(NumberOrganizeRows, EveryShippedTaskAndShapeOfTheSetsIsThere) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (const auto& set : Controller::SHAPE_SPRITE_IDS_ARRAY)
        for (int id : set) EXPECT_TRUE(ShapeSpriteMasterTable::FindByShapeSpriteIdCanBeNull(id)) << id;
    // The table paths come from the shipped work row, so the check runs on the tables that row
    // names.
    const TestSupport::ShippedWorkRow shipped("number_organize_1");
    const auto tasks = WorkNumberOrganize1Master::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = WorkNumberOrganize1PatternMaster::LoadTableObject(shipped.Row().TablePath("patterns"));
    const auto wired = WorkWiredShapeSpritePatternMaster::LoadTableObject(shipped.Row().TablePath("wired"));
    EXPECT_NO_THROW(Controller::CheckRows("tasks", tasks->All(), "patterns", patterns->All(), "wired", wired->All()));
    // Pins the number of shipped tasks: adding or removing a row means changing this figure too.
    EXPECT_EQ(tasks->All().size(), 50u);
    for (const auto& task : tasks->All()) EXPECT_LE(task.TotalCount(), Controller::MAX_TOTAL_COUNT) << task.TaskId();
}

// Counts 2, 3, 1 in four cells: any cells of a column may be the coloured ones.
TEST(NumberOrganizeRows, TheGraphMatchesOnTheCountsOfEachColumnAlone) {
    const std::vector<int> counts{2, 3, 1};
    struct Case {
        std::vector<std::vector<bool>> coloured;
        bool isMatch;
    };
    // The first two cases colour different cells but both count 2, 3, 1. The third has one too
    // many in the last column. The fourth counts 1, 4, 1, which adds up to the same 6, so
    // comparing totals would wrongly accept it. The last is an untouched board.
    const std::vector<Case> cases{
        {{{true, false, true, false}, {true, true, false, true}, {false, false, false, true}}, true},
        {{{true, true, false, false}, {true, true, true, false}, {true, false, false, false}}, true},
        {{{true, true, false, false}, {true, true, true, false}, {true, true, false, false}}, false},
        {{{true, false, false, false}, {true, true, true, true}, {true, false, false, false}}, false},
        {{{false, false, false, false}, {false, false, false, false}, {false, false, false, false}}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Controller::IsMatch(cases[i].coloured, counts), cases[i].isMatch) << "case " << i;
}

// Covers the two demands on the draw: it must give a different order whenever one exists, and must
// still return when none does.
TEST(NumberOrganizeRows, EqualCountsKeepTheirOrderAndOthersNeverRepeatThePreviousOrder) {
    Platform::Engine engine;
    // Three equal counts have a single order, so the previous one has to be accepted again here.
    EXPECT_EQ(Controller::OrderCounts({3, 3, 3}, {3, 3, 3}), (std::vector<int>{3, 3, 3}));
    // Two different counts have just two orders, so every draw must swap them. A plain shuffle
    // would repeat about every second time and could hardly get through 30 draws.
    std::vector<int> previous{1, 2};
    for (int draw = 0; draw < 30; ++draw) {
        const std::vector<int> order = Controller::OrderCounts({1, 2}, previous);
        EXPECT_NE(order, previous);
        previous = order;
    }
    // The repeated 2 leaves 12 distinct orders of these four counts, and the previous one is among
    // them, so 11 results are allowed.
    const std::vector<int> order = Controller::OrderCounts({4, 1, 2, 2}, {2, 4, 1, 2});
    EXPECT_NE(order, (std::vector<int>{2, 4, 1, 2}));
    // The order may change but the counts may not: both 2s must still be there, and nothing lost
    // or replaced.
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{4, 1, 2, 2}.begin()));
}

}  // namespace
