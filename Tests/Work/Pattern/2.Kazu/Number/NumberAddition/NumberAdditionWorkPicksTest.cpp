// What the addition works' controllers draw, seen on the screens of the shipped task templates: the
// totals of one work do not repeat while others are left, and each work keeps its own limits.
#include <regex>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp2/NumberAdditionCarryUp2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp3/NumberAdditionCarryUp3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/NumberAdditionCarryUp44/NumberAdditionCarryUp44Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionLack/NumberAdditionLack3/NumberAdditionLack3Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::WorkPlayerSupport::NumberShownAt;

// The numbers a title marks as emphasised, in order.
std::vector<int> Emphasised(const std::string& title) {
    static const std::regex number("<style=em>([0-9]+)</style>");
    std::vector<int> out;
    for (auto it = std::sregex_iterator(title.begin(), title.end(), number); it != std::sregex_iterator(); ++it) out.push_back(std::stoi((*it)[1]));
    return out;
}

// Tasks of one work on one board (one work scene): each sets up the shipped task template afresh.
struct WorkBoard : Board {
    template <class Controller>
    void Play(const std::string& work, int taskId) {
        if (root) Platform::DestroyImmediate(root);
        root = nullptr;
        Controller* controller = Make<Controller>("Work/Common/NumberAddition/" + work);
        ASSERT_TRUE(controller) << work;
        const MyProject::WorkMixPatternSetupData data(&host, MyProject::WorkId("number_addition_picks"), MyProject::MissionNumber(1), taskId, 2, false, false);
        auto setup = controller->SetupAsync(data);
        Await(setup);
    }
};

// Task 11 of the how-many-more table asks 4, 5 and 6: three tasks get the three, and only 6 gets the
// large buttons.
TEST(NumberAdditionWorkPicks, HowManyMoreButtonsAreSmallBelowSixAndTotalsDoNotRepeat) {
    WorkBoard board;
    std::set<int> totals;
    for (int task = 0; task < 3; ++task) {
        board.Play<MyProject::NumberAdditionLack::NumberAdditionLack3::NumberAdditionLack3Controller>("NumberAdditionLack3", 11);
        const int total = NumberShownAt(board.root, "Core/TotalNumber");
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
        board.Play<MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp2::NumberAdditionCarryUp2Controller>("NumberAdditionCarryUp2", 1);
        const std::vector<int> title = Emphasised(board.host.title.text);
        ASSERT_FALSE(title.empty()) << board.host.title.text;
        const int shown = NumberShownAt(board.root, "Core/LeftNumber") + NumberShownAt(board.root, "Core/RightNumber");
        EXPECT_LE(std::abs(shown - title[0]), 1) << shown << " for " << title[0];
        asked.insert(title[0]);
    }
    EXPECT_EQ(asked, (std::set<int>{10, 11, 12})) << "task 1 asks 10, 11 and 12, none twice";

    for (int task = 0; task < 12; ++task) {
        board.Play<MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp3::NumberAdditionCarryUp3Controller>("NumberAdditionCarryUp3", 1);
        const std::vector<int> title = Emphasised(board.host.title.text);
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

// Task 31 lists 16, 17 and 18: the arrow's line takes only totals below 18 and right numbers below 9,
// and starts at the left number.
TEST(NumberAdditionWorkPicks, TheArrowLineKeepsToSmallTotalsAndStartsAtTheLeftNumber) {
    WorkBoard board;
    std::set<int> totals;
    for (int task = 0; task < 6; ++task) {
        board.Play<MyProject::NumberAdditionCarryUp::NumberAdditionCarryUp44::NumberAdditionCarryUp44Controller>("NumberAdditionCarryUp44", 31);
        const std::vector<int> title = Emphasised(board.host.title.text);
        ASSERT_GE(title.size(), 2u) << board.host.title.text;
        const int left = title[0], right = title[1];
        EXPECT_LE(right, 8);
        totals.insert(left + right);
        EXPECT_EQ(NumberShownAt(board.root, "Core/NumberLine/Numbers/Number0"), left);
    }
    EXPECT_EQ(totals, (std::set<int>{16, 17}));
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

}  // namespace
