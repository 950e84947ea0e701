// The sample-and-panels works: the orders the same-arrangement work deals, the sets the all-things work
// draws, and both screens as a child meets them (one panel right, a wrong tap a miss, the title's verb).
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/SelectAlignmentFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSameSprite/Scripts/WisdomSameSprite2/WisdomSameSprite2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/WisdomSelectAlignment2/WisdomSelectAlignment2Controller.h"

namespace MyProject {
namespace {

using WisdomSelectAlignment2::WisdomSelectAlignment2Controller;
using WisdomSameSprite2::WisdomSameSprite2Controller;
using WorkPlayerSupport::WorkPlayer;

// The expected lists fix the sequence as well as the contents. Each number in turn is swapped to
// the front, so from 0, 1, 2 the last group begins with 2, 1, 0 and only then 2, 0, 1; sorted
// order would have them the other way round. An empty input gives no order at all, not one empty
// order.
TEST(WisdomSelectAlignment2Permutations, EveryOrderOnceInSwapOrder) {
    EXPECT_TRUE(WisdomSelectAlignment2Controller::GeneratePermutations({}).empty());
    EXPECT_EQ(WisdomSelectAlignment2Controller::GeneratePermutations({7}), (std::vector<std::vector<int>>{{7}}));
    EXPECT_EQ(WisdomSelectAlignment2Controller::GeneratePermutations({0, 1, 2}),
              (std::vector<std::vector<int>>{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}}));
    const std::vector<std::vector<int>> four = WisdomSelectAlignment2Controller::GeneratePermutations({0, 1, 2, 3});
    // Four numbers have 24 orders. The count and the count of distinct orders must both be 24,
    // which rules out a repeat hiding a missing one.
    EXPECT_EQ(four.size(), 24u);
    EXPECT_EQ(std::set<std::vector<int>>(four.begin(), four.end()).size(), 24u);
}

TEST(WisdomSameSprite2Draw, OnlyTheCompleteSetHoldsEveryThingOfTheSampleAndTheOthersLackOne) {
    Platform::Engine engine;
    // Sets of 3 need four things in a category: three for the sample and at least one outsider to
    // stand in for the thing a wrong panel lacks.
    ASSERT_TRUE(WisdomSameSprite2Controller::CanDraw(3)) << "a shipped category has fewer than four things";
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All()) {
        const int id = category.CommonSpriteCategoryId();
        for (int seed = 0; seed < 10; ++seed) {
            // Seeding before each draw makes it repeatable, so the category and seed in a failure
            // message are enough to get the same sets again.
            Sorvel::RandomUtils::InitState(seed);
            const WisdomSameSprite2Controller::Sets drawn = WisdomSameSprite2Controller::DrawSets(id, 3, 4);
            const std::string where = "category " + std::to_string(id) + " seed " + std::to_string(seed);
            ASSERT_EQ(drawn.sets.size(), 4u) << where;
            ASSERT_EQ(drawn.correct.size(), 3u) << where;
            // Things are told apart by the address of their row, so the sample and the panels must
            // point at the same rows for the counts below to work.
            const std::set<const CommonSpriteMaster*> sample(drawn.correct.begin(), drawn.correct.end());
            for (const CommonSpriteMaster* row : drawn.correct) EXPECT_TRUE(row->IsUseWorkNumber()) << where;
            for (size_t k = 0; k < drawn.sets.size(); ++k) {
                const std::vector<const CommonSpriteMaster*>& set = drawn.sets[k];
                ASSERT_EQ(set.size(), 3u) << where;
                int fromSample = 0;
                for (const CommonSpriteMaster* row : set) {
                    EXPECT_EQ(row->SpriteCategoryId(), id) << where;
                    fromSample += sample.count(row) > 0;
                }
                // This check carries the next one: without it, a panel holding one sample thing
                // twice could reach a count of 3 and pass for complete.
                EXPECT_EQ(std::set<const CommonSpriteMaster*>(set.begin(), set.end()).size(), 3u) << where << ": a thing twice";
                // Only the panel at correctIndex may hold all three. The others must hold exactly
                // two, so each lacks one thing of the sample and has one from outside it.
                EXPECT_EQ(fromSample, k == drawn.correctIndex ? 3 : 2) << where << " panel " << k;
            }
        }
    }
}

bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

// The first 20 steps give a tap time to raise the tap blocker; looking at once could find it still
// down and return too early. The wait after that stops at 600 steps, so a blocker that never
// clears cannot hang the test.
void Settle(WorkPlayer& player) {
    player.Step(20);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

// Every wrong panel of the task tapped (each a miss that leaves the task open), then the right one.
void PlayTask(WorkPlayer& player, int task, Platform::Node* (*answer)(Platform::Node*, bool), const std::string& where) {
    Platform::Node* root = player.TaskRoot();
    // The right panel is found before any tap, while the task still stands as it was dealt, and
    // the same node is tapped at the end.
    Platform::Node* right = answer(root, true);
    // A failed ASSERT returns from this helper only, so the caller's loop still goes on to its
    // next task.
    ASSERT_TRUE(right) << where;
    const std::vector<Platform::Node*> panels = SelectAlignmentFinders::Panels(root, "Panels");
    int misses = player.MissCount();
    for (Platform::Node* panel : panels) {
        if (panel == right) continue;
        Platform::UITestInput::Tap(panel);
        Settle(player);
        // The expected count rises by one with each wrong panel, so a tap that is ignored and a
        // tap that counts twice both fail at the panel where they happen.
        EXPECT_EQ(player.MissCount(), ++misses) << where;
        EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": a wrong panel leaves the task open";
    }
    Platform::UITestInput::Tap(right);
    // The callers play tasks 1 to 5, so after the fifth there is no next task to wait for. For the
    // others, reaching the next task is the proof that the right panel was accepted.
    if (task < 5) {
        ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
    }
    // The right tap must leave the count where the wrong ones brought it.
    EXPECT_EQ(player.MissCount(), misses) << where;
}

TEST(WisdomSelectAlignment2Play, EveryPanelHasAnOrderOfItsOwnAndOnlyOneIsTheSamples) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_select_alignment_2"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 5; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        const std::string where = "task " + std::to_string(task);
        // The sample and the panels are both reduced to their sprites in reading order, so they
        // can be compared although they stand in different places.
        const auto sample = SelectAlignmentFinders::InReadingOrder(SelectAlignmentFinders::PlacementOf(root->Find("Sample")));
        std::set<std::vector<const Platform::Sprite*>> orders;
        int matching = 0;
        for (Platform::Node* panel : SelectAlignmentFinders::Panels(root, "Panels")) {
            const auto order = SelectAlignmentFinders::InReadingOrder(SelectAlignmentFinders::PlacementOf(panel));
            ASSERT_EQ(order.size(), sample.size()) << where;
            orders.insert(order);
            // The comparison adds 1 for a panel in the sample's order and 0 otherwise. Together
            // with four distinct orders, a total of 1 means the task has a single right answer.
            matching += order == sample;
        }
        EXPECT_EQ(orders.size(), 4u) << where << ": two panels in one order";
        EXPECT_EQ(matching, 1) << where;
        PlayTask(player, task, &SelectAlignmentFinders::SameOrder, where);
    }
}

TEST(WisdomSameSprite2Play, TheTitleSaysIruForLivingThingsAndOneTapOfTheCompletePanelAnswers) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("wisdom_same_sprite_2"), MissionNumber(1))) << player.Failure();
    for (int task = 1; task <= 5; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        const std::string where = "task " + std::to_string(task);
        const std::string title = WorkPlayerSupport::HeaderTitleText();
        // The category is read back from the title, the way a child learns it. The name is
        // searched for together with the words on both sides of it, so a name that is only part of
        // a longer one does not match.
        const CommonSpriteCategoryMaster* category = nullptr;
        for (const CommonSpriteCategoryMaster& each : CommonSpriteCategoryMasterTable::All())
            if (title.find("みほんの  " + each.Name() + "が") != std::string::npos) category = &each;
        ASSERT_TRUE(category) << where << ": " << title;
        // Categories with ids up to 3 count as living and take いる; from 4 on the title must say
        // ある. The verb is searched for with the brackets around it, so the same letters elsewhere
        // in the title do not count.
        const bool living = category->CommonSpriteCategoryId() <= 3;
        EXPECT_NE(title.find(living ? ">いる<" : ">ある<"), std::string::npos) << where << ": " << title;
        PlayTask(player, task, &SelectAlignmentFinders::AllThings, where);
    }
}

}  // namespace
}  // namespace MyProject
