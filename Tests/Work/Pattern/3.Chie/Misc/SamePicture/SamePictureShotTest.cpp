// The same-picture and same-as-sample works headless in their host at 1920 x 1080: each screen after its play-in and again
// once answered right; the frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <memory>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SamePicture/SamePictureFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SameSample/SameSampleFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Opens four works in turn in one headless window and writes a frame of each before and after its
// right answer is tapped. Each work gets a new WorkPlayer, while the window outlives them all and
// supplies the pixels. The finder paired with each work id names the node to tap, so one loop
// drives every screen.
TEST(SamePictureShot, EachScreenAtStartAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const std::pair<std::string, Platform::Node* (*)(Platform::Node*, bool)> works[] = {
        {"same_picture_1", &SamePictureFinders::SameOrDifferent},
        {"same_picture_2", &SamePictureFinders::SameOrDifferent},
        {"same_picture_3", &SamePictureFinders::SameGroup},
        {"same_sample_1", &SameSampleFinders::SameAsSample},
    };
    for (const auto& [workId, answer] : works) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(9))) << player.Failure();
        // The steps come before the first read so that the frame shows the screen after its
        // play-in.
        player.Step(90);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_start.png")).string());
        Platform::Node* right = answer(player.TaskRoot(), true);
        // A null node means the finder could not tell the answer from the screen. The assertion
        // leaves the whole test, so the works after it are not drawn.
        ASSERT_TRUE(right);
        Platform::UITestInput::Tap(right);
        // The tap needs frames to show its effect before the second read.
        player.Step(40);
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_solved.png")).string());
    }
}

}  // namespace
}  // namespace MyProject
