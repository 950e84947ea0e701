/*
 * Sets up maze tasks against a recording host and checks the title, the voices, the answers and
 * the blocking of taps. The tasks come from inline templates: one holds its maze as a child, the
 * other looks up its maze in a table built in memory. Setup has to finish before the goal callback
 * is used. Calling that callback starts an answer that stays open until the test settles the
 * host's gate, which lets the tests look at the state in between.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Maze/WorkMaze/WorkMazeController.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Pattern/4.Outsourcing/Maze/WorkMaze/CWorkMazeController.h"

namespace MyProject {
namespace {

// A host template whose maze already sits in its children, or one that takes its maze from the table.
constexpr const char* kInChildren = R"({"name": "Task", "components": [{"type": "WorkMazeController", "loadFromMaster": false}],
    "children": [{"name": "Maze", "components": [{"type": "MazeController", "enabled": false}]}]})";
// This controller gets its rows through SetMasterTable, which has to be called before SetupAsync.
constexpr const char* kFromTable = R"({"name": "Task", "components": [{"type": "CWorkMazeController"}]})";

// The base is built first, so its camera exists when the host is made from it. The destructor
// destroys the scene in its body, while the host is still alive, because the setup data hands out
// a plain pointer to the host.
struct HostBoard : DragTest::DragBoard {
    HostBoard() : host(camera) {}
    ~HostBoard() { DestroyScene(); }
    WorkMixPatternSetupData Setup(int mission, int task) { return WorkMixPatternSetupData(&host, WorkId("maze"), MissionNumber(mission), 0, task, false, task == 1); }
    MazeTest::MazeTestHost host;
};

TEST(WorkMazeController, AMazeInTheChildrenIsUsedAsItIsWithTheFixedTitleAndNoVoice) {
    HostBoard board;
    Platform::Node* task = Platform::Instantiate(*Platform::Template::Parse(kInChildren, "Task"));
    auto* controller = task->GetComponent<WorkMazeController>();
    MazeController* maze = task->Find("Maze")->GetComponent<MazeController>();
    auto setup = controller->SetupAsync(board.Setup(1, 1));
    // With the maze already in place, setup completes without an engine step. GetResult then
    // rethrows the error if setup failed.
    ASSERT_TRUE(setup.IsCompleted());
    setup.GetResult();

    EXPECT_EQ(board.host.title.text, WorkTexts::Shipped("maze.default_title").text);
    EXPECT_TRUE(board.host.title.voices.empty());
    EXPECT_EQ(controller->CurrentMazeController(), maze);
    EXPECT_FALSE(maze->Enabled()) << "unchanged: the template decides when it starts";
    // Setup installs this callback; the goal tests below call it directly instead of sliding a
    // finger to the goal.
    ASSERT_TRUE(maze->OnGoal);
}

TEST(WorkMazeController, TheGoalBlocksTapsUntilTheAnswerHasCompleted) {
    HostBoard board;
    Platform::Node* task = Platform::Instantiate(*Platform::Template::Parse(kInChildren, "Task"));
    auto* controller = task->GetComponent<WorkMazeController>();
    controller->SetupAsync(board.Setup(1, 1)).GetResult();
    MazeController* maze = controller->CurrentMazeController();

    // The host notes the answer and then waits at its gate, so the steps up to the gate's result
    // see the answer in progress.
    maze->OnGoal();
    board.engine.Step();
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    EXPECT_TRUE(board.host.blockedWhileAnswering);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "still answering";
    board.host.answerGate.TrySetResult();
    board.engine.Step();
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST(WorkMazeController, AFailedAnswerStillReleasesTheTaps) {
    HostBoard board;
    Platform::Node* task = Platform::Instantiate(*Platform::Template::Parse(kInChildren, "Task"));
    auto* controller = task->GetComponent<WorkMazeController>();
    controller->SetupAsync(board.Setup(1, 1)).GetResult();
    controller->CurrentMazeController()->OnGoal();
    board.engine.Step();
    ASSERT_TRUE(TapBlocker::IsBlock());
    // The exception comes out of the host's Answer where it awaits the gate. The block has to be
    // lifted on this path too, or the screen would stop taking taps after a failed answer.
    board.host.answerGate.TrySetException(std::make_exception_ptr(Platform::InvalidOperationException("host gone")));
    board.engine.Step();
    EXPECT_FALSE(TapBlocker::IsBlock());
}

// A development run without bundles finds no template: the task is left without a maze.
struct TableBoard : HostBoard {
    TableBoard() {
        AssetLoader::IsEditor = true;
        logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error) errors.push_back(message);
        });
    }
    // The subscribed callback writes to this board's error list, so it is removed before that list
    // is destroyed.
    ~TableBoard() { Platform::Log::Unsubscribe(logId); }
    CWorkMazeController* Make() {
        auto* controller = Platform::Instantiate(*Platform::Template::Parse(kFromTable, "Task"))->GetComponent<CWorkMazeController>();
        controller->SetMasterTable(table);
        return controller;
    }
    // Two rows share mission 3, task 2, and the first must win. The row of task 1 stands before
    // them, so a lookup by mission alone would show up as "Wrong". The last column becomes the
    // template's file name, as in First.template.json.
    std::shared_ptr<MasterTableObject<CmazeTaskMaster>> table = std::make_shared<MasterTableObject<CmazeTaskMaster>>(std::vector<CmazeTaskMaster>{
        {3, 1, "みち", "", "cmaze/voice_1.ogg", "Wrong"},
        {3, 2, "ほしを　とおって　ゴールへ", "", "cmaze/voice_2.ogg", "First"},
        {3, 2, "にばんめ", "", "cmaze/voice_3.ogg", "Second"}});
    std::vector<std::string> errors;
    uint64_t logId = 0;
};

TEST(CWorkMazeController, TheTaskRowIsTheFirstOfItsMissionAndTask) {
    TableBoard board;
    struct Case { int mission, task; const char* title; const char* voice; const char* path; };
    for (const Case& c : {Case{3, 2, "ほしを　とおって　ゴールへ", "cmaze/voice_2.ogg", "Work/Maze/ConditionMaze/First.template.json"},
                          Case{3, 1, "みち", "cmaze/voice_1.ogg", "Work/Maze/ConditionMaze/Wrong.template.json"}}) {
        board.errors.clear();
        CWorkMazeController* controller = board.Make();
        auto setup = controller->SetupAsync(board.Setup(c.mission, c.task));
        // Loading may take frames here, so the engine is run until the setup ends, within a limit.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 10));
        setup.GetResult();
        EXPECT_EQ(board.host.title.text, c.title);
        EXPECT_EQ(board.host.title.voices, std::vector<std::string>{c.voice});
        // A template that can't be found does not fail the setup: the title and voice are still
        // set, and the error log names the path that was tried.
        EXPECT_EQ(controller->CurrentMazeController(), nullptr) << "no template, no maze";
        EXPECT_TRUE(std::any_of(board.errors.begin(), board.errors.end(), [&](const std::string& e) { return e.find(c.path) != std::string::npos; }))
            << "an error names " << c.path;
    }
}

TEST(CWorkMazeController, AMissingTaskRowFailsTheSetup) {
    TableBoard board;
    auto missing = board.Make()->SetupAsync(board.Setup(4, 1));
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_THROW(missing.GetResult(), Platform::InvalidOperationException);
    // The row is looked up before the title is touched, so a failed setup leaves the host's title
    // as it was.
    EXPECT_EQ(board.host.title.sets, 0);
}

}  // namespace
}  // namespace MyProject
