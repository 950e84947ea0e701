/*
 * Brings one mission of a thing work to the point where a test can act on it. The constructor
 * quiets the log echo, opens the mission, waits for task 1, steps 60 more for the play-in, then
 * fetches the task root and its Controller. If opening or waiting fails it returns early, so
 * callers check work for null and read the reason from player.Failure().
 */
#pragma once
// A thing work's mission in its host, 1920 x 1080 headless, at its first task after the play-in, with
// the task's controller.
#include <memory>
#include <string>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::ThingFinders {

template <class Controller>
struct OpenThingWork {
    // Declared before player, so the window exists first and is destroyed last.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    Platform::Node* task = nullptr;
    Controller* work = nullptr;

    OpenThingWork(const std::string& workId, int mission) {
        Platform::Log::SetEcho(false);
        if (!player.Open(WorkId(workId), MissionNumber(mission))) return;
        if (!player.WaitUntil([&] { return player.IsTaskReady(1); }, 600, "the first task")) return;
        player.Step(60);
        task = player.TaskRoot();
        work = task->GetComponent<Controller>();
    }
    ~OpenThingWork() { Platform::Log::SetEcho(true); }
    OpenThingWork(const OpenThingWork&) = delete;
    OpenThingWork& operator=(const OpenThingWork&) = delete;
};

}  // namespace MyProject::ThingFinders
