// The slide screen on its shipped template and row: the physics stands still from the set-up until the
// board is built after the play-in, and comes back as it was (also when the task goes first); blocks
// start on the start cells in the task's colours; a block counts as placed within 0.125 of a marker
// of its label, blocks of one label are interchangeable, a held block keeps the board unsolved, stays
// on the tracks, pushes the block in its lane but not through a wall, and is let go only while taps
// are free; the board answers once, and the retry builds the same board again.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SlidePuzzle/SlidePuzzleFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Master/Generated/Scripts/Runtime/WorkSlidePuzzle1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SlidePuzzle/Scripts/SlidePuzzle1/SlidePuzzle1Controller.h"

namespace MyProject::SlidePuzzle::SlidePuzzle1 {
namespace {

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("slide_puzzle_1");
    return row;
}

// Task taskId set up (the board not built yet).
SlidePuzzle1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    auto* screen = b.Make<SlidePuzzle1Controller>(Shipped().Row().Kind().templatePath);
    if (!screen) return nullptr;
    auto setup = screen->SetupAsync(Shipped().Attach(
        WorkMixPatternSetupData(&b.host, WorkId("slide_puzzle_1"), MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    return screen;
}

// Task taskId with its board built and ready.
SlidePuzzle1Controller* Built(AdditionCoreTest::Board& b, int taskId) {
    SlidePuzzle1Controller* screen = SetUpTask(b, taskId);
    if (!screen) return nullptr;
    auto build = screen->OnAfterPlayInAsync();
    if (!b.engine.RunUntil([&] { return build.IsCompleted(); }, 600)) return nullptr;
    build.GetResult();
    return screen;
}

// A block put down by hand at an offset from the marker of the given cell.
void PutAt(SlidePuzzle1Core* core, Block* block, int cell, glm::vec2 offset) {
    const glm::vec3 place = core->BlockPointAt(cell)->GetNode()->LocalPosition();
    block->GetNode()->SetLocalPosition({place.x + offset.x, place.y + offset.y, place.z});
    if (auto* body = block->GetNode()->GetComponent<Platform::Rigidbody2D>()) body->SetVelocity({0, 0});
}

// Every block put on a marker of its own label, the k-th of a label on the k-th marker of it (or the
// last such marker first when `swapped`), moved off it by offset.
void PutOnGoal(SlidePuzzle1Core* core, glm::vec2 offset, bool swapped = false) {
    std::vector<int> taken;
    for (Block* block : core->ActiveBlocks()) {
        std::vector<int> cells;
        for (int c = 0; c < 6; ++c)
            if (core->BlockPointAt(c)->GetNode()->ActiveSelf() && core->BlockPointAt(c)->Cell() == block->Cell() &&
                std::find(taken.begin(), taken.end(), c) == taken.end())
                cells.push_back(c);
        ASSERT_FALSE(cells.empty());
        const int cell = swapped ? cells.back() : cells.front();
        taken.push_back(cell);
        PutAt(core, block, cell, offset);
    }
}

TEST(SlidePuzzle1Content, EveryShippedTaskSetsUpThroughTheLoadCheckAndItsTitleVoiceSpeaks) {
    AdditionCoreTest::Board b;
    const auto tasks = WorkSlidePuzzle1Master::LoadTableObject(Shipped().Row().TablePath("tasks"));
    const auto patterns = WorkSlidePuzzle1PatternMaster::LoadTableObject(Shipped().Row().TablePath("patterns"));
    ASSERT_TRUE(tasks && patterns);
    auto* screen = b.Make<SlidePuzzle1Controller>(Shipped().Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    // Every task of the ten missions of five, one after another on one screen as the host plays them.
    for (int taskId = 1; taskId <= 50; ++taskId) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        auto setup = screen->SetupAsync(Shipped().Attach(WorkMixPatternSetupData(&b.host, WorkId("slide_puzzle_1"), MissionNumber((taskId - 1) / 5 + 1),
                                                                                 taskId, (taskId - 1) % 5 + 1, false, false)));
        ASSERT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 600));
        ASSERT_NO_THROW(setup.GetResult());
        screen->Teardown();
    }
    // The last missions name no colours: without the screen's list they could not be played.
    const std::vector<CommonSpriteColorType> none;
    EXPECT_THROW(SlidePuzzleUtils::Check("tasks", tasks->All(), "patterns", patterns->All(), none), MasterDataException);

    std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "Voice" / "voice_table.json");
    const nlohmann::json voices = nlohmann::json::parse(in)["voices"];
    ASSERT_FALSE(Shipped().Row().Title().voices.empty());
    for (std::string voice : Shipped().Row().Title().voices) {
        voice = voice.substr(0, voice.rfind('.'));
        ASSERT_TRUE(voices.contains(voice)) << voice << " is not in the voice table";
        EXPECT_FALSE(voices[voice].get<std::string>().empty()) << voice << " says nothing";
    }
}

TEST(SlidePuzzle1Screen, ThePhysicsStandsStillUntilTheBoardIsBuiltAndComesBackAsItWas) {
    AdditionCoreTest::Board b;
    const float step = Platform::Time::fixedDeltaTime();
    SlidePuzzle1Controller* screen = SetUpTask(b, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::Script);
    EXPECT_FLOAT_EQ(Platform::Time::fixedDeltaTime(), SlidePuzzle1Controller::kFrozenFixedTimeStep);
    EXPECT_EQ(screen->Core(), nullptr) << "the board is built after the play-in";
    EXPECT_FALSE(b.root->Find("RetryButton")->ActiveSelf());

    auto build = screen->OnAfterPlayInAsync();
    ASSERT_TRUE(b.engine.RunUntil([&] { return build.IsCompleted(); }, 600));
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::FixedUpdate);
    EXPECT_FLOAT_EQ(Platform::Time::fixedDeltaTime(), step);
    EXPECT_TRUE(b.root->Find("RetryButton")->ActiveSelf());
    EXPECT_FALSE(TapBlocker::IsBlock());

    // Blocks on the start cells, markers on the goal cells, colours by label.
    const auto patterns = WorkSlidePuzzle1PatternMaster::LoadTableObject(Shipped().Row().TablePath("patterns"));
    const SlidePuzzleFinder::ShownBoard shown = SlidePuzzleFinder::Read(b.root);
    const auto it = std::find_if(patterns->All().begin(), patterns->All().end(), [&](const WorkSlidePuzzle1PatternMaster& p) {
        return p.SplitStartCells() == shown.cells && p.SplitCorrectCells() == shown.goal;
    });
    EXPECT_NE(it, patterns->All().end()) << "the board shows no pattern of the table";
    EXPECT_EQ(it->Grade(), 1);
    screen->Teardown();
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::FixedUpdate) << "nothing is held after the build";
}

TEST(SlidePuzzle1Screen, LeavingBeforeTheBoardIsBuiltGivesThePhysicsBackOnce) {
    AdditionCoreTest::Board b;
    const float step = Platform::Time::fixedDeltaTime();
    SlidePuzzle1Controller* screen = SetUpTask(b, 6);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsPhysicsFrozen());
    screen->Teardown();
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::FixedUpdate);
    EXPECT_FLOAT_EQ(Platform::Time::fixedDeltaTime(), step);
    // Set since by someone else: a second teardown leaves it.
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::Update);
    screen->Teardown();
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::Update);
}

TEST(SlidePuzzle1Screen, ScopesGiveTheirSavedSettingBackOnTheFirstDisposeOnly) {
    Platform::Engine engine;
    const float step = Platform::Time::fixedDeltaTime();
    SetPhysicsSimulationModeScope mode(Platform::SimulationMode2D::Script);
    SetFixedTimeStepScope fixed(0.01f);
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::Script);
    auto& world = engine.GetSystem<Platform::PhysicsWorld>();
    const int before = world.StepCount();
    engine.Step(10);
    EXPECT_EQ(world.StepCount(), before) << "the script-driven world does not step on its own";
    mode.Dispose();
    fixed.Dispose();
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::FixedUpdate);
    EXPECT_FLOAT_EQ(Platform::Time::fixedDeltaTime(), step);
    Platform::Time::SetFixedDeltaTime(0.02f);
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::Update);
    mode.Dispose();
    fixed.Dispose();
    EXPECT_FLOAT_EQ(Platform::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Platform::Physics2D::simulationMode(), Platform::SimulationMode2D::Update);
}

TEST(SlidePuzzle1Screen, ABlockCountsAsPlacedCloserThanAnEighthToAMarkerOfItsLabel) {
    struct Case {
        float offset;
        bool solved;
    };
    for (const Case c : {Case{0.12f, true}, Case{0.125f, false}, Case{0.2f, false}}) {
        SCOPED_TRACE("offset " + std::to_string(c.offset));
        AdditionCoreTest::Board b;
        SlidePuzzle1Controller* screen = Built(b, 1);
        ASSERT_NE(screen, nullptr);
        // Physics off, so nothing moves the blocks from where they were put.
        Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::Script);
        PutOnGoal(screen->Core(), {c.offset, 0.0f});
        b.Seconds(3.0f);
        EXPECT_EQ(b.host.Rights(), c.solved ? 1 : 0);
        EXPECT_EQ(b.host.Misses(), 0);
    }
}

TEST(SlidePuzzle1Screen, BlocksOfOneLabelMayEndOnEitherMarkerOfIt) {
    AdditionCoreTest::Board b;
    SlidePuzzle1Controller* screen = Built(b, 11);  // grade 2: two blocks share a label
    ASSERT_NE(screen, nullptr);
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::Script);
    PutOnGoal(screen->Core(), {0.0f, 0.0f}, true);
    b.Seconds(3.0f);
    EXPECT_EQ(b.host.Rights(), 1);
}

TEST(SlidePuzzle1Screen, AHeldBlockKeepsTheBoardUnsolvedStaysOnTheTracksAndIsLetGoOnlyWhileTapsAreFree) {
    AdditionCoreTest::Board b;
    SlidePuzzle1Controller* screen = Built(b, 1);
    ASSERT_NE(screen, nullptr);
    SlidePuzzle1Core* core = screen->Core();
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::Script);
    // Every block on its goal, and one held before the board can see it: a block with a free cell beside it.
    PutOnGoal(core, {0.0f, 0.0f});
    const SlidePuzzleFinder::ShownBoard shown = SlidePuzzleFinder::Read(b.root);
    int cell = -1, free = -1;
    for (int c = 0; c < 6 && free < 0; ++c)
        for (const int n : SlidePuzzleUtils::Neighbours(c))
            if (shown.cells[static_cast<size_t>(c)] && !shown.cells[static_cast<size_t>(n)] && free < 0) cell = c, free = n;
    ASSERT_GE(free, 0);
    Block* held = nullptr;
    for (Block* block : core->ActiveBlocks())
        if (glm::distance(glm::vec2(block->GetNode()->LocalPosition()), glm::vec2(core->BlockPointAt(cell)->GetNode()->LocalPosition())) < 0.01f) held = block;
    ASSERT_NE(held, nullptr);
    const glm::vec2 press = Platform::UITestInput::ScreenPosition(held->GetNode());
    Platform::UITestInput::Press(press);
    b.engine.Step(2);
    ASSERT_TRUE(held->IsDrag());
    b.Seconds(1.0f);
    EXPECT_EQ(b.host.Rights(), 0) << "solved while a finger holds a block";

    // Dragged far off the board past the free cell: frame by frame it stands on a sampled track point
    // only, and gets at least as far as the free cell.
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::FixedUpdate);
    const auto* tracks = core->GetNode()->Find("Cells/Tracks")->GetComponent<SplineContainerManager>();
    const glm::vec2 beside = Platform::UITestInput::ScreenPosition(core->BlockPointAt(free)->GetNode());
    const glm::vec2 far = press + (beside - press) * 20.0f;
    Platform::UITestInput::MoveTo(far);
    for (int k = 0; k < 120; ++k) {
        b.engine.Step();
        const glm::vec2 at(held->GetNode()->LocalPosition());
        ASSERT_LT(glm::distance(at, tracks->FindNearest(at)), 1e-3f) << "off the tracks at " << at.x << ", " << at.y << " in frame " << k;
    }
    const glm::vec2 start(core->BlockPointAt(cell)->GetNode()->LocalPosition());
    EXPECT_GT(glm::distance(glm::vec2(held->GetNode()->LocalPosition()), start),
              glm::distance(glm::vec2(core->BlockPointAt(free)->GetNode()->LocalPosition()), start) - SlidePuzzle1Core::kPlacedDistance);
    EXPECT_EQ(b.host.Rights(), 0);

    // Let go while taps are blocked: it stays held until it is touched and let go again.
    {
        auto block = TapBlocker::Block("test");
        Platform::UITestInput::Release(far);
        b.engine.Step(2);
        EXPECT_TRUE(held->IsDrag());
    }
    b.engine.Step(2);
    EXPECT_TRUE(held->IsDrag());
    Platform::UITestInput::Tap(held->GetNode());
    b.engine.Step(2);
    EXPECT_FALSE(held->IsDrag());
}

TEST(SlidePuzzle1Screen, AHeldBlockPushesTheBlockInItsLaneAndStopsWhereTheWallHoldsIt) {
    AdditionCoreTest::Board b;
    SlidePuzzle1Controller* screen = Built(b, 1);  // two blocks
    ASSERT_NE(screen, nullptr);
    SlidePuzzle1Core* core = screen->Core();
    ASSERT_EQ(core->ActiveBlocks().size(), 2u);
    // Both in the left column, the top two cells, the bottom one free; the one on top is not the goal's
    // there (grade 1 has two labels), so the board is not solved before the push.
    Block* pusher = core->ActiveBlocks()[0];
    Block* pushed = core->ActiveBlocks()[1];
    if (core->BlockPointAt(0)->GetNode()->ActiveSelf() && core->BlockPointAt(0)->Cell() == pusher->Cell()) std::swap(pusher, pushed);
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::Script);
    PutAt(core, pusher, 0, {0, 0});
    PutAt(core, pushed, 2, {0, 0});
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::FixedUpdate);
    b.engine.Step();
    const auto place = [core](int cell) { return glm::vec2(core->BlockPointAt(cell)->GetNode()->LocalPosition()); };
    const auto at = [](Block* block) { return glm::vec2(block->GetNode()->LocalPosition()); };

    // Down one cell: the block below goes down one too.
    const glm::vec2 press = Platform::UITestInput::ScreenPosition(pusher->GetNode());
    const glm::vec2 down = Platform::UITestInput::ScreenPosition(core->BlockPointAt(2)->GetNode());
    Platform::UITestInput::Press(press);
    for (int k = 1; k <= 12; ++k) Platform::UITestInput::MoveTo(press + (down - press) * (static_cast<float>(k) / 12), 0, k);
    b.Seconds(2.0f);
    EXPECT_LT(glm::distance(at(pusher), place(2)), SlidePuzzle1Core::kPlacedDistance) << at(pusher).x << ", " << at(pusher).y;
    EXPECT_LT(glm::distance(at(pushed), place(4)), 0.3f) << at(pushed).x << ", " << at(pushed).y;
    EXPECT_NEAR(at(pushed).x, place(4).x, 0.1f) << "pushed out of its lane";

    // On down past the bottom: the wall holds the block below, and the held one cannot pass through it.
    Platform::UITestInput::MoveTo(down + (down - press) * 3.0f);
    b.Seconds(2.0f);
    EXPECT_GT(at(pushed).y, place(4).y - 0.15f) << "pushed through the wall";
    // The two touch where their block colliders' radii meet, less the overlap a held block may press in.
    const float touch = pusher->Collider2DForBlock()->bounds().extents.x + pushed->Collider2DForBlock()->bounds().extents.x;
    EXPECT_GT(at(pusher).y - at(pushed).y, touch - Block::kMaxOverlap - 0.05f) << "the held block went into the one it pushed: " << at(pusher).y
                                                                              << " over " << at(pushed).y;
    Platform::UITestInput::Release(down + (down - press) * 3.0f);
    b.engine.Step(2);
}

TEST(SlidePuzzle1Screen, SlidingToTheGoalAnswersOnceAndTheRetryBuildsTheSameBoard) {
    AdditionCoreTest::Board b;
    SlidePuzzle1Controller* screen = Built(b, 21);  // grade 3
    ASSERT_NE(screen, nullptr);
    const SlidePuzzleFinder::ShownBoard first = SlidePuzzleFinder::Read(b.root);
    ASSERT_FALSE(first.cells.empty());
    const auto step = [&b] { b.engine.Step(); };

    // A slide or two, then the retry: the blocks are back on their start cells, in their colours.
    const std::vector<SlidePuzzleUtils::Move> moves = SlidePuzzleUtils::Solve(first.cells, first.goal);
    ASSERT_GE(moves.size(), 2u);
    ASSERT_TRUE(SlidePuzzleFinder::Slide(b.root, moves[0].first, moves[0].second, step));
    EXPECT_NE(SlidePuzzleFinder::Read(b.root).cells, first.cells);
    std::vector<Platform::Color> colours;
    for (Block* block : screen->Core()->ActiveBlocks())
        colours.push_back(block->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->color());
    b.Tap(b.root->Find("RetryButton"));
    ASSERT_TRUE(b.engine.RunUntil([&] { return screen->Core() && screen->Core()->IsSetup() && !TapBlocker::IsBlock(); }, 600));
    EXPECT_EQ(SlidePuzzleFinder::Read(b.root).cells, first.cells);
    std::vector<Platform::Color> again;
    for (Block* block : screen->Core()->ActiveBlocks())
        again.push_back(block->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->color());
    EXPECT_EQ(again, colours);

    for (const auto& [from, to] : SlidePuzzleUtils::Solve(first.cells, first.goal)) ASSERT_TRUE(SlidePuzzleFinder::Slide(b.root, from, to, step));
    ASSERT_TRUE(b.engine.RunUntil([&] { return b.host.Rights() == 1; }, 600));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    // Moved again after the answer: no second one.
    Platform::Physics2D::SetSimulationMode(Platform::SimulationMode2D::Script);
    PutOnGoal(screen->Core(), {0.5f, 0.0f});
    b.engine.Step(2);
    PutOnGoal(screen->Core(), {0.0f, 0.0f});
    b.Seconds(3.0f);
    EXPECT_EQ(b.host.Rights(), 1);
    EXPECT_EQ(b.host.Misses(), 0);
}

}  // namespace
}  // namespace MyProject::SlidePuzzle::SlidePuzzle1
