// The pick-by-name screen as a child sees it: as many pictures as the task row asks, one of them right
// by the title's kana and place and only its label emphasised; a wrong tap is a miss that leaves the task
// open. Headless shots of the start, a wrong tap and the solved task go to $MYPROJECT_WORK_SHOTS (else the
// test's data folder).
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WisdomCompareNameMaster/Master/Generated/Scripts/Runtime/WorkWisdomCompareName1Master.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomCompareName/WisdomCompareNameFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace {

using namespace MyProject;
namespace Finder = MyProject::WisdomCompareNameFinder;

const char* const kWork = "wisdom_compare_name_1";

// The task row's picture count of a mission's first task, as the shipped table gives it.
int ShippedCount(int mission) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    TestSupport::ShippedWorkRow shipped(std::string(kWork) + "_1");
    WorkRowTables tables(shipped.Row());
    return IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.Get<WorkWisdomCompareName1Master>("tasks").All(), (mission - 1) * 5 + 1)->Count();
}

bool IsEmphasised(Platform::Node* button) {
    return button->Find("Label")->GetComponent<Platform::TextMesh>()->text().find("<style=em>") != std::string::npos;
}

TEST(WisdomCompareName1Screen, OnePictureIsRightByTheTitleOnlyItsLabelIsEmphasisedAndAWrongTapLeavesTheTaskOpen) {
    Platform::Log::SetEcho(false);
    // The first, the last and the middle place.
    for (int mission : {1, 2, 5}) {
        SCOPED_TRACE(mission);
        const int count = ShippedCount(mission);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(mission))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 1200, "the task")) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        const std::vector<Platform::Node*> buttons = Finder::Buttons(task);
        ASSERT_EQ(static_cast<int>(buttons.size()), count);
        const Finder::Asked asked = Finder::AskedOf(WorkPlayerSupport::HeaderTitleText());
        int right = 0;
        for (Platform::Node* button : buttons) {
            const bool isRight = Finder::CharacterAt(Finder::ShownName(button), asked.place) == asked.character;
            right += isRight;
            EXPECT_EQ(IsEmphasised(button), isRight) << Finder::ShownName(button);
        }
        EXPECT_EQ(right, 1) << asked.character << " " << asked.place;

        Platform::Node* wrong = nullptr;
        for (Platform::Node* button : buttons)
            if (!IsEmphasised(button)) wrong = button;
        ASSERT_NE(wrong, nullptr);
        player.Step(90);  // the pictures have popped in
        Platform::UITestInput::Tap(wrong);
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 600, "the miss")) << player.Failure();
        player.Step(90);
        EXPECT_EQ(player.TaskRoot(), task) << "the task stays open";
        EXPECT_FALSE(player.IsTaskReady(2));
    }
    Platform::Log::SetEcho(true);
}

void Shoot(Platform::Window& window, const std::string& name) {
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// The last mission's six pictures: at the start, after a wrong tap and solved.
TEST(WisdomCompareName1Shot, TheStartAWrongTapAndTheSolvedTask) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId(kWork), MissionNumber(10))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 1200, "the task")) << player.Failure();
    player.Step(120);
    Shoot(*window, std::string(kWork) + "_start");
    Platform::Node* task = player.TaskRoot();
    Platform::Node* wrong = nullptr;
    Platform::Node* right = nullptr;
    for (Platform::Node* button : Finder::Buttons(task)) (IsEmphasised(button) ? right : wrong) = button;
    ASSERT_TRUE(right && wrong);
    Platform::UITestInput::Tap(wrong);
    player.Step(20);
    Shoot(*window, std::string(kWork) + "_wrong");
    player.Step(90);
    Platform::UITestInput::Tap(right);
    player.Step(45);
    Shoot(*window, std::string(kWork) + "_solved");
    EXPECT_EQ(player.MissCount(), 1);
    Platform::Log::SetEcho(true);
}

}  // namespace
