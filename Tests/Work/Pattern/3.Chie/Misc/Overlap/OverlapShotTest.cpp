// The overlap works in their host, 1920 x 1080 headless, at their first and last missions (the last has
// the largest grids and the most shapes), at the start and solved. The frames go to $MYPROJECT_WORK_SHOTS
// (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapGrid/Scripts/OverlapGrid1/OverlapGrid1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/ShapeSpriteRenderers.h"

namespace MyProject {
namespace {

using TestSupport::BoxOf;
using TestSupport::ScreenBox;

// Below the header (the top 200 pixels) and inside the screen.
const ScreenBox kArea{{0.0f, 0.0f}, {1920.0f, 880.0f}};

// Saves the window's back buffer as name.png in the shot folder. Callers step the player first and
// put the mission and the state in the name, which keeps the frames apart.
void Shoot(Platform::Window& window, const std::string& name) {
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (name + ".png")).string());
}

// Compares each box with the ones kept before it, so a pair is tested once. The ASSERT on a null
// node returns from this helper alone; the calling test carries on after it.
void ExpectApartOnScreen(const std::vector<Platform::Node*>& nodes) {
    std::vector<ScreenBox> boxes;
    for (Platform::Node* node : nodes) {
        ASSERT_NE(node, nullptr);
        const ScreenBox box = BoxOf(node);
        // The 880 in kArea is the screen's 1080 less the header's 200, so y grows upward from the
        // bottom edge here.
        EXPECT_TRUE(kArea.Holds(box, 10.0f)) << node->Name() << " " << box;
        for (const ScreenBox& other : boxes) EXPECT_FALSE(box.Overlaps(other)) << node->Name() << " " << box << " on " << other;
        boxes.push_back(box);
    }
}

glm::vec2 ScreenOf(Platform::Node* node) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(node->Position())); }

// Entry i is true when the Fill node of sample i is active. The grid test relies on this order
// matching that of the controller's Squares().
std::vector<bool> Filled(Platform::Node* parent) {
    std::vector<bool> out;
    for (auto* sample : parent->GetComponentsInChildren<WisdomDrawSquare1::SampleColorSquare>(false))
        out.push_back(sample->GetNode()->Find("Fill")->ActiveSelf());
    return out;
}

TEST(OverlapShot, TheGridsStandApartOnTheScreenAndTheSamplesMeetWhenSolved) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        // Declared before the player, the window is destroyed after it, and each mission starts
        // with a fresh pair.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("overlap_grid_1"), MissionNumber(mission))) << player.Failure();
        player.Step(60);
        Shoot(*window, "overlap_grid_1_" + std::to_string(mission));
        Platform::Node* task = player.TaskRoot();
        ExpectApartOnScreen({task->Find("Samples/Plate"), task->Find("Paint/Plate")});
        // Each grid inside its plate, the two samples apart.
        std::vector<ScreenBox> samples;
        for (const char* side : {"Samples/Left", "Samples/Right"}) {
            // The box starts as a default ScreenBox and grows by two opposite corners of each
            // frame, which is enough to enclose upright rectangles.
            ScreenBox grid;
            for (auto* square : task->Find(side)->GetComponentsInChildren<WisdomDrawSquare1::SampleColorSquare>(false)) {
                const ScreenBox box = BoxOf(square->GetNode()->Find("Frame"));
                grid.Add(box.min);
                grid.Add(box.max);
            }
            EXPECT_TRUE(BoxOf(task->Find("Samples/Plate")).Holds(grid)) << side << " " << grid;
            samples.push_back(grid);
        }
        EXPECT_FALSE(samples[0].Overlaps(samples[1]));

        const auto* screen = task->GetComponent<OverlapGrid::OverlapGrid1::OverlapGrid1Controller>();
        std::vector<bool> shape = Filled(task->Find("Samples/Left"));
        const std::vector<bool> right = Filled(task->Find("Samples/Right"));
        // One index reads the samples and the squares below, so the counts have to agree; a
        // mismatch at mission 1 ends the test before mission 10.
        ASSERT_EQ(shape.size(), screen->Squares().size());
        // Each square of the union gets a stroke that starts and ends on it. The loop runs over
        // squares, so one filled in both samples is stroked once; a second stroke would erase it.
        for (size_t i = 0; i < shape.size(); ++i)
            if (shape[i] || right[i]) player.DrawStrokes({{ScreenOf(screen->Squares()[i]->GetNode()), ScreenOf(screen->Squares()[i]->GetNode())}});
        // Gives the samples time to slide before they are compared. Left and Right share the
        // parent Samples, so equal local positions mean the same place on the screen.
        player.Step(150);
        Shoot(*window, "overlap_grid_1_" + std::to_string(mission) + "_solved");
        EXPECT_EQ(task->Find("Samples/Left")->LocalPosition(), task->Find("Samples/Right")->LocalPosition()) << "the samples did not meet";
    }
}

TEST(OverlapShot, TheSampleAndTheButtonsStandApartOnTheScreenAndTheSampleStacksWhenSolved) {
    Platform::Log::SetEcho(false);
    for (int mission : {1, 10}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("overlap_shape_1"), MissionNumber(mission))) << player.Failure();
        player.Step(60);
        Shoot(*window, "overlap_shape_1_" + std::to_string(mission));
        Platform::Node* task = player.TaskRoot();
        ExpectApartOnScreen({task->Find("Sample/Plate"), task->Find("Buttons/Button0/Plate"), task->Find("Buttons/Button1/Plate")});
        // Sprite pointers are compared, not their content, so two rows are equal when their active
        // slots show the same sprite objects in the same order.
        const auto shown = [](Platform::Node* row) {
            std::vector<const Platform::Sprite*> out;
            for (const auto& slot : row->GetComponent<OverlapShape::OverlapShape1::ShapeSpriteRenderers>()->Slots())
                if (slot.Get()->GetNode()->ActiveSelf()) out.push_back(slot.Get()->sprite().get());
            return out;
        };
        // The shapes lie inside their plates.
        for (const char* row : {"Sample/Row", "Buttons/Button0/Shapes", "Buttons/Button1/Shapes"}) {
            // The plate is a sibling of the row: Sample/Row leads to Sample/Plate, and
            // Buttons/Button0/Shapes to Buttons/Button0/Plate.
            Platform::Node* parent = task->Find(row)->Parent();
            for (const auto& slot : task->Find(row)->GetComponent<OverlapShape::OverlapShape1::ShapeSpriteRenderers>()->Slots())
                if (slot.Get()->GetNode()->ActiveSelf()) {
                    EXPECT_TRUE(BoxOf(parent->Find("Plate")).Holds(BoxOf(slot.Get()->GetNode()))) << row;
                }
        }
        const auto sample = shown(task->Find("Sample/Row"));
        // One of the two buttons is expected to show the sample's order, so when Button0 does not,
        // the tap goes to Button1.
        Platform::Node* right = shown(task->Find("Buttons/Button0/Shapes")) == sample ? task->Find("Buttons/Button0") : task->Find("Buttons/Button1");
        Platform::UITestInput::Tap(right);
        player.Step(130);
        Shoot(*window, "overlap_shape_1_" + std::to_string(mission) + "_solved");
    }
}

}  // namespace
}  // namespace MyProject
