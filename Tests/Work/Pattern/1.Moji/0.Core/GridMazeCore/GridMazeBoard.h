#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/MazeFixture.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace GridMazeTest {

// A cell that counts the cursor's touches, as the works' cells react.
class CountingCell final : public MyProject::GridMazeCore::GridMazeCore1::MazeCellBase {
public:
    int hits = 0;

protected:
    void DoOnHit(Platform::Collider2D*) override { ++hits; }
};

inline std::filesystem::path Repo() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
}

// The shipped core template under a camera at the origin (100 pixels per unit on a 1920 x 1080
// screen), a work host around it, and cells of the work made from an inactive cell template.
struct GridMazeBoard {
    explicit GridMazeBoard(std::string cellTemplate) {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        core = MakeCore();
        root = core->GetNode();
        cellSource = Platform::Instantiate(*Platform::Template::Parse(cellTemplate, "Cell"), core->Parent());
        cellSource->SetActive(false);
    }

    template <class Cell>
    std::vector<Cell*> Build(const MyProject::WorkGridMaze1PatternMaster& row, bool firstTask = false, std::optional<float> scale = 1.0f) {
        std::vector<Cell*> cells = MyProject::GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(cellSource->GetComponent<Cell>(), row, row, *core);
        auto setup = core->SetupAsync(Setup(firstTask), row, std::vector<MyProject::GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()), scale);
        setup.GetResult();
        engine.Step();
        return cells;
    }

    // Another copy of the shipped core template in this engine.
    MyProject::GridMazeCore::GridMazeCore1::GridMazeCore1Controller* MakeCore() {
        Platform::Node* node = Platform::Instantiate(*library->GetTemplate("Common/GridMaze/GridMazeCore1"));
        return node->GetComponent<MyProject::GridMazeCore::GridMazeCore1::GridMazeCore1Controller>();
    }

    MyProject::WorkMixPatternSetupData Setup(bool firstTask) {
        return MyProject::WorkMixPatternSetupData(&host, MyProject::WorkId("grid_maze"), MyProject::MissionNumber(1), 0, firstTask ? 1 : 2, false, firstTask);
    }

    void Push(Platform::InputEvent::Type type, glm::vec3 world) {
        finger.at = world;
        finger.Push(type);
    }
    // Presses on `from` and slides through the points in small steps, holding the finger down.
    void Slide(glm::vec3 from, const std::vector<glm::vec3>& through) {
        finger.Down(from);
        finger.SlideThrough(through);
        engine.Step(20);
    }
    void Lift() { finger.Up(); }

    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};  // the colour table
    Platform::Camera* camera = [] {
        Platform::Node* eye = Platform::Node::Create("Main Camera");
        eye->SetLocalPosition({0, 0, -10});
        return eye->AddComponent<Platform::Camera>();
    }();
    MazeTest::MazeTestHost host{camera};
    std::shared_ptr<Platform::TemplateLibrary> library = Platform::TemplateLibrary::FromFolder((Repo() / "Resources" / "Work").string());
    Platform::Node* root = nullptr;
    MyProject::GridMazeCore::GridMazeCore1::GridMazeCore1Controller* core = nullptr;
    Platform::Node* cellSource = nullptr;
    MazeTest::Finger finger{engine, camera};
};

// Cells of the test: a 2.5-unit trigger square.
constexpr const char* kCountingCell = R"({"name": "Cell", "components": [{"type": "BoxCollider2D", "m_isTrigger": true, "m_size": [2.5, 2.5]},
    {"type": "GridMazeTestCountingCell"}]})";

}  // namespace GridMazeTest
