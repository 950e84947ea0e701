// The move-the-rocket works: where a stage puts the character and its targets, the stages and tasks
// refused at load naming them, and the rocket screen played on its shipped row.
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MoveRocket/MoveRocketFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Master/Generated/Scripts/Runtime/WorkMoveRocketStageMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocketCore/MoveRocketCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocketCore/MoveRocketStages.h"

namespace MyProject {
namespace {

using MoveRocket::Elephant;
using MoveRocket::Fruit;
using MoveRocket::MoveRocketCoreController;

// A path of `count` points along x from 0, one unit apart, the odd ones raised by one.
std::vector<float> Path(int count) {
    // Coordinates lie flat as x, y pairs: Path(3) gives 0, 0, 1, 1, 2, 0, a zigzag whose height
    // shows a top to bottom mirroring.
    std::vector<float> xy;
    for (int i = 0; i < count; ++i) {
        xy.push_back(static_cast<float>(i));
        xy.push_back(static_cast<float>(i % 2));
    }
    return xy;
}

// Checks LayOut on its own, without a screen: where the character starts, which point it faces and
// where the targets lie.
TEST(MoveRocketStages, TheCharacterStartsOnThePathAndTheTargetsSitOnTheUnskippedPoints) {
    // The screen's own start and facing. They lie far from the small test paths, so a result taken
    // from the wrong source shows at once.
    const glm::vec2 from{-7.0f, -3.0f}, to{-8.0f, -3.0f};
    struct Case {
        const char* what;
        WorkMoveRocketStageMaster stage;
        glm::vec2 start, next;
        std::vector<glm::vec2> targets;
    };
    // Points 0 ... 9 along x centred on their box: x - 4.5, y - 0.5.
    std::vector<glm::vec2> middle;
    // Ten points span x 0 to 9 and y 0 to 1, so the centre is (4.5, 0.5). Point 1 at (1, 1)
    // becomes (-3.5, 0.5), and point 8 at (8, 0) becomes (3.5, -0.5).
    for (int i = 1; i <= 8; ++i) middle.emplace_back(static_cast<float>(i) - 4.5f, static_cast<float>(i % 2) - 0.5f);
    // After the id and the path, a stage takes the points skipped at the start and at the end, the
    // two mirrorings (left to right, top to bottom) and whether the screen's own start is used.
    // Mirrored left to right, Path(3) has its first point at x = 1 instead of -1, and the targets
    // run the other way.
    const Case cases[] = {
        {"one skipped at each end of ten points: eight targets on points 1 to 8", WorkMoveRocketStageMaster(1, Path(10), 1, 1, false, false, false),
         {-4.5f, -0.5f}, {-3.5f, 0.5f}, middle},
        {"the screen's start and facing, the targets still after the skipped ones", WorkMoveRocketStageMaster(2, Path(10), 1, 1, false, false, true),
         from, to, middle},
        {"mirrored left to right before centring: the start is mirrored too", WorkMoveRocketStageMaster(3, Path(3), 1, 0, true, false, false),
         {1.0f, -0.5f}, {0.0f, 0.5f}, {{0.0f, 0.5f}, {-1.0f, -0.5f}}},
        {"mirrored top to bottom", WorkMoveRocketStageMaster(4, Path(3), 1, 0, false, true, false),
         {-1.0f, 0.5f}, {0.0f, -0.5f}, {{0.0f, -0.5f}, {1.0f, 0.5f}}},
        {"nothing skipped: a target under the start", WorkMoveRocketStageMaster(5, Path(2), 0, 0, false, false, false),
         {-0.5f, -0.5f}, {0.5f, 0.5f}, {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        const MoveRocket::StageLayout layout = MoveRocket::LayOut(c.stage, from, to);
        // Exact comparison works because the values are halves and small whole numbers, which a
        // float holds without rounding.
        EXPECT_EQ(layout.start, c.start) << c.what;
        EXPECT_EQ(layout.next, c.next) << c.what;
        EXPECT_EQ(layout.targets, c.targets) << c.what;
    }
}

// CheckStages has to throw on rows that leave nothing to reach or no direction to face, and the
// message has to name the stage or task at fault.
TEST(MoveRocketRows, AStageOrTaskThatCouldNeverEndIsRefusedNamingIt) {
    struct Case {
        const char* what;
        std::vector<WorkMoveRocketStageMaster> stages;
        std::vector<WorkTaskPatternMaster> tasks;
        const char* fault;  // "" for rows that play
    };
    // Four points with the first one skipped leave three targets. The faulty rows stand beside
    // this stage where a good one is needed.
    const WorkMoveRocketStageMaster good(1, Path(4), 1, 0, false, false, false);
    // A stage is refused when its skips use up its points: stage 7 has 3 points and skips 2 + 1 =
    // 3. It is refused although no task names it, so the whole table is checked. One point is
    // enough when the screen gives the start and facing, as in the second case; stage 10 is the
    // same without that, and has no second point to face.
    const Case cases[] = {
        {"good rows", {good}, {WorkTaskPatternMaster(1, {1})}, ""},
        {"a one-point stage that starts on the screen's marker", {good, WorkMoveRocketStageMaster(2, Path(1), 0, 0, false, false, true)},
         {WorkTaskPatternMaster(1, {1, 2})}, ""},
        {"a stage whose points are all skipped: no target", {good, WorkMoveRocketStageMaster(7, Path(3), 2, 1, false, false, false)},
         {WorkTaskPatternMaster(1, {1})}, "Master/stages: stage 7 has 3 points, no more than the 3 it skips"},
        {"a stage of the start alone", {WorkMoveRocketStageMaster(8, Path(1), 1, 0, false, false, false)}, {},
         "Master/stages: stage 8 has 1 points, no more than the 1 it skips"},
        {"a stage with an x and no y", {WorkMoveRocketStageMaster(9, {0.0f, 0.0f, 1.0f}, 0, 0, false, false, false)}, {},
         "Master/stages: stage 9 has 3 coordinates"},
        {"a stage of one point with no start of the screen's", {WorkMoveRocketStageMaster(10, Path(1), 0, 0, false, false, false)}, {},
         "Master/stages: stage 10 has one point"},
        {"a negative skip", {WorkMoveRocketStageMaster(11, Path(4), -1, 0, false, false, false)}, {}, "Master/stages: stage 11 skips a negative"},
        {"a task naming a stage the table lacks", {good}, {WorkTaskPatternMaster(1, {1}), WorkTaskPatternMaster(6, {1, 4})},
         "Master/tasks: task 6 names stage 4, which Master/stages lacks"},
        {"a task naming no stage", {good}, {WorkTaskPatternMaster(3, {})}, "Master/tasks: task 3 names no stage"},
    };
    for (const Case& c : cases) {
        // An empty fault marks rows that have to pass, so these are checked for not throwing and
        // the rest of the loop is left out.
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(MoveRocket::CheckStages("Master/tasks", c.tasks, "Master/stages", c.stages)) << c.what;
            continue;
        }
        try {
            MoveRocket::CheckStages("Master/tasks", c.tasks, "Master/stages", c.stages);
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            // The fault is looked for inside the message, so text around it may change without
            // breaking the case.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Runs the check on the shipped tables of all three works. The paths passed along are what a
// refusal names, so a failure here points to the table to mend.
TEST(MoveRocketRows, EveryShippedStageAndTaskPlays) {
    for (const char* id : {"move_rocket_1", "move_rocket_2", "move_rocket_3"}) {
        const TestSupport::ShippedWorkRow row(id);
        WorkRowTables tables(row.Row());
        EXPECT_NO_THROW(MoveRocket::CheckStages(row.Row().TablePath("tasks"), tables.Get<WorkTaskPatternMaster>("tasks").All(),
                                                row.Row().TablePath("stages"), tables.Get<WorkMoveRocketStageMaster>("stages").All()))
            << id;
    }
}

// Builds the setup data for a task given by mission and place within it. The task id runs through
// the missions by fives: mission 2, task 3 is 1 * 5 + 3 = 8, and mission 10, task 5 is 50. The
// last argument is true for the very first task alone.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// The lookup is dereferenced at once, so the colour type has to be in the shipped colour table.
Platform::Color ColorOf(CommonSpriteColorType type) { return CommonSpriteColorMasterTable::FindByColorType(type)->Color(); }

// Plays three shipped tasks from setup to the right answer, looking at the answers after each
// frame, so that one given too early is caught in the frame it comes.
TEST(MoveRocketScreen, EveryStarReachedEndsTheTaskAsRightAndOnlyTheLastOne) {
    const TestSupport::ShippedWorkRow row("move_rocket_1");
    // The task index k = (mission - 1) * 5 + task - 1 picks the colour k mod 9: mission 2, task 3 (k = 7) is purple, mission 10, task 5 (k = 49) orange.
    for (const auto& [mission, task, color] : {std::tuple{1, 1, CommonSpriteColorType::RED}, std::tuple{2, 3, CommonSpriteColorType::PURPLE},
                                              std::tuple{10, 5, CommonSpriteColorType::ORANGE}}) {
        // A new board for each task, so the host's answers start empty and the counts below belong
        // to this task alone.
        AdditionCoreTest::Board board;
        auto* screen = board.Make<MoveRocketCoreController>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, mission, task));
        board.Await(setup);
        // Taken before any star is hit and kept, because a later call would leave out the stars
        // already reached.
        const std::vector<Platform::Node*> stars = MoveRocketFinders::TargetsInFlightOrder(board.root);
        // With three stars or more there are some before the last, which the check for an early
        // answer needs.
        ASSERT_GE(stars.size(), 3u) << "mission " << mission;
        for (Platform::Node* star : stars) {
            const Platform::Color tint = star->GetComponent<WisdomMoveRocket1::Star>()->m_spriteRenderer->color();
            EXPECT_EQ(tint, ColorOf(color)) << "mission " << mission << " task " << task;
        }
        const auto* rocket = board.root->GetComponentInChildren<WisdomMoveRocket1::Rocket>();
        // The rocket's picture goes by the same index as the star colour: mission 2, task 3 gives
        // 7 % 9 = 7, and mission 10, task 5 gives 49 % 9 = 4.
        EXPECT_EQ(rocket->m_spriteRenderer->sprite(), rocket->m_sprites.at(static_cast<size_t>((mission - 1) * 5 + task - 1) % 9).Shared());

        // A tap on the rocket flies it nowhere: nothing reached, nothing wrong.
        Platform::UITestInput::Tap(rocket->GetNode());
        // Half a second of frames gives a wrongly started flight or answer time to show before the
        // host is checked.
        board.engine.Step(30);
        EXPECT_TRUE(board.host.answers.empty());
        EXPECT_EQ(board.host.Misses(), 0);

        ASSERT_TRUE(MoveRocketFinders::ReachEveryTarget(board.root, [&] {
            board.engine.Step();
            // Every star but the last leaves the task open.
            if (board.host.Rights() > 0) {
                // Counts the stars not yet hit; each true adds one. Once a right answer is in, the
                // sum must be zero.
                int waiting = 0;
                for (Platform::Node* star : stars) waiting += !star->GetComponent<WisdomMoveRocket1::Star>()->IsHit();
                EXPECT_EQ(waiting, 0) << "answered with stars waiting";
            }
        })) << "mission " << mission << ": a star was not reached";
        // The answer may come some frames after the last star is reached, so up to 600 more are
        // run. Waiting for exactly one also fails if the task is answered twice before the check.
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600)) << "mission " << mission;
        EXPECT_EQ(board.host.Misses(), 0);
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        // The event is asserted to exist first, since the next line reads through it.
        ASSERT_NE(screen->m_singleTouchEvent.Get(), nullptr);
        EXPECT_FALSE(screen->m_singleTouchEvent->Enabled()) << "the screen's touches still followed once every star is reached";
    }
}

// A star goes by the name of the node that touches it. The test uses one plain body without a
// Rocket component and changes nothing but its name between the two tries.
TEST(MoveRocketScreen, OnlyTheRocketReachesAStar) {
    const TestSupport::ShippedWorkRow row("move_rocket_1");
    AdditionCoreTest::Board board;
    auto* screen = board.Make<MoveRocketCoreController>(WorkPatternTemplate::PathOf(row.Row()));
    auto setup = screen->SetupAsync(Data(board, row, 1, 2));
    board.Await(setup);
    Platform::Node* star = MoveRocketFinders::TargetsInFlightOrder(board.root).front();
    // A body of another name laid on the star.
    Platform::Node* other = Platform::Node::Create("Elephant", board.root);
    // The body needs both a collider and a rigid body to take part in the physics contacts through
    // which a star is reached.
    other->AddComponent("BoxCollider2D");
    other->AddComponent("Rigidbody2D");
    other->SetPosition(star->Position());
    // Ten frames on top of the star under the wrong name must leave it waiting.
    board.engine.Step(10);
    EXPECT_FALSE(star->GetComponent<WisdomMoveRocket1::Star>()->IsHit());
    // Renaming alone would leave the body in the contact it already has. It is moved 5 units off
    // each way and two frames are run, so that laying it back starts a new contact, now under the
    // rocket's name.
    other->SetName(WisdomMoveRocket1::Rocket::NAME);
    other->SetPosition(star->Position() + glm::vec3(5.0f, 5.0f, 0.0f));
    board.engine.Step(2);
    other->SetPosition(star->Position());
    board.engine.Step(10);
    EXPECT_TRUE(star->GetComponent<WisdomMoveRocket1::Star>()->IsHit());
}

// The fruits have a stage of their own before play: after setup they are there but unseen and
// untouchable, and the play-in makes them ready. The test checks both states before it leads the
// elephant over them.
TEST(MoveRocketElephantScreen, TheFruitsPopInUntouchableAndTheLastOneReachedEndsTheTask) {
    const TestSupport::ShippedWorkRow row("move_rocket_2");
    // The fruit list below is a reference into these tables, so they are kept for the whole test.
    WorkRowTables own(row.Row());
    const auto& fruits = own.Get<WorkMoveRocketFruitMaster>("fruits").All();
    // Mission 2, task 3 (k = 7) shows fruit 0 again with elephant colour 1.
    for (const auto& [mission, task] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{10, 2}}) {
        // The index of the task over all missions, from 0: the three cases give 0, 7 and 46. Both
        // the fruit and the elephant are derived from it below.
        const int k = (mission - 1) * 5 + task - 1;
        AdditionCoreTest::Board board;
        auto* screen = board.Make<MoveRocketCoreController>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, mission, task));
        // Setup is driven with a limit on the frames, so one that does not finish fails here and
        // does not hang the test. GetResult then passes on an exception from the setup, which
        // completion alone would hide.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        // Before the play-in: every fruit unseen, none can be touched.
        std::vector<Fruit*> shown = board.root->GetComponentsInChildren<Fruit>(false);
        ASSERT_FALSE(shown.empty());
        for (Fruit* fruit : shown) {
            // Hidden by a scale of zero, not by an inactive node, which is why the search above
            // still finds them. The collider is off as well, so the elephant cannot reach a fruit
            // before it is seen.
            EXPECT_EQ(fruit->GetNode()->LocalScale().x, 0.0f) << "mission " << mission;
            EXPECT_FALSE(fruit->GetNode()->GetComponent<Platform::Collider2D>()->Enabled());
        }
        // The index wraps round the fruit list, so the tasks go through the fruits in turn and
        // begin again.
        const WorkMoveRocketFruitMaster& fruit = fruits[static_cast<size_t>(k % static_cast<int>(fruits.size()))];
        // The expected title is built from the row's own text, with the fruit's name and voice put
        // in its place, so text and voices are checked together.
        const WorkTitle expected = row.Title({{"fruit", fruit.Name(), fruit.TitleVoice()}});
        EXPECT_EQ(board.host.title.text, expected.text) << "mission " << mission;
        EXPECT_EQ(board.host.title.voiceFileNames, expected.voices);
        const auto* elephant = board.root->GetComponentInChildren<Elephant>();
        // Three elephants take turns, at every second place in the sprite list: k = 0 gives index
        // 0, and both k = 7 and k = 46 give 2 * 1 = 2.
        EXPECT_EQ(elephant->GetNode()->GetComponent<Platform::SpriteRenderer>()->sprite(), screen->m_elephantSprites.at(static_cast<size_t>(2 * (k % 3))).Shared());

        // The test calls this itself after setup; the fruits grow and their colliders come on
        // while it runs, so it has to finish before any fruit can be reached.
        auto playIn = screen->OnAfterPlayInAsync();
        ASSERT_TRUE(board.engine.RunUntil([&] { return playIn.IsCompleted(); }, 600));
        for (Fruit* f : shown) {
            EXPECT_NEAR(f->GetNode()->LocalScale().x, 1.0f, 1e-4f);
            EXPECT_TRUE(f->GetNode()->GetComponent<Platform::Collider2D>()->Enabled());
        }
        ASSERT_NE(screen->m_singleTouchEvent.Get(), nullptr);
        // Touches are followed by now, which gives the last check its meaning: the same event must
        // be off again at the end.
        EXPECT_TRUE(screen->m_singleTouchEvent->Enabled());
        ASSERT_TRUE(MoveRocketFinders::ReachEveryTarget(board.root, [&] {
            board.engine.Step();
            if (board.host.Rights() > 0) {
                // Goes through the fruits gathered before play, so none drops out of the check by
                // being reached or hidden.
                for (Fruit* f : shown) EXPECT_TRUE(f->IsHit()) << "answered with fruits waiting";
            }
        })) << "mission " << mission << ": a fruit was not reached";
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 600)) << "mission " << mission;
        EXPECT_EQ(board.host.Misses(), 0);
        EXPECT_FALSE(screen->m_singleTouchEvent->Enabled()) << "the screen's touches still followed once every fruit is reached";
    }
}

}  // namespace
}  // namespace MyProject
