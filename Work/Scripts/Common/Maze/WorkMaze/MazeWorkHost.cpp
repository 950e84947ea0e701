/*
 * Puts a maze to work in a scene and ties its goal to the scene's answer. SetupAsync chooses
 * between a maze already under the host and a template to load, and both ways lead to Connect once
 * a controller is found. Control later comes back through OnGoal, which starts GoalAnswerAsync.
 */
#include "Work/Scripts/Common/Maze/WorkMaze/MazeWorkHost.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Work/Scripts/Common/Common/Utils/TemplatePath.h"
#include "Work/Scripts/Common/Maze/MazeController.h"

namespace MyProject::MazeWorkHost {

// Replaces any earlier OnGoal. The action keeps a plain pointer to the scene, so the scene must
// outlive the maze's use of it.
void Connect(MazeController& maze, IWorkMixScene& scene) {
    maze.SetWorkArea(&scene.WorkArea());
    IWorkMixScene* target = &scene;
    maze.OnGoal = [target] { GoalAnswerAsync(*target).Forget(); };
}

MazeController* ConnectFromChildren(Platform::Node* host, IWorkMixScene& scene) {
    MazeController* maze = host->GetComponentInChildren<MazeController>(true);
    if (maze) Connect(*maze, scene);
    return maze;
}

Platform::Task<MazeController*> LoadAndConnectAsync(const Platform::Component* host, std::string templatePath, IWorkMixScene& scene) {
    std::shared_ptr<Platform::TemplateAsset> loaded = co_await TemplatePath(templatePath).LoadTemplateAsync(host);
    if (!loaded) {
        Platform::Log::Error("maze template not found: " + templatePath);
        co_return nullptr;
    }
    Platform::Node* maze = Platform::Instantiate(loaded->Get(), host->transform());
    MazeController* controller = maze->GetComponent<MazeController>();
    if (!controller) {
        Platform::Log::Error("maze template without a maze controller at its root: " + templatePath);
        co_return nullptr;
    }
    // Nothing is awaited between placing the maze and this call, so the coroutine does not pause
    // with an unconnected maze in the scene.
    Connect(*controller, scene);
    co_return controller;
}

Platform::Task<MazeController*> SetupAsync(const Platform::Component* host, IWorkMixScene& scene, std::optional<TaskRow> row, std::string basePath) {
    if (!row) {
        IWorkMixSceneExtensionMethods::SetTitleText(scene, WorkTexts::Shipped("maze.default_title").text, std::vector<std::string>{});
        co_return ConnectFromChildren(host->transform(), scene);
    }
    IWorkMixSceneExtensionMethods::SetTitleText(scene, row->titleText, row->speechFile);
    // The parts are joined as they are: "mazes/" and "ring" give "mazes/ring.template.json", so
    // basePath must bring its own separator.
    co_return co_await LoadAndConnectAsync(host, basePath + row->templateName + TemplateExtension, scene);
}

Platform::Task<> GoalAnswerAsync(IWorkMixScene& scene) {
    // Held in a local so that it lives in the coroutine until the answer returns or throws; a
    // discarded result would not last across the await.
    auto block = TapBlocker::Block("MazeWorkHost.Goal");
    co_await scene.Answer();
}

}  // namespace MyProject::MazeWorkHost
