// The memory and two-digit works as the host scene shows them, 1920 x 1080 headless: the memory work
// while its digits show and once they have gone (and the first tapped back), and the first task of each two-digit work (the dots also while they are counted). Every
// picture of the task stands in the work area under the header. The frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"

namespace MyProject {
namespace {

using WorkTaskShot::ExpectInWorkArea;
using WorkTaskShot::Shoot;

int ActiveChildren(Platform::Node* parent) {
    int count = 0;
    for (int k = 0; k < parent->ChildCount(); ++k)
        if (parent->GetChild(k)->ActiveSelf()) ++count;
    return count;
}

TEST(NumberDigitShot, TheMemoryWorkBeforeAndAfterTheDigitsGo) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_memory_1"), MissionNumber(10))) << player.Failure();
    player.Step(90);
    Shoot(*window, "number_memory_1_remember");
    ExpectInWorkArea(player.TaskRoot(), "remember");
    Platform::Node* digits = player.TaskRoot()->Find("Digits");
    std::string first;
    for (Platform::TextMesh* label : digits->GetComponentsInChildren<Platform::TextMesh>(false))
        if (label->GetNode()->Parent() == digits) {
            first = label->text();
            break;
        }
    Platform::UITestInput::Tap(player.TaskRoot()->Find("MemoryButtonBase/MemoryButton"));
    player.Step(3);
    ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 1200, "the buttons coming up"));
    player.Step(30);
    Shoot(*window, "number_memory_1_recall");
    ExpectInWorkArea(player.TaskRoot(), "recall");
    for (NumberButton* button : player.TaskRoot()->GetComponentsInChildren<NumberButton>(false))
        if (button->NumberText()->text() == first) Platform::UITestInput::Tap(button->GetNode());
    player.Step(60);
    Shoot(*window, "number_memory_1_first_back");
    Platform::Log::SetEcho(true);
}

TEST(NumberDigitShot, TheFirstTaskOfEachTwoDigitWork) {
    Platform::Log::SetEcho(false);
    for (int variant : {1, 2, 3}) {
        const std::string workId = "number_two_digit_" + std::to_string(variant);
        SCOPED_TRACE(workId);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        // The last mission: the largest numbers.
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(90);
        Shoot(*window, workId + "_task");
        ExpectInWorkArea(player.TaskRoot(), workId);
        if (variant != 1) continue;
        // The dots counted after the right number: the tens in tens, then the ones.
        const int number = ActiveChildren(player.TaskRoot()->Find("Tens")) * 10 + ActiveChildren(player.TaskRoot()->Find("Ones"));
        auto* keypad = player.TaskRoot()->GetComponentInChildren<NumberKeypad>();
        for (char c : std::to_string(number)) {
            Platform::UITestInput::Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
            player.Step(10);
        }
        player.Step(60 + 60 + 30);
        Shoot(*window, workId + "_counting");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
