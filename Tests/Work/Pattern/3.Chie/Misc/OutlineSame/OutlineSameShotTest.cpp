// The outline works headless in their host at 1920 x 1080: each screen after its play-in and again once
// answered right (the picture slid onto its outline, the card on the outline or the part with the checkmark); the
// frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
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
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(OutlineSameShot, EachScreenAtStartAndSolved) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (const std::string workId : {"outline_part_1", "outline_same_1", "outline_same_2", "outline_same_3", "shadow_same_1", "shadow_same_2", "shadow_same_3"}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        player.Step(90);
        const auto folder = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_start.png")).string());
        Platform::Node* root = player.TaskRoot();
        if (Platform::Node* drop = root->Find("Correct/Illustration/Drop")) {
            Platform::UITestInput::DragTo(root->Find("Card"), drop, 10);
            player.Step(50);
        } else if (Platform::Node* sample = root->Find("Sample/Scale/Picture")) {
            const bool same = OutlineSameFinders::IsOutlineOf(root, sample);
            Platform::UITestInput::Tap(root->Find(same ? "Answers/Same" : "Answers/Different"));
            player.Step(150);
        } else {
            for (int k = OutlineSameFinders::TurnsNeeded(root); k > 0; --k) {
                Platform::UITestInput::Tap(root->Find("Rotate"));
                OutlineSameFinders::Settle(player);
            }
            for (Platform::Node* card : OutlineSameFinders::Cards(root))
                if (OutlineSameFinders::IsOutlineOf(root, OutlineSameFinders::CardPicture(card)))
                    Platform::UITestInput::DragTo(card, OutlineSameFinders::ShapeHolder(root)->Find("Drop"), 10);
            player.Step(50);
        }
        window->Device().ReadBackBuffer().WritePng((folder / (workId + "_solved.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
