// What the addition works' controllers draw, seen on the screens of the shipped task templates: the
// totals of one work do not repeat while others are left, and each work keeps its own limits.
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::WorkPlayerSupport::NumberShownAt;

using MyProject::NumberAdditionWorkFinders::EmphasisedNumbers;
using MyProject::NumberAdditionWorkFinders::InCorePath;

// Tasks of one work on one board (one work scene): each sets up the shipped task template afresh; a
// work that is a row of a layout's kind sets up the kind's template with its row, the row's tables held
// for the board as the host holds them for a work scene.
struct WorkBoard : Board {
    template <class Controller>
    void Play(const std::string& work, int taskId) {
        if (root) Platform::DestroyImmediate(root);
        root = nullptr;
        const TestSupport::ShippedWorkRow* row = RowNamed(work + "Controller");
        Controller* controller = Make<Controller>(row ? MyProject::WorkPatternTemplate::PathOf(row->Row()) : "Work/Common/NumberAddition/" + work);
        ASSERT_TRUE(controller) << work;
        const MyProject::WorkMixPatternSetupData data(&host, MyProject::WorkId("number_addition_picks"), MyProject::MissionNumber(1), taskId, 2, false, false);
        auto setup = controller->SetupAsync(row ? row->Attach(data) : data);
        Await(setup);
    }

private:
    const TestSupport::ShippedWorkRow* RowNamed(const std::string& name) {
        for (const MyProject::WorkRow& row : MyProject::WorkRows::Shipped().Rows())
            if (row.Name() == name) {
                auto& held = m_rows[row.Id()];
                if (!held) held = std::make_unique<TestSupport::ShippedWorkRow>(row.Id());
                return held.get();
            }
        return nullptr;
    }
    std::map<std::string, std::unique_ptr<TestSupport::ShippedWorkRow>> m_rows;
};

// Task 11 of the how-many-more table asks 4, 5 and 6: three tasks get the three, and only 6 gets the
// large buttons.
TEST(NumberAdditionWorkPicks, HowManyMoreButtonsAreSmallBelowSixAndTotalsDoNotRepeat) {
    WorkBoard board;
    std::set<int> totals;
    for (int task = 0; task < 3; ++task) {
        board.Play<MyProject::IWorkMixPatternBase>("NumberAdditionLack3", 11);
        const int total = NumberShownAt(board.root, "TotalNumber");
        totals.insert(total);
        const auto buttons = Shown<MyProject::NumberSpriteButton>(board.root);
        ASSERT_FALSE(buttons.empty());
        EXPECT_FLOAT_EQ(buttons[0]->GetNode()->LocalScale().x, total < 6 ? 0.8f : 1.0f) << total;
    }
    EXPECT_EQ(totals, (std::set<int>{4, 5, 6}));
}

// The yes-or-no work asks the drawn total and shows it or a sum one away; the formula work shows one
// formula of the total and one a step away, and 10 (no carrying sum below it) is always paired with 11.
TEST(NumberAdditionWorkPicks, CarryingPairsShowTheAskedTotalOrOneAway) {
    WorkBoard board;
    std::set<int> asked;
    for (int task = 0; task < 3; ++task) {
        board.Play<MyProject::IWorkMixPatternBase>("NumberAdditionCarryUp2", 1);
        const std::vector<int> title = EmphasisedNumbers(board.host.title.text);
        ASSERT_FALSE(title.empty()) << board.host.title.text;
        const int shown = NumberShownAt(board.root, "LeftNumber") + NumberShownAt(board.root, "RightNumber");
        EXPECT_LE(std::abs(shown - title[0]), 1) << shown << " for " << title[0];
        asked.insert(title[0]);
    }
    EXPECT_EQ(asked, (std::set<int>{10, 11, 12})) << "task 1 asks 10, 11 and 12, none twice";

    for (int task = 0; task < 12; ++task) {
        board.Play<MyProject::IWorkMixPatternBase>("NumberAdditionCarryUp3", 1);
        const std::vector<int> title = EmphasisedNumbers(board.host.title.text);
        ASSERT_FALSE(title.empty()) << board.host.title.text;
        std::multiset<int> sums;
        for (auto* button : Shown<MyProject::NumberAdditionCore::NumberAdditionCore3::NumberButton>(board.root)) {
            Platform::Node* node = button->GetNode();
            sums.insert(NumberShownAt(node, "Content/MoveBase/LeftNumber") + NumberShownAt(node, "Content/MoveBase/RightNumber"));
        }
        ASSERT_EQ(sums.size(), 2u);
        EXPECT_EQ(sums.count(title[0]), 1u);
        const int other = *sums.begin() == title[0] ? *sums.rbegin() : *sums.begin();
        EXPECT_EQ(std::abs(other - title[0]), 1);
        if (title[0] == 10) {
            EXPECT_EQ(other, 11);
        }
    }
}

// Task 31 lists totals on both sides of the row's bound: the arrow's line takes only the totals and right
// numbers below its row's bounds, and starts at the left number, as the other number-line works do.
TEST(NumberAdditionWorkPicks, TheNumberLinesStartAtTheLeftNumberAndTheArrowKeepsToSmallTotals) {
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow arrow("number_addition_carry_up_44_1");
    const int totalsBelow = arrow.Row().Int("totals_below");
    WorkBoard board;
    std::set<int> totals;
    for (int task = 0; task < 6; ++task) {
        board.Play<MyProject::IWorkMixPatternBase>("NumberAdditionCarryUp44", 31);
        const std::vector<int> title = EmphasisedNumbers(board.host.title.text);
        ASSERT_GE(title.size(), 2u) << board.host.title.text;
        const int left = title[0], right = title[1];
        EXPECT_LT(right, arrow.Row().Int("right_numbers_below"));
        EXPECT_LT(left + right, totalsBelow);
        totals.insert(left + right);
        EXPECT_EQ(NumberShownAt(board.root, InCorePath(board.root, "NumberLine/Numbers/Number0")), left);
    }
    std::set<int> kept;
    {
        std::ifstream in(MasterTest::ShippedRoot() + "/" + arrow.Row().TablePath("tasks") + ".json");
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, true, true);
        for (const nlohmann::json& task : table.at("m_all"))
            if (task.at("a") == 31)
                for (int total : task.at("b"))
                    if (total < totalsBelow) kept.insert(total);
    }
    ASSERT_GE(kept.size(), 2u) << "task 31 lists too few totals below the bound to show the rule";
    EXPECT_EQ(totals, kept) << "task 31 keeps its totals below the bound, every one of them";

    // The other number-line works start at the left number too.
    for (const char* work : {"NumberAdditionCarryUp26", "NumberAdditionCarryUp27"}) {
        SCOPED_TRACE(work);
        board.Play<MyProject::IWorkMixPatternBase>(work, 31);
        const int left = NumberShownAt(board.root, InCorePath(board.root, "Formula/Left"));
        EXPECT_GE(left, 7);
        EXPECT_EQ(NumberShownAt(board.root, InCorePath(board.root, "NumberLine/Numbers/Number0")), left);
    }
}

// Every row of the yes-or-no layout (2) shows the asked total or a sum one away, and every row of the
// which-one layout (3) pairs a formula of the asked total with one a total away, both below the row's
// "pair_below" when it names one.
TEST(NumberAdditionWorkPicks, EachPairRowShowsTheAskedTotalAndOneAway) {
    // The rows are read under the root the boards set, so they stay the ones the boards read.
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    int rows = 0;
    for (const MyProject::WorkRow& row : MyProject::WorkRows::Shipped().Rows()) {
        const bool yesOrNo = row.Kind().name == "NumberAdditionCore2";
        if (!yesOrNo && row.Kind().name != "NumberAdditionCore3") continue;
        ++rows;
        WorkBoard board;
        const std::string work = row.Name().substr(0, row.Name().size() - std::string("Controller").size());
        // The first, a middle and the last task its missions play (a work may play ids above 50).
        std::vector<int> played;
        for (const MyProject::WorkMissionMaster& mission : MyProject::WorkMissionMasterTable::All())
            if (mission.PatternId() == row.Id()) played.push_back(mission.TaskId());
        ASSERT_FALSE(played.empty()) << row.Id();
        for (int taskId : {played.front(), played[played.size() / 2], played.back()}) {
            SCOPED_TRACE(row.Id() + " task " + std::to_string(taskId));
            board.Play<MyProject::IWorkMixPatternBase>(work, taskId);
            const std::vector<int> title = EmphasisedNumbers(board.host.title.text);
            ASSERT_FALSE(title.empty()) << board.host.title.text;
            std::vector<int> sums;
            if (yesOrNo) {
                sums.push_back(NumberShownAt(board.root, "LeftNumber") + NumberShownAt(board.root, "RightNumber"));
                EXPECT_LE(std::abs(sums[0] - title[0]), 1);
            } else {
                for (auto* button : Shown<MyProject::NumberAdditionCore::NumberAdditionCore3::NumberButton>(board.root)) {
                    Platform::Node* node = button->GetNode();
                    sums.push_back(NumberShownAt(node, "Content/MoveBase/LeftNumber") + NumberShownAt(node, "Content/MoveBase/RightNumber"));
                }
                ASSERT_EQ(sums.size(), 2u);
                EXPECT_EQ(std::abs(sums[0] - sums[1]), 1) << "the other formula is a total away";
                EXPECT_TRUE(sums[0] == title[0] || sums[1] == title[0]);
                if (row.Int("pair_below") > 0) {
                    for (int sum : sums) EXPECT_LT(sum, row.Int("pair_below"));
                }
            }
        }
    }
    EXPECT_EQ(rows, 8) << "the yes-or-no and which-one works";
}

// Every task template of these works stands up its screen (the title is set) for the first and the
// last task of its table, shipped on the menu or not yet.
TEST(NumberAdditionWorkPicks, EveryTaskTemplateSetsUpItsScreen) {
    WorkBoard board;
    for (const char* work : {"NumberAdditionLack1", "NumberAdditionLack2", "NumberAdditionLack3", "NumberAdditionLack4", "NumberAdditionMakeTotal1",
                             "NumberAdditionMakeTotal2", "NumberAdditionMakeTotal3", "NumberAdditionMakeTotal4", "NumberAdditionCarryUp1",
                             "NumberAdditionCarryUp2", "NumberAdditionCarryUp3", "NumberAdditionCarryUp9", "NumberAdditionCarryUp11",
                             "NumberAdditionCarryUp12", "NumberAdditionCarryUp14", "NumberAdditionCarryUp22", "NumberAdditionCarryUp24",
                             "NumberAdditionCarryUp26", "NumberAdditionCarryUp27", "NumberAdditionCarryUp32", "NumberAdditionCarryUp44"}) {
        for (int taskId : {1, 50}) {
            SCOPED_TRACE(std::string(work) + " task " + std::to_string(taskId));
            board.host.title.text.clear();
            board.Play<MyProject::IWorkMixPatternBase>(work, taskId);
            EXPECT_FALSE(board.host.title.text.empty());
        }
    }
}

// The works up to twenty: each template stands up its screen for the first and the last task (17 and
// 20 too, not on the menu yet); the number lines start at 10 (26, 27) and at 11 (44), so the left
// number, above ten, is on them.
TEST(NumberAdditionWorkPicks, TheWorksUpToTwentySetUpAndTheirLinesStartAtTenOrEleven) {
    WorkBoard board;
    for (const char* number : {"1", "2", "3", "9", "11", "12", "14", "17", "19", "20", "22", "24", "26", "27", "32", "44"}) {
        for (int taskId : {1, 50}) {
            SCOPED_TRACE(std::string(number) + " task " + std::to_string(taskId));
            board.host.title.text.clear();
            board.Play<MyProject::IWorkMixPatternBase>(std::string("NumberAdditionUpToTwenty") + number, taskId);
            EXPECT_FALSE(board.host.title.text.empty());
        }
    }
    struct Line { const char* work; int start; };
    for (const Line& line : {Line{"NumberAdditionUpToTwenty26", 10}, Line{"NumberAdditionUpToTwenty27", 10}, Line{"NumberAdditionUpToTwenty44", 11}}) {
        SCOPED_TRACE(line.work);
        board.Play<MyProject::IWorkMixPatternBase>(line.work, 50);
        EXPECT_EQ(NumberShownAt(board.root, InCorePath(board.root, "NumberLine/Numbers/Number0")), line.start);
        const std::vector<int> title = EmphasisedNumbers(board.host.title.text);
        ASSERT_GE(title.size(), 1u) << board.host.title.text;
        EXPECT_GT(title[0], 10) << "the left number is above ten";
    }
}

}  // namespace
