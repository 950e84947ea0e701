#pragma once
// One task of a maze on the grid maze work frame on screen, for the tests that look at what it shows.
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"

namespace MyProject::FrameTestRows {

// A headless window and, per Open, a work player; the log stays quiet while it lives.
class FrameTaskShot {
public:
    FrameTaskShot() : m_window(DialogTest::HeadlessWindow(1920, 1080)) { Platform::Log::SetEcho(false); }
    ~FrameTaskShot() { Platform::Log::SetEcho(true); }
    FrameTaskShot(const FrameTaskShot&) = delete;
    FrameTaskShot& operator=(const FrameTaskShot&) = delete;

    // The first task of the mission stepped until it stands, written to $MYPROJECT_WORK_SHOTS/<shot>;
    // its root, or nullptr (with a failure) when there is no window or the work does not start.
    Platform::Node* Open(const std::string& workId, int mission, const std::string& shot) {
        if (!m_window) {
            ADD_FAILURE() << "no headless window";
            return nullptr;
        }
        m_player.emplace(TestWork::AllContents());
        if (!m_player->Open(WorkId(workId), MissionNumber(mission))) {
            ADD_FAILURE() << m_player->Failure();
            return nullptr;
        }
        m_player->Step(60);
        m_window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
        return m_player->TaskRoot();
    }

private:
    std::unique_ptr<Platform::Window> m_window;
    std::optional<WorkPlayerSupport::WorkPlayer> m_player;
};

// Per grid cell of the task's maze, in cell order: whether it lies on the road (its maze node leads on).
inline std::vector<bool> RoadCells(Platform::Node* task) {
    std::vector<bool> road;
    for (const auto* node : task->GetComponentInChildren<GridMazeCoreBase>()->CellNodes()) road.push_back(!node->Nexts().empty());
    return road;
}

}  // namespace MyProject::FrameTestRows
