#pragma once
// The first task of a work's mission headless in its host, after its play-in, written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <string>
#include <gtest/gtest.h>
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::WorkTaskShot {

inline void FirstTask(Platform::Window& window, const std::string& workId, int mission, const std::string& file) {
    SCOPED_TRACE(workId);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
    player.Step(90);
    ASSERT_NE(player.TaskRoot(), nullptr);
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
}

}  // namespace MyProject::WorkTaskShot
