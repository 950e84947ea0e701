// The same-motion works: the five motions over time, how a task's motions are drawn, the rows refused
// at load, and the screens as a child meets them (a wrong tap a miss, the pair found picture by picture).
#include <cmath>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SameMove/SameMoveFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/MoveHandle.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveDraw.h"

namespace MyProject::SameMove {
namespace {

using WorkPlayerSupport::WorkPlayer;
using Motion = WorkSameMove1PatternMaster;

// Brings the z turn into the range from 0 up to 360 so that it can be compared with a plain
// number: a lean of -30 degrees becomes -30 + 720 = 690, and 690 modulo 360 is 330. Without the
// two added turns fmod would keep the minus sign.
float Angle(Platform::Node* node) { return std::fmod(node->LocalEulerAngles().z + 720.0f, 360.0f); }

// The pose a motion gives its node at a moment, as the test reads it.
struct Sample {
    // A moment on the unscaled clock. The samples of a case must stand in rising order, since the
    // engine is only ever stepped forward to reach them.
    float seconds;
    // In the unit of the case's reader: a local position, a scale, or degrees from 0 up to 360.
    float value;
};

// Runs each motion on a real renderer and reads the node at chosen moments. The same values are
// expected at time scale 1 and 0.25, so a handle that followed scaled time would lag at 0.25 and
// fail.
TEST(SameMoveHandles, EachMotionReachesItsTurningPointsAndKeepsItsSpeedUnderAnyTimeScale) {
    struct Case {
        const char* tag;
        float duration, endValue;
        float (*read)(Platform::Node*);
        std::vector<Sample> samples;
    };
    const auto x = [](Platform::Node* n) { return n->LocalPosition().x; };
    const auto y = [](Platform::Node* n) { return n->LocalPosition().y; };
    const auto scale = [](Platform::Node* n) { return n->LocalScale().x; };
    // For the yoyo rows the duration is a quarter of the cycle. With 0.5 the extremes fall at 0.5
    // and 1.5, and a whole cycle of 2 seconds later the first one returns at 2.5. The scale row
    // shrinks first, from 1 to 1 - 0.2 = 0.8, and then grows to 1.2. For rotate_restart the
    // duration is the whole turn, so 2.5 seconds is 450 degrees, read as 90. No expected angle
    // lies near 0, where 359 and 1 would compare as far apart.
    const Case cases[] = {
        // Out to E at D, back, out to -E at 3D, back, and again from the start.
        {"move_x_yoyo", 0.5f, 0.6f, x, {{0.5f, 0.6f}, {1.5f, -0.6f}, {2.5f, 0.6f}}},
        {"move_y_yoyo", 0.25f, 1.0f, y, {{0.25f, 1.0f}, {0.75f, -1.0f}, {1.25f, 1.0f}}},
        {"rotate_yoyo", 0.5f, 30.0f, &Angle, {{0.5f, 30.0f}, {1.5f, 330.0f}, {2.5f, 30.0f}}},
        {"scale_yoyo", 0.5f, 0.2f, scale, {{0.5f, 0.8f}, {1.5f, 1.2f}, {2.5f, 0.8f}}},
        // A steady spin: once every two seconds.
        {"rotate_restart", 2.0f, 360.0f, &Angle, {{0.5f, 90.0f}, {1.5f, 270.0f}, {2.5f, 90.0f}}},
    };
    for (const Case& c : cases) {
        for (float timeScale : {1.0f, 0.25f}) {
            // A new engine for each run, because the samples count seconds from the start of the
            // motion.
            Platform::Engine engine;
            Platform::Time::SetTimeScale(timeScale);
            Platform::Node* node = Platform::Node::Create("Picture");
            auto* renderer = node->AddComponent<Platform::SpriteRenderer>();
            // The handle gives back the address of this very row, so the row has to outlive it;
            // declared first, it is destroyed last.
            const Motion row(1, c.tag, c.duration, c.endValue, false, "g");
            const std::unique_ptr<IMoveHandle> handle = MoveHandleCreator::Create(row);
            ASSERT_EQ(handle->PatternMaster(), &row);
            handle->Run(renderer);
            for (const Sample& s : c.samples) {
                while (Platform::Time::unscaledTime() < s.seconds) engine.Step();
                // A step seldom lands exactly on the sampled moment, so some slack is needed.
                // Angles get 4 degrees, which the steady spin of 180 degrees a second covers in
                // about 0.02 seconds. The others get 3 percent of their end value, 0.018 for the
                // slide of 0.6.
                const float tolerance = c.read == &Angle ? 4.0f : std::abs(c.endValue) * 0.03f;
                EXPECT_NEAR(c.read(node), s.value, tolerance) << c.tag << " at " << s.seconds << " s, time scale " << timeScale;
            }
        }
    }
}

// Tags are matched exactly: an empty one, one with a capital letter and a made-up one all throw,
// where falling back to some default motion would hide a mistake in the data.
TEST(SameMoveHandles, AnUnknownTagIsRefused) {
    for (const char* tag : {"", "Move_x_yoyo", "jump"})
        EXPECT_THROW(MoveHandleCreator::Create(Motion(1, tag, 1.0f, 1.0f, false, "g")), Platform::ArgumentOutOfRangeException) << tag;
}

// Two groups of the x slide (one fast) and one turn.
std::vector<Motion> Motions() {
    // The draw tests count on this layout. Rows 1 and 2 are slow slides in one group, rows 3 and 4
    // fast slides in another, while the turns 5 and 6 stand alone in their groups. Adding or
    // changing a row alters the expected counts in the tests below.
    return {Motion(1, "move_x_yoyo", 0.6f, 0.3f, false, "x1"), Motion(2, "move_x_yoyo", 0.6f, 0.6f, false, "x1"),
            Motion(3, "move_x_yoyo", 0.3f, 0.3f, true, "x2"),  Motion(4, "move_x_yoyo", 0.3f, 0.6f, true, "x2"),
            Motion(5, "rotate_yoyo", 0.6f, 20.0f, false, "r1"), Motion(6, "rotate_yoyo", 0.3f, 20.0f, true, "r2")};
}

// Owns the three tables a draw reads. What tables() returns points into this object, so the
// fixture must be kept in a variable for as long as the tables or any row drawn from them are
// used.
struct Fixture {
    MasterTableObject<WorkSameMove1Master> tasks;
    MasterTableObject<Motion> motions;
    MasterTableObject<WorkSameMove1SpritePatternMaster> pictures;
    // The three strings are the names by which Check's refusals call the tables, as in "tasks task
    // 3" or "motions motion 9".
    Tables tables() const { return {&tasks, &motions, &pictures, "tasks", "motions", "pictures"}; }
};

// Builds the tables around a single task. The default picture has an empty last field, so it is
// excluded for no motion and a test about motions never fails for want of a picture.
Fixture With(WorkSameMove1Master task, std::vector<Motion> motions = Motions(),
             std::vector<WorkSameMove1SpritePatternMaster> pictures = {WorkSameMove1SpritePatternMaster(1, "same_move/dog", "")}) {
    return {MasterTableObject<WorkSameMove1Master>(std::vector<WorkSameMove1Master>{std::move(task)}), MasterTableObject<Motion>(std::move(motions)),
            MasterTableObject<WorkSameMove1SpritePatternMaster>(std::move(pictures))};
}

// Draws a target and then its contrast under many seeds. Each draw must obey the task's flags, and
// over all seeds the drawn ids must cover exactly as many rows as the flags allow.
TEST(SameMoveDraw, TheTasksFlagsRuleTheTargetAndTheContrastingMotion) {
    struct Case {
        const char* what;
        bool sameTag, useFast, sameGroup;
        size_t contrasts;  // how many rows may contrast
    };
    // The counts follow from the rows of Motions() with a slide as target. Another kind and slow
    // leaves only row 5; allowing fast adds row 6. The same kind gives 2, because the target is
    // sometimes row 1 and sometimes row 2 and the contrast is the other. With fast rows the slides
    // 1 to 4 can all appear, also within one group, since the target's group varies too.
    const Case cases[] = {
        {"another kind, slow", false, false, false, 1},      {"another kind, fast too", false, true, false, 2},
        {"the same kind", true, false, false, 2},            {"the same kind, fast too", true, true, false, 4},
        {"the same kind and group", true, false, true, 2},   {"the same group, fast too", true, true, true, 4},
    };
    Platform::Engine engine;
    for (const Case& c : cases) {
        const Fixture f = With(WorkSameMove1Master(1, "move_x_yoyo", c.sameTag, c.useFast, c.sameGroup, 4));
        std::set<int> targets, contrasts;
        for (int seed = 0; seed < 60; ++seed) {
            // Fixed seeds make the draws the same in each run, so a row that does not turn up is a
            // repeatable failure.
            Sorvel::RandomUtils::InitState(seed);
            const Motion* target = DrawTarget(f.tables(), f.tasks.All()[0]);
            ASSERT_NE(target, nullptr) << c.what;
            const Motion* contrast = DrawContrast(f.tables(), f.tasks.All()[0], *target);
            ASSERT_NE(contrast, nullptr) << c.what;
            EXPECT_EQ(target->MoveTag(), "move_x_yoyo") << c.what;
            EXPECT_NE(contrast, target) << c.what;
            // Checked in both directions: with the flag off, a contrast of the target's own kind
            // is as wrong as one of another kind with the flag on.
            EXPECT_EQ(contrast->MoveTag() == target->MoveTag(), c.sameTag) << c.what;
            // Only the slow-only tasks are checked here; where fast rows are allowed, a slow one
            // may still be drawn.
            if (!c.useFast) {
                EXPECT_FALSE(target->IsFast() || contrast->IsFast()) << c.what;
            }
            if (c.sameGroup) {
                EXPECT_EQ(contrast->GroupId(), target->GroupId()) << c.what;
            }
            targets.insert(target->PatternId());
            contrasts.insert(contrast->PatternId());
        }
        // Every row the flags allow turns up.
        EXPECT_EQ(targets.size(), c.useFast ? 4u : 2u) << c.what;
        EXPECT_EQ(contrasts.size(), c.contrasts) << c.what;
    }
}

// The target obeys the task's flags but the other motions do not. The task here asks for slow
// motions, yet fast rows and other kinds must be seen among the others.
TEST(SameMoveDraw, ThePairWorksOtherMotionsAreDistinctRowsOfAnyKindButTheTarget) {
    Platform::Engine engine;
    const Fixture f = With(WorkSameMove1Master(1, "move_x_yoyo", false, false, false, 6));
    bool sawFast = false, sawOtherTag = false;
    for (int seed = 0; seed < 40; ++seed) {
        Sorvel::RandomUtils::InitState(seed);
        const Motion* target = DrawTarget(f.tables(), f.tasks.All()[0]);
        ASSERT_NE(target, nullptr);
        // Six pictures less the two that move alike leave four others. The target is row 1 or 2,
        // so four of the remaining five rows are taken; as three of those five are fast and two
        // are turns, a full draw has to contain some of both.
        const std::vector<const Motion*> others = DrawDistractors(f.tables(), *target, 4);
        ASSERT_EQ(others.size(), 4u);
        // A set of addresses, so a row drawn twice would shrink it below four. Two equal motions
        // here would give the child a second pair that looks right.
        EXPECT_EQ(std::set<const Motion*>(others.begin(), others.end()).size(), 4u);
        for (const Motion* other : others) {
            EXPECT_NE(other, target);
            sawFast |= other->IsFast();
            sawOtherTag |= other->MoveTag() != target->MoveTag();
        }
    }
    EXPECT_TRUE(sawFast);
    EXPECT_TRUE(sawOtherTag);
}

// The last field of a picture names the motion it must not be shown with. The ball is excluded for
// this task's turn, while the cat is excluded for another motion only and so stays available.
TEST(SameMoveDraw, APictureExcludedForTheTasksMotionIsNeverDrawn) {
    Platform::Engine engine;
    const Fixture f = With(WorkSameMove1Master(1, "rotate_yoyo", false, false, false, 3), Motions(),
                           {WorkSameMove1SpritePatternMaster(1, "same_move/ball", "rotate_yoyo"), WorkSameMove1SpritePatternMaster(2, "same_move/dog", ""),
                            WorkSameMove1SpritePatternMaster(3, "same_move/cat", "scale_yoyo")});
    std::set<int> drawn;
    for (int k = 0; k < 20; ++k) drawn.insert(DrawPicture(f.tables(), f.tasks.All()[0])->PatternId());
    // Equality asks for both sides: the ball never appears, and the dog and the cat both do.
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));
    // The row stores the short path "same_move/ball"; the accessor adds the folder in front and
    // the ending behind.
    EXPECT_EQ(f.pictures.All()[0].SpritePath(), "Sprites/same_move/ball.png");
}

// Feeds Check one faulty table set at a time. The message must name the table and the row, so that
// whoever edits the data can find the entry.
TEST(SameMoveCheck, RowsThatCannotBeDrawnAreRefusedNamingTheTaskOrMotion) {
    struct Case {
        const char* what;
        Contrast contrast;
        WorkSameMove1Master task;
        std::vector<Motion> motions;
        // Only a part of the message has to match, so a case may stop before the tag or other
        // details.
        const char* refusal;  // nullptr: accepted
    };
    // One slide and one turn: enough for a contrast of another kind, but not for one of the same
    // kind. A pair task of five needs 5 - 2 = 3 other motions and finds just one.
    const std::vector<Motion> slowOnly = {Motion(1, "move_x_yoyo", 0.6f, 0.3f, false, "x1"), Motion(2, "rotate_yoyo", 0.6f, 20.0f, false, "r1")};
    // The stray "wobble" row is not of the task's tag and is refused all the same, so motion rows
    // are looked at beyond those the task would draw. Motion 5 is refused as a target because it
    // is the only row of its group.
    const Case cases[] = {
        {"the shipped kind of task", Contrast::OneOther, WorkSameMove1Master(3, "move_x_yoyo", true, true, true, 4), Motions(), nullptr},
        {"a pair task of six", Contrast::AnyTwoAlike, WorkSameMove1Master(3, "rotate_yoyo", false, false, false, 6), Motions(), nullptr},
        {"an unknown motion tag", Contrast::OneOther, WorkSameMove1Master(3, "move_x_yoyo", false, false, false, 4),
         {Motion(1, "move_x_yoyo", 0.6f, 0.3f, false, "x1"), Motion(9, "wobble", 0.6f, 0.3f, false, "x1")}, "motions motion 9: unknown motion tag \"wobble\""},
        {"no motion of the task's tag", Contrast::OneOther, WorkSameMove1Master(3, "scale_yoyo", false, false, false, 4), Motions(),
         "tasks task 3: no motion tagged \"scale_yoyo\""},
        {"only fast motions of the tag", Contrast::OneOther, WorkSameMove1Master(3, "move_x_yoyo", false, false, false, 4),
         {Motion(1, "move_x_yoyo", 0.3f, 0.3f, true, "x2"), Motion(2, "rotate_yoyo", 0.6f, 20.0f, false, "r1")}, "tasks task 3: no motion tagged"},
        {"the same tag with one row of it", Contrast::OneOther, WorkSameMove1Master(3, "move_x_yoyo", true, false, false, 4), slowOnly,
         "tasks task 3: no contrasting motion against motion 1"},
        {"the same group alone in its group", Contrast::OneOther, WorkSameMove1Master(3, "rotate_yoyo", true, true, true, 4), Motions(),
         "tasks task 3: no contrasting motion against motion 5"},
        {"a pair task with too few motions", Contrast::AnyTwoAlike, WorkSameMove1Master(3, "move_x_yoyo", false, false, false, 5), slowOnly,
         "tasks task 3: fewer other motions than pictures"},
        {"one picture", Contrast::OneOther, WorkSameMove1Master(3, "move_x_yoyo", false, false, false, 1), Motions(), "tasks task 3: choice count 1 is not 2 to 8"},
        {"more pictures than places", Contrast::AnyTwoAlike, WorkSameMove1Master(3, "move_x_yoyo", false, false, false, 9), Motions(),
         "tasks task 3: choice count 9 is not 2 to 8"},
    };
    for (const Case& c : cases) {
        const Fixture f = With(c.task, c.motions);
        if (!c.refusal) {
            // The last argument is the number of places on the screen and sets the upper end of
            // the "2 to 8" in the refusals.
            EXPECT_NO_THROW(Check(f.tables(), c.contrast, 8)) << c.what;
            continue;
        }
        try {
            Check(f.tables(), c.contrast, 8);
            // Reached only when Check returned normally, which for these cases is the failure.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // A task whose every picture is kept from its motion has nothing to show.
    const Fixture f = With(WorkSameMove1Master(3, "move_x_yoyo", false, false, false, 4), Motions(),
                           {WorkSameMove1SpritePatternMaster(1, "same_move/dog", "move_x_yoyo")});
    EXPECT_THROW(Check(f.tables(), Contrast::OneOther, 8), Platform::InvalidOperationException);
}

// Steps the player until the task takes input. It gives false when the wait runs out, so callers
// assert on it and print the player's failure text.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

// Lets the reaction to a tap play out. The first three steps give the tap time to be handled and
// the blocker time to rise; asking at once could find it still down and return too early. After at
// most 600 more steps it returns even if the blocker is up, and the caller's checks then decide.
void Settle(WorkPlayer& player) {
    player.Step(3);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

// Finds the answer from what moves on screen and not from the task's data. Each task gets a wrong
// tap first and the right one after it, since the right one ends the task.
TEST(SameMovePlay, OneOddPictureAmongCopiesMovingAlikeAndAWrongTapIsOneMiss) {
    WorkPlayer player(TestWork::AllContents());
    for (int mission : {1, 9}) {
        ASSERT_TRUE(player.Open(WorkId("same_move_1"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const std::string where = "mission " + std::to_string(mission) + " task " + std::to_string(task);
            const std::vector<int> groups = SameMoveFinders::MotionGroups(player, root);
            const std::vector<Platform::Node*> buttons = SameMoveFinders::Buttons(root);
            ASSERT_EQ(groups.size(), buttons.size()) << where;
            std::vector<int> odd, alike;
            // Splits the pictures by how many share their motion. Groups of 0, 0, 2, 0 give counts
            // 3, 3, 1, 3, so picture 2 is odd and 0, 1 and 3 are alike.
            for (size_t i = 0; i < groups.size(); ++i) (std::count(groups.begin(), groups.end(), groups[i]) == 1 ? odd : alike).push_back(static_cast<int>(i));
            ASSERT_EQ(odd.size(), 1u) << where << ": one picture moves its own way";
            EXPECT_EQ(alike.size() + 1, buttons.size()) << where;
            const int before = player.MissCount();
            Platform::UITestInput::Tap(buttons[static_cast<size_t>(alike.front())]);
            Settle(player);
            EXPECT_EQ(player.MissCount(), before + 1) << where;
            EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": a wrong tap leaves the task open";
            Platform::UITestInput::Tap(buttons[static_cast<size_t>(odd.front())]);
            // After the fifth task there is no next one to wait for.
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            // Still one more than before: the right tap added no miss.
            EXPECT_EQ(player.MissCount(), before + 1) << where;
        }
        player.Finish();
    }
}

// Taps the first of the pair twice before the second. A screen that counted right taps instead of
// different pictures would end the task at the second tap.
TEST(SameMovePlay, ThePairIsFoundPictureByPictureAndAFoundOneTappedAgainDoesNotEndTheTask) {
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("same_move_3"), MissionNumber(10))) << player.Failure();
    for (int task = 1; task <= 5; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        const std::string where = "task " + std::to_string(task);
        const std::vector<int> groups = SameMoveFinders::MotionGroups(player, root);
        const std::vector<Platform::Node*> buttons = SameMoveFinders::Buttons(root);
        ASSERT_EQ(groups.size(), buttons.size()) << where;
        std::vector<size_t> pair;
        for (size_t i = 0; i < groups.size(); ++i)
            if (std::count(groups.begin(), groups.end(), groups[i]) == 2) pair.push_back(i);
        // Guards the indexing of pair below as well as the rule that exactly two move alike.
        ASSERT_EQ(pair.size(), 2u) << where << ": two pictures move alike";
        // The pair shares one group number and the others have their own: groups of 0, 1, 2, 1, 4
        // hold four different numbers for five pictures.
        EXPECT_EQ(std::set<int>(groups.begin(), groups.end()).size(), groups.size() - 1) << where << ": the others each move their own way";
        const int before = player.MissCount();
        Platform::UITestInput::Tap(buttons[pair[0]]);
        Settle(player);
        Platform::UITestInput::Tap(buttons[pair[0]]);
        Settle(player);
        EXPECT_EQ(player.CurrentTaskNumber(), task) << where << ": one of the pair, twice, leaves the task open";
        // Neither the found picture nor its repeated tap may count as a miss.
        EXPECT_EQ(player.MissCount(), before) << where;
        Platform::UITestInput::Tap(buttons[pair[1]]);
        if (task < 5) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
    }
    player.Finish();
}

// Takes the truth from the measured motion of the two sides, presses the button that contradicts
// it, then the one that agrees.
TEST(SameMovePlay, TheTwoSidesMoveInStepWhenTheyAreTheSameAndOnlyTheButtonSayingSoIsRight) {
    WorkPlayer player(TestWork::AllContents());
    bool sawSame = false, sawDifferent = false;
    for (int mission : {2, 8}) {
        ASSERT_TRUE(player.Open(WorkId("same_move_2"), MissionNumber(mission))) << player.Failure();
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const std::vector<int> groups = SameMoveFinders::MotionGroups(player, root);
            ASSERT_EQ(groups.size(), 2u);
            // A group number is the index of the first picture moving that way, so a 0 for the
            // second side means it moves like the first.
            const bool same = groups[1] == 0;
            (same ? sawSame : sawDifferent) = true;
            const int before = player.MissCount();
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Different" : "Answers/Same"));
            Settle(player);
            EXPECT_EQ(player.MissCount(), before + 1);
            EXPECT_EQ(player.CurrentTaskNumber(), task);
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Same" : "Answers/Different"));
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
        }
        player.Finish();
    }
    // Both answers have to occur in the ten tasks, or one of the two branches above would have
    // gone untested.
    EXPECT_TRUE(sawSame);
    EXPECT_TRUE(sawDifferent);
}

}  // namespace
}  // namespace MyProject::SameMove
