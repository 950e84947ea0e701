// The playing-card and how-many-remain works as the host scene shows them, 1920 x 1080 headless: the
// first task of each, with every card, button and picture on the screen. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(NumberSubtractTrumpRemainShot, EveryPieceOfTheFirstTaskIsOnTheScreen) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_subtract_trump_1", "number_subtract_trump_2", "number_subtract_trump_3", "number_subtract_trump_4", "number_subtract_trump_5", "number_subtract_remain_2", "number_subtract_remain_3",
                               "number_subtract_remain_4", "number_subtract_remain_5"}) {
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(90);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());
        int pieces = 0;
        for (auto* renderer : player.TaskRoot()->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
            if (!renderer->GetNode()->ActiveInHierarchy() || !renderer->sprite()) continue;
            ++pieces;
            const glm::vec3 at = Platform::Camera::main()->WorldToScreenPoint(renderer->GetNode()->Position());
            EXPECT_TRUE(at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080) << renderer->GetNode()->Name() << " at " << at.x << ", " << at.y;
        }
        EXPECT_GT(pieces, 3);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
