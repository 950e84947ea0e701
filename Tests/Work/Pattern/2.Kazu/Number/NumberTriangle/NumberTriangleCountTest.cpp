// The triangle count work on its shipped template and row: 1920 x 1080 headless, the shape and its buttons
// stand in the work area, a wrong number counts a miss and leaves the shape as it was, and the right one
// lays every triangle on its counting place, upright, numbered 1 to n (the frames go to
// $MYPROJECT_WORK_SHOTS, else the test's data folder, to be looked at); the sides and the title by the
// child's hand; the window of wrong numbers.
#include <cmath>
#include <memory>
#include <set>
#include <vector>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/NumberTriangleCount1/NumberTriangleCount1Controller.h"

namespace MyProject {
namespace {

using NumberTriangle::Board;
using NumberTriangle::InvisibleSprite;
using NumberTriangle::NumberTriangleCount1::NumberTriangleCount1Controller;

NumberButton* ButtonShowing(Platform::Node* task, bool right, int number) {
    for (auto* button : task->GetComponentsInChildren<NumberButton>(false))
        if ((button->NumberText()->text() == std::to_string(number)) == right) return button;
    return nullptr;
}

TEST(NumberTriangleCount, AWrongNumberIsAMissAndTheRightOneLaysOutTurnsAndCountsEveryTriangle) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // The last mission has the largest shapes.
    ASSERT_TRUE(player.Open(WorkId("number_triangle_count_1"), MissionNumber(10))) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, 600, "the first task")) << player.Failure();
    player.Step(60);
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);
    auto* controller = task->GetComponent<NumberTriangleCount1Controller>();
    ASSERT_NE(controller, nullptr);
    Board* board = controller->ShapeBoard();
    const int count = controller->CorrectNumber();
    ASSERT_EQ(static_cast<int>(board->InvisibleSprites().size()), count);
    WorkTaskShot::ExpectInWorkArea(task, "the shape");
    WorkTaskShot::Shoot(*window, "number_triangle_count_1_shape");

    NumberButton* wrong = ButtonShowing(task, false, count);
    ASSERT_NE(wrong, nullptr);
    Platform::UITestInput::Tap(wrong->GetNode());
    ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 300, "the miss")) << player.Failure();
    player.Step(60);
    for (InvisibleSprite* triangle : board->InvisibleSprites()) EXPECT_FALSE(triangle->GetNode()->ActiveInHierarchy());

    NumberButton* right = ButtonShowing(task, true, count);
    ASSERT_NE(right, nullptr);
    Platform::UITestInput::Tap(right->GetNode());
    InvisibleSprite* last = board->InvisibleSprites().back();
    ASSERT_TRUE(player.WaitUntil([&] { return last->NumberEffect()->Text()->text() == std::to_string(count) &&
                                              last->NumberEffect()->GetNode()->ActiveInHierarchy(); }, 1200, "the count"))
        << player.Failure();
    player.Step(30);
    for (size_t k = 0; k < board->InvisibleSprites().size(); ++k) {
        InvisibleSprite* triangle = board->InvisibleSprites()[k];
        const glm::vec3 at = triangle->GetNode()->LocalPosition();
        EXPECT_NEAR(at.x, board->CountingPlaces()[k].x, 0.01f) << k;
        EXPECT_NEAR(at.y, board->CountingPlaces()[k].y, 0.01f) << k;
        EXPECT_NEAR(std::remainder(triangle->SpriteRenderer()->GetNode()->LocalEulerAngles().z, 360.0f), 0.0f, 0.01f) << k;
        EXPECT_EQ(triangle->NumberEffect()->Text()->text(), std::to_string(k + 1));
    }
    for (auto* piece : board->VisibleSprites()) EXPECT_FALSE(piece->GetNode()->ActiveInHierarchy());
    WorkTaskShot::ExpectInWorkArea(task, "the count");
    WorkTaskShot::Shoot(*window, "number_triangle_count_1_counted");
}

// The shape stands on the side away from the child's hand, and the title names that side.
TEST(NumberTriangleCount, ALeftHandedChildSeesTheShapeOnTheRightAndATitleThatSaysSo) {
    const TestSupport::ShippedWorkRow row("number_triangle_count_1");
    for (bool isLeft : {false, true}) {
        AdditionCoreTest::Board b;
        LeftHandedComponent::SetIsLeft(isLeft);
        auto* screen = b.Make<NumberTriangleCount1Controller>(row.Row().Kind().templatePath);
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId("number_triangle_count_1"), MissionNumber(1), 1, 1,
                                                                           isLeft, false)));
        b.Await(setup);
        EXPECT_EQ(screen->ShapeBoard()->GetNode()->Position().x > 0, isLeft) << "left-handed " << isLeft;
        for (auto* button : b.root->GetComponentsInChildren<NumberButton>(false))
            EXPECT_EQ(button->GetNode()->Position().x < 0, isLeft) << "left-handed " << isLeft;
        const WorkTitle title = row.Title({}, isLeft ? "left" : "right");
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices) << "left-handed " << isLeft;
        EXPECT_EQ(b.host.title.text, title.text) << "left-handed " << isLeft;
        EXPECT_EQ(b.host.title.text.rfind(isLeft ? "みぎの" : "ひだりの", 0), 0u) << b.host.title.text;
        LeftHandedComponent::SetIsLeft(false);
    }
}

// The number buttons keep the colour their template gives them: the count work does not paint them.
TEST(NumberTriangleCount, TheNumberButtonsKeepTheirTemplateColour) {
    const TestSupport::ShippedWorkRow row("number_triangle_count_1");
    AdditionCoreTest::Board b;
    auto* screen = b.Make<NumberTriangleCount1Controller>(row.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const auto panel = [](NumberButton* button) { return button->GetNode()->Find("Panel")->GetComponent<Platform::SpriteRenderer>()->color(); };
    std::vector<Platform::Color> before;
    for (auto* button : b.root->GetComponentsInChildren<NumberButton>(false)) before.push_back(panel(button));
    ASSERT_FALSE(before.empty());
    auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId("number_triangle_count_1"), MissionNumber(1), 1, 1, false, false)));
    b.Await(setup);
    const auto buttons = b.root->GetComponentsInChildren<NumberButton>(false);
    ASSERT_EQ(buttons.size(), before.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Platform::Color now = panel(buttons[i]);
        EXPECT_TRUE(now.r == before[i].r && now.g == before[i].g && now.b == before[i].b && now.a == before[i].a) << "button " << i;
    }
}

// The board on the shipped template: an even number of columns or rows puts the cells on the counting
// grid's lattice, and triangles already upright skip the turn.
TEST(NumberTriangleBoard, EvenSidesShiftHalfACellAndUprightTrianglesSkipTheTurn) {
    const TestSupport::ShippedWorkRow row("number_triangle_count_1");
    AdditionCoreTest::Board b;
    auto* screen = b.Make<NumberTriangleCount1Controller>(row.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    Board* board = screen->ShapeBoard();
    // Two columns, three rows: half a cell right, not down.
    board->Setup({1, 1, 0, 1, 1, 1}, 2, 3, Platform::Color(1, 0, 0, 1));
    ASSERT_EQ(board->ShapeSprites().size(), 5u);
    const float s = 1.28f;
    const glm::vec3 first = board->ShapeSprites()[0]->GetNode()->LocalPosition();
    const glm::vec3 last = board->ShapeSprites()[4]->GetNode()->LocalPosition();
    EXPECT_NEAR(first.x, 0.0f, 1e-4f);
    EXPECT_NEAR(first.y, s, 1e-4f);
    EXPECT_NEAR(last.x, s, 1e-4f);
    EXPECT_NEAR(last.y, -s, 1e-4f);
    EXPECT_EQ(board->InvisibleSprites().size(), 5u);

    Platform::Task<> move = board->PlayCorrectMoveAsync(true);
    ASSERT_TRUE(b.engine.RunUntil([&] { return move.IsCompleted(); }, 1000));
    Platform::Task<> upright = board->PlayCorrectRotateAsync(true);
    EXPECT_TRUE(upright.IsCompleted()) << "every triangle already stands upright";

    // A full square holds a triangle turned half round: the turn runs.
    board->Setup({5}, 1, 1, Platform::Color(1, 0, 0, 1));
    Platform::Task<> move2 = board->PlayCorrectMoveAsync(true);
    ASSERT_TRUE(b.engine.RunUntil([&] { return move2.IsCompleted(); }, 1000));
    Platform::Task<> turn = board->PlayCorrectRotateAsync(true);
    EXPECT_FALSE(turn.IsCompleted());
    ASSERT_TRUE(b.engine.RunUntil([&] { return turn.IsCompleted(); }, 1000));
    for (InvisibleSprite* triangle : board->InvisibleSprites())
        EXPECT_NEAR(std::remainder(triangle->SpriteRenderer()->GetNode()->LocalEulerAngles().z, 360.0f), 0.0f, 0.01f);
}

// The wrong numbers lie in a window around the count, wider for the counts that would otherwise crowd
// 0 or whose neighbours read alike, and never at 0 or the row's top.
TEST(NumberTriangleCount, TheWrongChoicesComeFromTheWindowAroundTheCountAndStayAboveZero) {
    struct Case {
        int count;
        int top;
        std::set<int> offered;
    };
    const std::vector<Case> cases{{1, 20, {2, 3, 4}}, {2, 20, {1, 3, 4, 5}}, {5, 20, {3, 4, 6, 7}}, {9, 20, {6, 7, 8, 10, 11, 12}},
                                  {12, 20, {8, 9, 10, 11, 13, 14, 15, 16}}, {12, 15, {8, 9, 10, 11, 13, 14}}};
    for (const Case& c : cases) {
        std::set<int> offered;
        for (int draw = 0; draw < 200; ++draw)
            for (int n : ChoiceNumbersCreator::Create(c.count, NumberTriangleCount1Controller::Spread(c.count), c.top, 3, 0))
                if (n != c.count) offered.insert(n);
        EXPECT_EQ(offered, c.offered) << "count " << c.count << ", top " << c.top;
    }
}

}  // namespace
}  // namespace MyProject
