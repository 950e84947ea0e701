// The choose-the-view screen on its shipped template and row: every shipped task draws stacks the screen
// can show; on a task the buttons show pictures that all differ and exactly one is the stack seen from the
// arrow; a wrong pick is one miss and leaves the task open, the right one turns the camera to look straight
// from the arrow's side and answers once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1Master.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeScreenBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/DirectionCube1/DirectionCube1Controller.h"

namespace MyProject::DirectionCube::DirectionCube1 {
namespace {

using ScreenBoard::Apart;

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("direction_cube_1");
    return row;
}

DirectionCube1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    return ScreenBoard::SetUpTask<DirectionCube1Controller>(b, Shipped(), "direction_cube_1", taskId);
}

// What a button shows, cell by cell: hidden, or the colour's channels.
std::vector<float> Picture(Platform::Node* choice) {
    std::vector<float> cells;
    for (Platform::SpriteRenderer* cell : choice->GetComponent<AnswerButton>()->Cells()) {
        cells.push_back(cell->GetNode()->ActiveSelf() ? 1.0f : 0.0f);
        cells.push_back(cell->GetNode()->LocalPosition().x);
        cells.push_back(cell->GetNode()->LocalPosition().y);
        if (!cell->GetNode()->ActiveSelf()) continue;
        const Platform::Color c = cell->GetColor();
        cells.insert(cells.end(), {std::round(c.r * 100), std::round(c.g * 100), std::round(c.b * 100)});
    }
    return cells;
}

TEST(DirectionCube1Screen, EveryShippedTaskDrawsStacksTheScreenCanShow) {
    AdditionCoreTest::Board b;
    auto* screen = b.Make<DirectionCube1Controller>(Shipped().Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const auto tasks = WorkDirectionCube1Master::LoadTableObject(Shipped().Row().TablePath("tasks"));
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->All().size(), 50u) << "ten missions of five tasks";
    EXPECT_EQ(screen->Needs().incorrectChoices, 2) << "three answer buttons";
    EXPECT_NO_THROW(DirectionCubeStack::CheckTasks(*tasks, Shipped().Row().TablePath("tasks"), screen->Needs()));
}

TEST(DirectionCube1Screen, AWrongPickIsOneMissAndTheRightOneTurnsTheCameraToTheArrowAndAnswersOnce) {
    // The first task (one layer, seen from the front), one of all sides and one of three layers in the puzzle palette.
    for (const int taskId : {1, 21, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        DirectionCube1Controller* screen = SetUpTask(b, taskId);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
        const std::optional<DirectionCubeWorks::ShownView> shown = DirectionCubeWorks::StackView(b.root);
        ASSERT_TRUE(shown);
        const std::vector<Platform::Node*> choices = DirectionCubeWorks::Choices(b.root);
        ASSERT_EQ(choices.size(), 3u);
        Platform::Node* right = nullptr;
        Platform::Node* wrong = nullptr;
        for (size_t i = 0; i < choices.size(); ++i) {
            (DirectionCubeWorks::ShowsView(choices[i], *shown) ? right : wrong) = choices[i];
            for (size_t j = 0; j < i; ++j) EXPECT_NE(Picture(choices[i]), Picture(choices[j])) << "buttons " << j + 1 << " and " << i + 1;
        }
        ASSERT_NE(right, nullptr) << "no button shows the stack from the arrow";
        ASSERT_NE(wrong, nullptr);

        Platform::Node* pivot = b.root->Find("Rig/CameraAxis");
        ASSERT_NE(pivot, nullptr);
        const glm::vec3 straight = DirectionCubeUtils::CAMERA_ROTATIONS[static_cast<size_t>(shown->direction)];
        EXPECT_GT(Apart(pivot->LocalEulerAngles().y, straight.y), 10.0f)
            << "the stack starts seen at a slant";

        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        b.Tap(right);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
        const glm::vec3 turned = pivot->LocalEulerAngles();
        EXPECT_LT(Apart(turned.x, straight.x), 0.5f);
        EXPECT_LT(Apart(turned.y, straight.y), 0.5f);
        b.Tap(right);
        EXPECT_EQ(b.host.answers.size(), 2u) << "answered once";
    }
}

}  // namespace
}  // namespace MyProject::DirectionCube::DirectionCube1
