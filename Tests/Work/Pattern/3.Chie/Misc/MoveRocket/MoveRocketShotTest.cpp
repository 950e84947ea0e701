// The move-the-rocket works in their host, 1920 x 1080 headless, at their first and last missions (the last
// has the most stars, the longest paths), at the start and with every target reached. The frames go to $MYPROJECT_WORK_SHOTS (else the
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

TEST(MoveRocketShot, TheTargetsStandInTheWorkAreaTheStarsApartAndAllAreReached) {
    Platform::Log::SetEcho(false);
    for (const auto& [work, mission] : {std::pair{"move_rocket_1", 1}, std::pair{"move_rocket_1", 10}, std::pair{"move_rocket_2", 1},
                                        std::pair{"move_rocket_2", 10}, std::pair{"move_rocket_3", 1}, std::pair{"move_rocket_3", 10}}) {
        const std::string name = std::string(work) + "_" + std::to_string(mission);
        SCOPED_TRACE(name);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        Shoot(*window, name);
        Platform::Node* task = player.TaskRoot();
        const auto* rocket = task->GetComponentInChildren<WisdomMoveRocket1::Rocket>();
        std::vector<ScreenBox> boxes;
        for (Platform::Node* target : MoveRocketFinders::TargetsInFlightOrder(task)) {
            const ScreenBox box = BoxOf(target->Find("Picture"));
            EXPECT_TRUE(kArea.Holds(box, 10.0f)) << box;
            // The stars lie apart; the fruits of a path stand in a row, touching.
            if (rocket) {
                for (const ScreenBox& other : boxes) EXPECT_FALSE(box.Overlaps(other)) << box << " on " << other;
            }
            boxes.push_back(box);
        }
        // Shot while the last star jumps away, before the task closes.
        bool shot = false;
        ASSERT_TRUE(MoveRocketFinders::ReachEveryTarget(task, [&] {
            player.Step();
            if (!shot && MoveRocketFinders::TargetsInFlightOrder(task).empty()) {
                player.Step(10);
                Shoot(*window, name + "_solved");
                shot = true;
            }
        }));
        EXPECT_TRUE(shot);
    }
}

}  // namespace
}  // namespace MyProject
