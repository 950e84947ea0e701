// The rocket work in its host, 1920 x 1080 headless, at its first and last missions (the last has the most
// stars), at the start and with every star reached. The frames go to $MYPROJECT_WORK_SHOTS (else the
// test's data folder) to be looked at.
#include <memory>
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
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/MoveRocket/MoveRocketFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MoveRocket/Scripts/MoveRocket1/Rocket.h"

namespace MyProject {
namespace {

using TestSupport::BoxOf;
using TestSupport::ScreenBox;

// Below the header (the top 200 pixels) and inside the screen.
const ScreenBox kArea{{0.0f, 0.0f}, {1920.0f, 880.0f}};

void Shoot(Platform::Window& window, const std::string& name) {
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

TEST(MoveRocketShot, TheRocketAndItsStarsStandApartInTheWorkAreaAndAllAreReached) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("move_rocket_1"), MissionNumber(mission))) << player.Failure();
        player.Step(60);
        Shoot(*window, "move_rocket_1_" + std::to_string(mission));
        Platform::Node* task = player.TaskRoot();
        std::vector<Platform::Node*> nodes{task->GetComponentInChildren<WisdomMoveRocket1::Rocket>()->GetNode()->Find("Picture")};
        for (Platform::Node* star : MoveRocketFinders::StarsInFlightOrder(task)) nodes.push_back(star->Find("Picture"));
        std::vector<ScreenBox> boxes;
        for (Platform::Node* node : nodes) {
            const ScreenBox box = BoxOf(node);
            EXPECT_TRUE(kArea.Holds(box, 10.0f)) << node->Parent()->Name() << " " << box;
            for (const ScreenBox& other : boxes) EXPECT_FALSE(box.Overlaps(other)) << box << " on " << other;
            boxes.push_back(box);
        }
        // Shot while the last star jumps away, before the task closes.
        bool shot = false;
        ASSERT_TRUE(MoveRocketFinders::FlyThroughStars(task, [&] {
            player.Step();
            if (!shot && MoveRocketFinders::StarsInFlightOrder(task).empty()) {
                player.Step(10);
                Shoot(*window, "move_rocket_1_" + std::to_string(mission) + "_solved");
                shot = true;
            }
        }));
        EXPECT_TRUE(shot);
    }
}

}  // namespace
}  // namespace MyProject
