// The playing-card additions as the host scene shows them, 1920 x 1080 headless: the first task of each,
// every card on the screen and the cards of a row side by side, not over each other. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <cmath>
#include <memory>
#include <string>
#include <vector>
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
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject {
namespace {

TEST(NumberAdditionTrumpShot, EveryCardOfTheFirstTaskIsOnTheScreenAndTheRowsCardsLieApart) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_addition_trump_1", "number_addition_trump_2", "number_addition_trump_3", "number_addition_trump_4",
                               "number_addition_trump_5"}) {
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
        // A row of picture cards (not the pile of work 1) lies side by side, a card's width apart at least.
        if (std::string(workId) == "number_addition_trump_1") continue;
        std::vector<glm::vec3> centres;
        if (Platform::Node* row = player.TaskRoot()->Find("Cards"))
            for (auto* card : row->GetComponentsInChildren<DraggableSpriteCard>(false))
                if (card->GetNode()->ActiveInHierarchy()) centres.push_back(card->GetNode()->Position());
        if (std::string(workId) == "number_addition_trump_2") continue;
        ASSERT_EQ(centres.size(), 3u);
        for (size_t i = 0; i < centres.size(); ++i)
            for (size_t j = i + 1; j < centres.size(); ++j) EXPECT_GT(std::abs(centres[i].x - centres[j].x), 1.8f) << i << " and " << j;
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
