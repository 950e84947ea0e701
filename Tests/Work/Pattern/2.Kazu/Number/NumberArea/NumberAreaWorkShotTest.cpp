// The area works in their host, 1920 x 1080 headless. The shots: the first task of their last mission
// (the largest grids). The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <utility>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Host/HostScreenFixture.h"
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

// The title names each colour by a coloured mark; the child finds the squares by it, so the marks take
// exactly the squares' colours (a darker shade of pink reads as another colour). Every square and
// sample square drawn is in a colour the title shows, and every mark's colour is drawn.
using NumberAreaScreen = TestSupport::HostScreen;

TEST_F(NumberAreaScreen, TheTitleMarksAreTheColoursOfTheSquares) {
    const std::regex mark("<color=#([0-9a-f]{6})>([^<]*)</color>");
    for (const char* workId : {"number_area_1", "number_area_2", "number_area_3", "number_area_5", "number_area_11", "number_area_12", "number_area_15"}) {
        for (int mission : {1, 10}) {
            SCOPED_TRACE(std::string(workId) + " mission " + std::to_string(mission));
            Platform::Node* task = Open(workId, mission);
            ASSERT_TRUE(task);
            const std::string title = WorkPlayerSupport::HeaderTitleText();
            std::set<std::string> marks;
            for (auto it = std::sregex_iterator(title.begin(), title.end(), mark); it != std::sregex_iterator(); ++it)
                if ((*it)[2] == "■") marks.insert((*it)[1]);
            std::set<std::string> squares;
            for (SetColorComponent* cell : task->GetComponentsInChildren<SetColorComponent>(false)) {
                Platform::Node* node = cell->GetNode();
                if (!node->ActiveInHierarchy() || !(IsSquare(node) || node->Name() == "Sample")) continue;
                squares.insert(Sorvel::ColorUtils::ToRGBHtmlStringLower(node->GetComponent<Platform::SpriteRenderer>()->color()));
            }
            EXPECT_EQ(marks.size(), std::string(workId) == "number_area_1" ? 1u : 2u) << title;
            EXPECT_EQ(marks, squares) << title;
        }
    }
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

// After the right colour the grid is sorted: the first colour fills the first places row by row, the
// second the rest.
TEST(NumberAreaWorkShot, TheRightColourSortsTheGridColourByColour) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_area_12"), MissionNumber(10))) << player.Failure();
    player.Step(60);
    Platform::Node* grid = player.TaskRoot()->Find("Grid/Scale");
    // The buttons top to bottom name colour 0 and colour 1, each in its strong shade.
    std::vector<Platform::Node*> buttons;
    for (ButtonEvent* button : player.TaskRoot()->Find("Buttons")->GetComponentsInChildren<ButtonEvent>(false))
        if (button->GetNode()->ActiveInHierarchy()) buttons.push_back(button->GetNode());
    ASSERT_EQ(buttons.size(), 2u);
    std::sort(buttons.begin(), buttons.end(), [](Platform::Node* a, Platform::Node* b) { return a->Position().y > b->Position().y; });
    std::vector<Platform::Color> colours;
    for (Platform::Node* button : buttons)
        colours.push_back(NumberAreaFinders::SquareColourOfLabel(button->Find("Label")->GetComponent<Platform::TextBase>()->color()));
    const int first = NumberAreaFinders::SquaresOf(grid, colours[0]);
    const int second = NumberAreaFinders::SquaresOf(grid, colours[1]);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_EQ(first + second, static_cast<int>(SquaresOnScreen(grid).size()));
    Platform::UITestInput::Tap(buttons[first >= second ? 0 : 1]);

    // Sorted: in reading order of their places colour 0 first, and the places are the sorted block's,
    // wider apart than the grid's (1.6875 against 1.44).
    const auto sorted = [&] {
        if (player.CurrentTaskNumber() != 1) return false;
        std::vector<std::pair<glm::vec3, Platform::Color>> squares;
        for (SetColorComponent* cell : grid->GetComponentsInChildren<SetColorComponent>(false))
            if (IsSquare(cell->GetNode())) squares.emplace_back(cell->GetNode()->LocalPosition(), cell->GetNode()->GetComponent<Platform::SpriteRenderer>()->color());
        std::sort(squares.begin(), squares.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first.y - b.first.y) > 0.1f ? a.first.y > b.first.y : a.first.x < b.first.x;
        });
        if (squares.size() < 2 || std::abs(squares[1].first.x - squares[0].first.x - 1.6875f) > 1e-3f) return false;
        for (size_t k = 0; k < squares.size(); ++k) {
            const bool isFirst = std::abs(squares[k].second.r - colours[0].r) < 1e-3f && std::abs(squares[k].second.g - colours[0].g) < 1e-3f &&
                                 std::abs(squares[k].second.b - colours[0].b) < 1e-3f;
            if ((static_cast<int>(k) < first) != isFirst) return false;
        }
        return true;
    };
    EXPECT_TRUE(player.WaitUntil(sorted, 600, "colour 0 in the first places"));
    player.Step(30);
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "number_area_12_right.png").string());
    Platform::Log::SetEcho(true);
}

// The button of a row of the each-colour screen that shows the count of its sample's colour.
Platform::Node* RightButtonOfRow(Platform::Node* task, const std::string& row) {
    Platform::Node* parent = task->Find("Buttons/" + row);
    const int count = NumberAreaFinders::SquaresOf(task->Find("Grid/Scale"), parent->Find("Sample")->GetComponent<Platform::SpriteRenderer>()->color());
    for (NumberButton* button : parent->GetComponentsInChildren<NumberButton>(false))
        if (button->NumberText()->text() == std::to_string(count)) return button->GetNode();
    return nullptr;
}

// Each colour is answered in its own row: one right row (even tapped twice) leaves the task open, and
// the second colour's right answer ends it, whichever row came first.
TEST(NumberAreaInHost, EachColourTakesItsOwnRightAnswerBeforeTheTaskEnds) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_area_11"), MissionNumber(1))) << player.Failure();
    player.Step(60);
    Platform::Node* second = RightButtonOfRow(player.TaskRoot(), "Row1");
    Platform::Node* first = RightButtonOfRow(player.TaskRoot(), "Row0");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    for (int tap = 0; tap < 2; ++tap) {
        Platform::UITestInput::Tap(second);
        player.Step(240);
        EXPECT_EQ(player.CurrentTaskNumber(), 1) << "one colour answered, tap " << tap;
    }
    EXPECT_EQ(player.MissCount(), 0);
    Platform::UITestInput::Tap(first);
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2; }, 1200, "the next task"));
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
