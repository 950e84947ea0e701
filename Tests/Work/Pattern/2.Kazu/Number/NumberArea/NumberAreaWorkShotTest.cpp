// The area works as the host scene shows them, 1920 x 1080 headless: the first task of their last mission
// (the largest grids). The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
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
#include "Tests/Work/Pattern/2.Kazu/Number/NumberArea/NumberAreaFinders.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {
namespace {

// A square of a shape or grid: a coloured picture with its count number under it (the rows' sample squares left out).
bool IsSquare(Platform::Node* node) {
    return node->ActiveInHierarchy() && node->Name() != "Sample" && node->GetComponent<Platform::SpriteRenderer>() &&
           node->GetComponentInChildren<CorrectNumberEffect>(true);
}

std::vector<glm::vec2> SquaresOnScreen(Platform::Node* node) {
    std::vector<glm::vec2> out;
    for (SetColorComponent* cell : node->GetComponentsInChildren<SetColorComponent>(false))
        if (IsSquare(cell->GetNode())) out.push_back(Platform::UITestInput::ScreenPosition(cell->GetNode()));
    return out;
}

TEST(NumberAreaWorkShot, TheSquaresStandOnTheScreenClearOfTheAnswers) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_area_1", "number_area_2", "number_area_3", "number_area_5", "number_area_11", "number_area_12", "number_area_15"}) {
        SCOPED_TRACE(workId);
        // The window comes before the engine, so the engine draws into it.
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(60);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_task.png")).string());

        const std::vector<glm::vec2> squares = SquaresOnScreen(player.TaskRoot());
        ASSERT_FALSE(squares.empty());
        for (const glm::vec2& square : squares) {
            EXPECT_GT(square.x, 40.0f);
            EXPECT_LT(square.x, 1880.0f);
            EXPECT_GT(square.y, 40.0f);
            EXPECT_LT(square.y, 1040.0f);
        }
        // No answer (a button or a tappable panel) sits on a square, other than the panel that holds it.
        for (ButtonEvent* button : player.TaskRoot()->GetComponentsInChildren<ButtonEvent>(false)) {
            if (!button->GetNode()->ActiveInHierarchy() || !SquaresOnScreen(button->GetNode()).empty()) continue;
            const glm::vec2 at = Platform::UITestInput::ScreenPosition(button->GetNode());
            for (const glm::vec2& square : squares) EXPECT_GT(glm::distance(at, square), 90.0f) << button->GetNode()->Name();
        }
    }
    Platform::Log::SetEcho(true);
}

// The numbers shown over squares, largest last: what a count has reached.
std::vector<int> ShownNumbers(Platform::Node* task) {
    std::vector<int> out;
    for (CorrectNumberEffect* effect : task->GetComponentsInChildren<CorrectNumberEffect>(false))
        if (effect->GetNode()->ActiveInHierarchy())
            if (auto* text = effect->GetNode()->GetComponent<Platform::TextBase>(); text && !text->text().empty()) out.push_back(std::stoi(text->text()));
    std::sort(out.begin(), out.end());
    return out;
}

// After the right difference the squares line up and only the larger one's extra squares are numbered,
// 1 up to the difference.
TEST(NumberAreaWorkShot, TheRightDifferenceNumbersTheExtraSquares) {
    Platform::Log::SetEcho(false);
    const std::vector<std::pair<const char*, WorkPlayerSupport::AnswerFinder (*)()>> works{{"number_area_5", &NumberAreaFinders::ShapesDifference},
                                                                                          {"number_area_15", &NumberAreaFinders::ColoursDifference}};
    for (const auto& [workId, finder] : works) {
        SCOPED_TRACE(workId);
        std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(10))) << player.Failure();
        player.Step(60);
        Platform::Node* right = finder().right(player.TaskRoot());
        ASSERT_NE(right, nullptr);
        const int difference = std::stoi(right->GetComponent<NumberButton>()->NumberText()->text());
        Platform::UITestInput::Tap(right);
        std::vector<int> expected;
        for (int n = 1; n <= difference; ++n) expected.push_back(n);
        ASSERT_TRUE(player.WaitUntil([&] { return ShownNumbers(player.TaskRoot()) == expected; }, 600, "the count of the extra squares"));
        player.Step(10);
        const Platform::Image shot = window->Device().ReadBackBuffer();
        shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(workId) + "_right.png")).string());
        EXPECT_EQ(ShownNumbers(player.TaskRoot()), expected) << "no square but the extra ones is numbered";
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
