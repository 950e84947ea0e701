// The numeral-writing works as the host scene shows them, 1920 x 1080 headless: the first task of each
// with its answer written on the canvas; the split after its answer; the tracing lesson the canvas opens
// after a second wrong numeral. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <memory>
#include <utility>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/DrawNumberFlow/DrawNumberFlowFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterOrder/Scripts/DrawCharacterOrderController.h"

namespace MyProject {
namespace {

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

void WriteAndComplete(WorkPlayerSupport::WorkPlayer& player, int number) {
    Platform::Node* task = player.TaskRoot();
    player.DrawStrokes(DrawCharacterWorks::StrokesOnSheet(task, std::to_string(number)));
    Platform::UITestInput::Tap(task->GetComponentInChildren<DrawCharacterComponent>()->GetNode()->Find("Root/CompleteButton"));
}

TEST(DrawNumberFlowShot, EachWorkWithItsAnswerWrittenAndTheLesson) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"draw_number_sample", "draw_number_subtraction_1", "draw_number_subtraction_2", "draw_number_select_count_1",
                               "draw_number_select_count_3", "draw_number_select_large_number_1"}) {
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        player.Step(90);
        Shoot(*window, std::string(workId) + "_task");
        const int answer = DrawNumberFlowFinders::ShownAnswer(player.TaskRoot());
        ASSERT_GE(answer, 0);
        player.DrawStrokes(DrawCharacterWorks::StrokesOnSheet(player.TaskRoot(), std::to_string(answer)));
        player.Step(10);
        Shoot(*window, std::string(workId) + "_written");
        if (std::string(workId) == "draw_number_subtraction_2") {
            Platform::UITestInput::Tap(player.TaskRoot()->GetComponentInChildren<DrawCharacterComponent>()->GetNode()->Find("Root/CompleteButton"));
            player.Step(75);
            Shoot(*window, std::string(workId) + "_solved");
        }
        if (std::string(workId) == "draw_number_sample") {
            // Two wrong numerals open the tracing lesson over the sheet.
            WriteAndComplete(player, answer == 1 ? 8 : 1);
            player.Step(2);
            auto* canvas = player.TaskRoot()->GetComponentInChildren<DrawCharacterComponent>();
            ASSERT_TRUE(player.WaitUntil([canvas] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 600, "the second try"));
            WriteAndComplete(player, answer == 1 ? 8 : 1);
            player.Step(2);
            ASSERT_TRUE(player.WaitUntil([&] { return canvas->GetNode()->GetComponentInChildren<DrawCharacterOrderController>() && !TapBlocker::IsBlock(); },
                                         900, "the lesson"));
            player.Step(30);
            Shoot(*window, std::string(workId) + "_lesson");
        }
    }
    // The fullest screens: five numbers (mission 8), nine pictures (mission 10).
    for (const auto& [workId, mission] : {std::pair{"draw_number_select_large_number_1", 8}, std::pair{"draw_number_select_count_3", 10}}) {
        SCOPED_TRACE(workId);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(90);
        Shoot(*window, std::string(workId) + "_mission_" + std::to_string(mission));
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
