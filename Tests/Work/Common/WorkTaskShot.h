#pragma once
// The first task of a work's mission headless in its host, after its play-in, written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at; a frame written there by name;
// and the check that every picture of a task stands in the work area under the header.
#include <cmath>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::WorkTaskShot {

inline void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// The work area under the header, in world units.
inline void ExpectInWorkArea(Platform::Node* task, const std::string& name) {
    for (Platform::SpriteRenderer* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
        const glm::vec3 at = renderer->GetNode()->Position();
        EXPECT_LT(std::abs(at.x), 9.2f) << name << ": " << renderer->GetNode()->Name();
        EXPECT_GT(at.y, -4.2f) << name << ": " << renderer->GetNode()->Name();
        EXPECT_LT(at.y, 4.3f) << name << ": " << renderer->GetNode()->Name();
    }
}

inline void FirstTask(Platform::Window& window, const std::string& workId, int mission, const std::string& file) {
    SCOPED_TRACE(workId);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
    player.Step(90);
    ASSERT_NE(player.TaskRoot(), nullptr);
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / file).string());
}

}  // namespace MyProject::WorkTaskShot
