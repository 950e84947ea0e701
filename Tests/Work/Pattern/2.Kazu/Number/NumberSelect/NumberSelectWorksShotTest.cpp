// The same-count, select-the-number and select-by-count works as the host scene shows them, 1920 x 1080
// headless: the first task of mission 1 and of a later mission, and the close of a right answer where
// the pictures move. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelect/NumberSelectFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

struct Shot {
    const char* workId;
    int mission;
    // Frames after the right answer's tap to shoot the close; 0: no close shot.
    int closeFrames;
    WorkPlayerSupport::AnswerFinder (*finder)();
};

TEST(NumberSelectWorksShot, TheFirstTaskAndTheClose) {
    Platform::Log::SetEcho(false);
    const Shot shots[] = {
        {"number_same_count_1", 1, 150, &NumberSelectFinders::SameOrDifferent}, {"number_same_count_1", 9, 0, nullptr},
        {"number_same_count_2", 1, 150, &NumberSelectFinders::SameOrDifferent}, {"number_same_count_2", 10, 0, nullptr},
        {"number_select_number_1", 1, 0, nullptr},  {"number_select_number_1", 10, 0, nullptr},
        {"number_select_number_2", 9, 0, nullptr},  {"number_select_count_1", 9, 0, nullptr},
        {"number_select_count_2", 10, 0, nullptr},  {"number_select_count_3", 10, 200, &NumberSelectFinders::KindOfCount},
    };
    for (const Shot& shot : shots) {
        const std::string name = std::string(shot.workId) + "_m" + std::to_string(shot.mission);
        SCOPED_TRACE(name);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(shot.workId), MissionNumber(shot.mission))) << player.Failure();
        player.Step(90);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + "_task.png")).string());
        if (!shot.finder) continue;
        Platform::Node* right = shot.finder().right(player.TaskRoot());
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right);
        player.Step(shot.closeFrames);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + "_close.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
