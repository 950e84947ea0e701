// The less-than card screen as the host scene shows it, 1920 x 1080 headless, on the last mission (the
// largest numbers): cards, panels and the number line stand inside the frame. The frame goes to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"

namespace MyProject {
namespace {

template <class T>
void ExpectOnScreen(Platform::Node* task, const char* what) {
    int shown = 0;
    for (T* item : task->GetComponentsInChildren<T>(false)) {
        if (!item->GetNode()->ActiveInHierarchy()) continue;
        ++shown;
        const glm::vec3 at = Platform::Camera::main()->WorldToScreenPoint(item->GetNode()->Position());
        EXPECT_TRUE(at.x > 60 && at.x < 1860 && at.y > 60 && at.y < 1020) << what << " at " << at.x << ", " << at.y;
    }
    EXPECT_GT(shown, 0) << "no " << what << " shown";
}

TEST(NumberSubtractLessThanCardShot, TheScreenStandsInsideTheFrame) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_subtract_less_than_4"), MissionNumber(10))) << player.Failure();
    player.Step(90);
    Platform::Node* task = player.TaskRoot();
    ExpectOnScreen<DraggableCardBase>(task, "card");
    ExpectOnScreen<DroppableNumberPanel>(task, "panel");
    ExpectOnScreen<NumberLineSubtractLessThan>(task, "number line");
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "number_subtract_less_than_4.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
