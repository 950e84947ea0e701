// The spot-the-difference works headless in their host at 1920 x 1080, with few and with many
// pictures: every picture stands on its side's plate, apart from its neighbours; each screen is written
// at its start and once answered to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <string>
#include <utility>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/SpotTheDifferenceFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Each case opens a fresh player on the one window, checks the layout on both sides, writes an
// image, taps the odd picture and writes a second image. Only the layout is asserted. The images
// are compared with nothing, so a fault inside a picture shows only to someone who looks at them.
TEST(SpotTheDifferenceShot, EachWorkWithFewAndManyPicturesStandsOnItsPlates) {
    // One window serves all cases; each image below is read from its device's back buffer, so it
    // must stay open until the last one is written.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    struct Case { const char* work; int mission; };
    for (const Case c : {Case{"spot_the_difference_shape_sprite_1", 1}, Case{"spot_the_difference_shape_sprite_1", 10},
                         Case{"spot_the_difference_color_sprite_1", 9}, Case{"spot_the_difference_pattern_sprite_1", 9},
                         Case{"spot_the_difference_pattern_sprite_2", 10}}) {
        // The mission number keeps the two runs of the shape work apart: they write names ending
        // in _m1 and _m10 instead of one over the other.
        const std::string name = std::string(c.work) + "_m" + std::to_string(c.mission);
        SCOPED_TRACE(name);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(c.work), MissionNumber(c.mission))) << player.Failure();
        player.Step(90);
        Platform::Node* task = player.TaskRoot();
        for (const char* side : {"Left", "Right"}) {
            const Platform::Bounds plate = task->Find(std::string(side) + "/Plate")->GetComponent<Platform::SpriteRenderer>()->bounds();
            const auto buttons = SpotTheDifferenceFinders::SideButtons(task, side);
            // With no buttons the loops below would pass without having checked anything.
            ASSERT_FALSE(buttons.empty()) << side;
            for (size_t i = 0; i < buttons.size(); ++i) {
                const Platform::Bounds picture = buttons[i]->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>()->bounds();
                // A picture of no width would still pass the four plate checks as a point inside
                // the plate, so its size is checked first.
                EXPECT_GT(picture.extents.x, 0.0f) << "a picture is drawn";
                EXPECT_GE(picture.min().x, plate.min().x) << side << " " << i;
                EXPECT_LE(picture.max().x, plate.max().x) << side << " " << i;
                EXPECT_GE(picture.min().y, plate.min().y) << side << " " << i;
                EXPECT_LE(picture.max().y, plate.max().y) << side << " " << i;
                // Counting j below i takes each pair once and no picture with itself: four
                // pictures make six pairs.
                for (size_t j = 0; j < i; ++j) {
                    const Platform::Bounds other = buttons[j]->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>()->bounds();
                    // Staggered rows stand diagonally: the pictures' round reach, not their boxes, must not meet.
                    const float reach = std::max(std::max(picture.extents.x, picture.extents.y), std::max(other.extents.x, other.extents.y));
                    // Two circles of radius reach touch when their centres are 2 x reach apart;
                    // the 0.95 lets them cut into each other by a twentieth. With half sizes 1.0
                    // and 0.8 the reach is 1.0 and the centres must be at least 1.9 apart. The
                    // vec2 leaves depth out of the distance.
                    const bool apart = glm::length(glm::vec2(picture.center - other.center)) >= 2.0f * reach * 0.95f;
                    EXPECT_TRUE(apart) << side << ": pictures " << j << " and " << i << " overlap";
                }
            }
        }
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (name + "_start.png")).string());
        Platform::Node* right = SpotTheDifferenceFinders::Difference(task, true);
        ASSERT_TRUE(right);
        Platform::UITestInput::Tap(right);
        // The tap needs steps to take effect; read back at once, the second image could still show
        // the unanswered screen.
        player.Step(40);
        window->Device().ReadBackBuffer().WritePng((folder / (name + "_solved.png")).string());
    }
    Platform::Log::SetEcho(true);
}

// The illustration works: the pair at its start (the mirror work after its turn), then answered.
TEST(SpotTheDifferenceShot, TheIllustrationWorksAtStartAndAnswered) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // Each work keeps its right answer at a place of its own, so the path to tap travels with the
    // work's key.
    for (const auto& [work, correct] : {std::pair{"spot_the_difference_illustration_1", "Board/Right/Picture/Correct"},
                                        std::pair{"spot_the_difference_illustration_flip_1", "Board/RotateBase2/Mirror/Correct"}}) {
        SCOPED_TRACE(work);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(work), MissionNumber(4))) << player.Failure();
        // One wait serves both works, so it has to cover the turn of the mirror; a shorter one
        // could catch the board half turned.
        player.Step(240);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        // Each work is played at one mission only, so its key alone makes the file name unique.
        window->Device().ReadBackBuffer().WritePng((folder / (std::string(work) + "_start.png")).string());
        Platform::UITestInput::Tap(player.TaskRoot()->Find(correct));
        player.Step(40);
        window->Device().ReadBackBuffer().WritePng((folder / (std::string(work) + "_solved.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
