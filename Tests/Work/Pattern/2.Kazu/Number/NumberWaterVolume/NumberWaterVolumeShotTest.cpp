// The water works in their host, 1920 x 1080 headless, at their first and last missions (the last has
// the most and the widest vessels). The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder)
// to be looked at.
#include <cmath>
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
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberWaterVolume/Scripts/Common/WaterSpriteRenderer.h"

namespace MyProject {
namespace {

using TestSupport::BoxOf;
using TestSupport::ScreenBox;

TEST(NumberWaterVolumeShot, EveryVesselStandsOnTheScreenApartFromTheOthersWithItsWaterInside) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_water_volume_1", "number_water_volume_2", "number_water_volume_3", "number_water_volume_4", "number_water_volume_5"}) {
        for (int mission : {1, 10}) {
            SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
            // The window comes before the engine, so the engine draws into it.
            std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
            WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
            ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
            player.Step(60);
            const Platform::Image shot = window->Device().ReadBackBuffer();
            shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_" + std::to_string(mission) + ".png")).string());

            // Below the header (the top 200 pixels) and inside the screen.
            const ScreenBox area{{0.0f, 0.0f}, {1920.0f, 880.0f}};
            std::vector<ScreenBox> frames;
            for (auto* vessel : player.TaskRoot()->GetComponentsInChildren<NumberWaterVolume::WaterSpriteRenderer>(false)) {
                Platform::Node* node = vessel->GetNode();
                if (!node->ActiveInHierarchy()) continue;
                const ScreenBox frame = BoxOf(node->Find("Frame"));
                const ScreenBox water = BoxOf(node->Find("Water"));
                EXPECT_TRUE(area.Holds(frame, 20.0f)) << frame;
                EXPECT_TRUE(frame.Grown(1.0f).Holds(water)) << "water " << water << " in frame " << frame;
                for (const ScreenBox& other : frames) EXPECT_FALSE(frame.Grown(-1.0f).Overlaps(other)) << frame << " on " << other;
                frames.push_back(frame);
                // Two sides of two vessels each, inside the panel of their side.
                if (Platform::Node* side = node->Parent() ? node->Parent()->Parent() : nullptr; side && side->Find("Panel")) {
                    EXPECT_TRUE(BoxOf(side->Find("Panel")).Holds(frame)) << side->Name();
                }
            }
            EXPECT_GE(frames.size(), 2u);
            // The level mark of the pick-one rows lies on the right water's surface (one width: the vessel
            // with the most or least; one water height: every vessel).
            if (Platform::Node* mark = player.TaskRoot()->Find("Vessels/Level")) {
                const float markY = 0.5f * (BoxOf(mark).min.y + BoxOf(mark).max.y);
                int onMark = 0, vessels = 0;
                for (auto* vessel : player.TaskRoot()->GetComponentsInChildren<NumberWaterVolume::WaterSpriteRenderer>(false)) {
                    if (!vessel->GetNode()->ActiveInHierarchy()) continue;
                    ++vessels;
                    onMark += std::abs(BoxOf(vessel->GetNode()->Find("Water")).max.y - markY) < 3.0f;
                }
                if (std::string(workId) == "number_water_volume_2") EXPECT_EQ(onMark, vessels);
                else EXPECT_GE(onMark, 1);
            }
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
