// The outline, shadow and vanishing-picture memory works at every window shape, with two choices and
// with four: once the curtain has taken the sample, the choices stand wholly on the screen and in its
// middle, not to one side of a half left empty; the outline and shadow choices grow to near the
// sample's size, and once the right one is picked the sample comes back beside them, not over them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

constexpr int kFrames = 3600;

using TestSupport::BoxOf;
using TestSupport::ScreenBox;

std::vector<Platform::Node*> ShownChoices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    Platform::Node* choices = task->Find("Choices");
    for (int i = 0; choices && i < choices->ChildCount(); ++i)
        if (choices->GetChild(i)->ActiveInHierarchy()) out.push_back(choices->GetChild(i));
    return out;
}

const Platform::Sprite* PictureOf(Platform::Node* node, const char* path) {
    Platform::Node* picture = node->Find(path);
    return picture ? picture->GetComponent<Platform::SpriteRenderer>()->sprite().get() : nullptr;
}

struct Screen {
    const char* work;
    const char* sample;         // the sample's plate
    const char* samplePicture;  // its picture
    const char* choicePicture;  // a choice's picture, under the choice
    float plateShare;           // the least height of a choice's plate, as a share of the sample's
    bool backBeside;            // the sample comes back beside the choices (else in their place)
};
const Screen kScreens[] = {
    {"memory_outline_1", "Sample/Plate", "Sample/Picture", "Picture", 0.7f, true},
    {"memory_shadow_1", "Sample/Plate", "Sample/Picture", "Picture", 0.7f, true},
    {"memory_sprite_1", "Stage", "Correct/Picture", "ScaleBase/Picture", 0.38f, false},
};

std::vector<std::pair<Screen, int>> Cases() {
    std::vector<std::pair<Screen, int>> out;
    for (const Screen& s : kScreens)
        for (const int mission : {1, 10}) out.emplace_back(s, mission);
    return out;
}

class MemoryAskingLayout : public Testing::ShapedWindow, public ::testing::TestWithParam<Testing::ScreenShape> {};

TEST_P(MemoryAskingLayout, TheChoicesTakeTheFreedAreaAndTheSampleComesBackBesideThem) {
    const Testing::ScreenShape shape = GetParam();
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // Mission 1 asks between two, mission 10 among four.
    for (const auto& [s, mission] : Cases()) {
        SCOPED_TRACE(std::string(s.work) + " mission " + std::to_string(mission));
        const std::string name = std::string(s.work) + "_" + std::to_string(mission);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        player.PlayAs({Platform::PointerDevice::Mouse, shape.width, shape.height});
        ASSERT_TRUE(player.Open(WorkId(s.work), MissionNumber(mission))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kFrames, "the task")) << player.Failure();
        player.Step(60);
        Shot("MYPROJECT_WORK_SHOTS", name + "_remember");
        Platform::Node* task = player.TaskRoot();
        const ScreenBox sampleBox = BoxOf(task->Find(s.sample));
        const float sampleHeight = sampleBox.max.y - sampleBox.min.y;

        Platform::UITestInput::Tap(task->Find("MemoryButton"));
        player.Step(3);
        ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, kFrames, "the curtain up")) << player.Failure();
        player.Step(30);
        Shot("MYPROJECT_WORK_SHOTS", name + "_asking");
        const std::vector<Platform::Node*> choices = ShownChoices(task);
        ASSERT_GE(choices.size(), 2u);
        ScreenBox all;
        for (Platform::Node* choice : choices) {
            const ScreenBox plate = BoxOf(choice->Find("Plate"));
            EXPECT_TRUE(shape.Whole().Grown(0.5f).Holds(plate)) << plate;
            EXPECT_GE(plate.max.y - plate.min.y, sampleHeight * s.plateShare);
            all.Add(plate.min);
            all.Add(plate.max);
        }
        // Centred on the screen, not kept to one side of it.
        EXPECT_NEAR((all.min.x + all.max.x) / 2, shape.width / 2.0f, shape.width * 0.08f);

        Platform::Node* right = nullptr;
        for (Platform::Node* choice : choices)
            if (PictureOf(choice, s.choicePicture) == PictureOf(task, s.samplePicture)) right = choice;
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right);
        player.Step(3);
        ASSERT_TRUE(player.WaitUntil([&] { return right->Find("Checkmark")->ActiveInHierarchy(); }, kFrames, "the checkmark")) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return task->Find(s.samplePicture)->Parent()->LocalScale().x > 0.99f; }, kFrames, "the sample back"))
            << player.Failure();
        player.Step(30);
        Shot("MYPROJECT_WORK_SHOTS", name + "_answered");
        const ScreenBox sample = BoxOf(task->Find(s.sample));
        if (s.backBeside) {
            for (Platform::Node* choice : ShownChoices(task)) {
                EXPECT_FALSE(sample.Overlaps(BoxOf(choice->Find("Plate")))) << choice->Name();
            }
        }
    }
    Platform::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MemoryAskingLayout, Testing::ScreenShapes(), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
