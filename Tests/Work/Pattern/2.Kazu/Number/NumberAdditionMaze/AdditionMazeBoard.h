#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/MazeTraceFinder.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/MazeFixture.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace AdditionMazeTest {

inline std::filesystem::path Repo() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
}

// A shipped addition maze core template under a camera at the origin, with a host that records the
// title and the answers, and a finger for the cursor; its set-up data carries a shipped row of the core.
template <class Core>
struct AdditionMazeBoard {
    explicit AdditionMazeBoard(const std::string& templatePath) {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        root = Platform::Instantiate(*library->GetTemplate(templatePath));
        core = root->GetComponent<Core>();
        grid = root->Find("Maze")->GetComponent<MyProject::GridMazeCore::GridMazeCore1::GridMazeCore1Controller>();
        const bool isResult = templatePath.find("ResultMazeCore") != std::string::npos;
        work = std::make_unique<TestSupport::ShippedWorkRow>(isResult ? "number_addition_result_maze_1_1" : "number_addition_maze_1_1");
    }

    MyProject::WorkMixPatternSetupData Setup(int taskId = 1) {
        return work->Attach(MyProject::WorkMixPatternSetupData(&host, MyProject::WorkId("addition_maze"), MyProject::MissionNumber(1), taskId, 2, false, false));
    }
    // The cells in grid order, as the core cloned them under the maze.
    template <class Cell>
    std::vector<Cell*> Cells() const {
        return grid->Parent()->GetComponentsInChildren<Cell>();
    }
    // The host's play-in: the cells pop in and take the cursor from then on.
    void PlayIn() {
        Sorvel::MessageBroker::Send(MyProject::AfterPlayInSignal{});
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(MyProject::AfterPlayInAsyncSignal{});
        engine.Step(60);
    }
    // The cursor slides from the start along the road to the goal and lifts.
    void TraceRoad() {
        std::vector<glm::vec3> through;
        for (MyProject::MazeNode* node : MyProject::WorkPlayerSupport::RoadToGoal(*grid->Maze())) through.push_back(node->Position());
        finger.Down(grid->StartNode()->Position());
        finger.SlideThrough(through);
        engine.Step(20);
        finger.Up();
        engine.Step(10);
    }

    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    Platform::Camera* camera = [] {
        Platform::Node* eye = Platform::Node::Create("Main Camera");
        eye->SetLocalPosition({0, 0, -10});
        return eye->AddComponent<Platform::Camera>();
    }();
    MazeTest::MazeTestHost host{camera};
    std::shared_ptr<Platform::TemplateLibrary> library = Platform::TemplateLibrary::FromFolder((Repo() / "Resources").string());
    Platform::Node* root = nullptr;
    Core* core = nullptr;
    MyProject::GridMazeCore::GridMazeCore1::GridMazeCore1Controller* grid = nullptr;
    MazeTest::Finger finger{engine, camera};
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
};

}  // namespace AdditionMazeTest
