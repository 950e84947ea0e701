// The same-or-different arrangement work: the two orders it draws, the rows it refuses at load, and the
// screen as a child meets it (the same places on both panels, one button right, a wrong one a miss).
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectAlignment1Master.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/SelectAlignmentFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/WisdomSelectAlignment1/WisdomSelectAlignment1Controller.h"

namespace MyProject::WisdomSelectAlignment1 {
namespace {

using WorkPlayerSupport::WorkPlayer;

// Draws 40 seeded pairs for each count, once as a same pair and once as a different pair, and
// judges the orders alone, without a screen.
TEST(WisdomSelectAlignment1Draw, ADifferentPairIsAnyOtherOrderAndASamePairTheSame) {
    Platform::Engine engine;
    for (int count : {2, 3, 5, 6}) {
        for (bool isSame : {true, false}) {
            int mostMoved = 0;
            for (int seed = 0; seed < 40; ++seed) {
                SCOPED_TRACE("count " + std::to_string(count) + " seed " + std::to_string(seed));
                // Seeding before each draw makes it repeatable, and the trace above names the seed
                // of a failing one.
                Sorvel::RandomUtils::InitState(seed);
                const auto [first, second] = WisdomSelectAlignment1Controller::DrawArrangements(count, isSame);
                std::vector<int> identity(static_cast<size_t>(count));
                for (int i = 0; i < count; ++i) identity[static_cast<size_t>(i)] = i;
                // An order that sorts to 0, 1, ... count - 1 holds each picture exactly once, so
                // none is lost or doubled.
                for (const std::vector<int>* order : {&first, &second}) {
                    std::vector<int> sorted = *order;
                    std::sort(sorted.begin(), sorted.end());
                    ASSERT_EQ(sorted, identity);
                }
                int moved = 0;
                // Counts the positions at which the two orders disagree: 0 1 2 against 0 2 1 gives
                // 2.
                for (size_t i = 0; i < first.size(); ++i) moved += first[i] != second[i];
                if (isSame) {
                    EXPECT_EQ(moved, 0);
                } else {
                    // Two orders of the same pictures can never differ in just one position, so
                    // two is the least that a different pair can show.
                    EXPECT_GE(moved, 2);
                }
                // The maximum is kept over all 40 seeds because a single draw may well be a plain
                // exchange. With three pictures a rotation such as 0 1 2 to 1 2 0 moves 3; with
                // two pictures 2 is the most possible, hence the count condition below.
                mostMoved = std::max(mostMoved, moved);
            }
            // Not only two places exchanged: with three pictures or more some draw moves more of them.
            if (!isSame && count >= 3) {
                EXPECT_GT(mostMoved, 2) << "count " << count;
            }
        }
    }
}

TEST(WisdomSelectAlignment1Check, RowsThatCannotBePlayedAreRefusedNamingTheTask) {
    struct Case {
        const char* what;
        WorkWisdomSelectAlignment1Master row;
        const char* refusal;  // nullptr: accepted
    };
    // The row's numbers are the task, the pictures, the panel's width and its places: 3, 4, 2, 3
    // asks for four pictures in three places. The last case has 200 places for its 200 pictures,
    // so it cannot be refused for lack of places and must reach the category rule.
    const Case cases[] = {
        {"two pictures in two places", WorkWisdomSelectAlignment1Master(3, 2, 2, 2), nullptr},
        {"five pictures among nine places", WorkWisdomSelectAlignment1Master(3, 5, 3, 9), nullptr},
        {"one picture has no other order", WorkWisdomSelectAlignment1Master(3, 1, 1, 1), "tasks task 3: fewer than two pictures"},
        {"no picture", WorkWisdomSelectAlignment1Master(3, 0, 1, 1), "tasks task 3: fewer than two pictures"},
        {"fewer places than pictures", WorkWisdomSelectAlignment1Master(3, 4, 2, 3), "tasks task 3: fewer places than pictures"},
        {"a width without a scale", WorkWisdomSelectAlignment1Master(3, 2, 4, 4), "tasks task 3: no panel scale for width 4"},
        {"no width", WorkWisdomSelectAlignment1Master(3, 2, 0, 4), "tasks task 3: no panel scale for width 0"},
        {"more pictures than a category holds", WorkWisdomSelectAlignment1Master(3, 200, 3, 200), "tasks task 3: more pictures than a category"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkWisdomSelectAlignment1Master> table(std::vector<WorkWisdomSelectAlignment1Master>{c.row});
        // Accepted rows must pass without any exception; the rest go on to have their message
        // examined.
        if (!c.refusal) {
            EXPECT_NO_THROW(WisdomSelectAlignment1Controller::Check(table, "tasks", 3)) << c.what;
            continue;
        }
        try {
            WisdomSelectAlignment1Controller::Check(table, "tasks", 3);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // The expected text includes the table's name and the task number, so a refusal that
            // does not say which row is at fault fails as well.
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Returns false when the task does not become ready within the limit, so callers assert on it
// before they read the screen.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

// Steps first and looks at the block afterwards, so that a block raised a few frames after the tap
// is still waited for.
void Settle(WorkPlayer& player) {
    player.Step(20);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

// Drops the pictures and keeps the occupied places, so two panels with the same places in use
// compare equal whoever stands where.
std::set<std::pair<int, int>> Places(const SelectAlignmentFinders::Placement& placement) {
    std::set<std::pair<int, int>> places;
    for (const auto& [sprite, place] : placement) places.insert(place);
    return places;
}

TEST(WisdomSelectAlignment1Play, BothPanelsUseTheSamePlacesAndOnlyTheButtonSayingSoIsRight) {
    WorkPlayer player(TestWork::AllContents());
    // Whether a task is a same pair is read from the screen, not known beforehand. The flags
    // gather over both missions, ten tasks in all, and the end of the test requires each kind at
    // least once.
    bool sawSame = false, sawDifferent = false;
    for (int mission : {1, 9}) {
        ASSERT_TRUE(player.Open(WorkId("wisdom_select_alignment_1"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const std::vector<Platform::Node*> panels = SelectAlignmentFinders::Panels(root, "Panels");
            ASSERT_EQ(panels.size(), 2u);
            const SelectAlignmentFinders::Placement left = SelectAlignmentFinders::PlacementOf(panels[0]);
            const SelectAlignmentFinders::Placement right = SelectAlignmentFinders::PlacementOf(panels[1]);
            const std::string where = "mission " + std::to_string(mission) + " task " + std::to_string(task);
            // With fewer than two pictures there is no other order to show, and two empty panels
            // would pass the comparisons below without proving anything.
            ASSERT_GE(left.size(), 2u) << where;
            EXPECT_EQ(left.size(), right.size()) << where;
            // Equal places here and equal pictures below leave one way for the panels to differ:
            // which picture stands at which place.
            EXPECT_EQ(Places(left), Places(right)) << where << ": the panels' places";
            std::set<const Platform::Sprite*> leftSprites, rightSprites;
            for (const auto& [sprite, place] : left) leftSprites.insert(sprite);
            for (const auto& [sprite, place] : right) rightSprites.insert(sprite);
            EXPECT_EQ(leftSprites, rightSprites) << where << ": the panels' pictures";
            // The whole map is compared, picture and place together, the same test that
            // SameOrDifferent uses.
            const bool same = left == right;
            (same ? sawSame : sawDifferent) = true;
            const int before = player.MissCount();
            // The wrong button goes first because the right one would end the task. The task must
            // stay open after the miss, which is why root is used again for the second tap.
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Different" : "Answers/Same"));
            Settle(player);
            EXPECT_EQ(player.MissCount(), before + 1) << where;
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": a wrong answer leaves the task open";
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Same" : "Answers/Different"));
            // Waiting for the next task also shows that the right tap was accepted. The fifth is
            // the last one played in a mission, so nothing follows it.
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            // Still one miss more than before the task: the right tap must not add another.
            EXPECT_EQ(player.MissCount(), before + 1) << where;
        }
        // The same player opens the next mission, so the current one is closed first.
        player.Finish();
    }
    EXPECT_TRUE(sawSame);
    EXPECT_TRUE(sawDifferent);
}

}  // namespace
}  // namespace MyProject::WisdomSelectAlignment1
