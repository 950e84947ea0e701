#pragma once
// A work played by the work player in a headless window of a given size and laid out for it, for
// the layout tests: the player plays on a screen of the window's size, with a mouse.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::WorkLayoutTest {

class WorkInWindow {
public:
    explicit WorkInWindow(TestSupport::WindowSize size)
        : m_size(size), m_window(DialogTest::HeadlessWindow(size.width, size.height)) {
        Platform::Log::SetEcho(false);
        if (!m_window) return;
        m_player = std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents());
        m_player->PlayAs({Platform::PointerDevice::Mouse, size.width, size.height});
    }
    ~WorkInWindow() {
        m_player.reset();  // the player's engine goes before the window it draws into
        Platform::Log::SetEcho(true);
    }

    // Mission 1 of the work, its first task up and played in; false with the player's failure.
    ::testing::AssertionResult Open(const std::string& workId) {
        if (!m_player) return ::testing::AssertionFailure() << "no window";
        if (!m_player->Open(WorkId(workId), MissionNumber(1))) return ::testing::AssertionFailure() << m_player->Failure();
        m_player->Step(30);
        return ::testing::AssertionSuccess();
    }
    WorkPlayerSupport::WorkPlayer& Player() { return *m_player; }
    // The host's work area on screen.
    static TestSupport::ScreenBox WorkArea() { return TestSupport::BoxOf(Platform::UITestInput::Find("WorkMixScene/WorkArea/Panel")); }
    // Writes the frame to $MYPROJECT_WORK_SHOTS (else the test's data folder) as <name>_<width>.png.
    void Shot(const std::string& name) {
        m_window->Device().ReadBackBuffer().WritePng(
            (TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + "_" + std::to_string(m_size.width) + ".png")).string());
    }

private:
    TestSupport::WindowSize m_size;
    std::unique_ptr<Platform::Window> m_window;
    std::unique_ptr<WorkPlayerSupport::WorkPlayer> m_player;
};

}  // namespace MyProject::WorkLayoutTest
