#pragma once
#include <memory>
#include <string>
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

namespace TestSupport {

// A work opened in its host scene, 1920 x 1080 headless, with its first task played in; frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
class HostScreen : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetEcho(false); }
    void TearDown() override {
        player.reset();
        window.reset();
        Platform::Log::SetEcho(true);
    }

    // The task's root, or nullptr (with a failure) when the work does not open.
    Platform::Node* Open(const std::string& workId, int mission) {
        // One window with a device at a time: the last work's player and window go first.
        player.reset();
        window.reset();
        window = MyProject::DialogTest::HeadlessWindow(1920, 1080);
        player = std::make_unique<MyProject::WorkPlayerSupport::WorkPlayer>(MyProject::TestWork::AllContents());
        if (!player->Open(MyProject::WorkId(workId), MyProject::MissionNumber(mission))) {
            ADD_FAILURE() << player->Failure();
            return nullptr;
        }
        player->Step(90);
        return player->TaskRoot();
    }
    void Shoot(const std::string& name) {
        window->Device().ReadBackBuffer().WritePng((ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
    }

    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<MyProject::WorkPlayerSupport::WorkPlayer> player;
};

}  // namespace TestSupport
