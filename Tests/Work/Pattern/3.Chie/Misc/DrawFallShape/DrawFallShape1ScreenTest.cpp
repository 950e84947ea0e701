// The ball-painting screen on its shipped template and row: the title names the vanishing and the paint
// colour in their colours and speaks them between its two pieces; the grid has the basket's size and
// starts empty; a stroke paints or erases by its first square and a wrong grid is no miss, the hint
// marks the first square that differs (white to clear, the paint colour to paint); the matching grid,
// whatever the order of strokes, plays the fall and answers once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/DrawFallShapeMaster/Master/Generated/Scripts/Runtime/WorkDrawFallShape1Master.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DirectionCube/DirectionCubeScreenBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawFallShape/DrawFallShapeFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawFallShape/Scripts/DrawFallShape1/DrawFallShape1Controller.h"

namespace MyProject::DrawFallShape1 {
namespace {

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("draw_fall_shape_1");
    return row;
}

DrawFallShape1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    return DirectionCube::ScreenBoard::SetUpTask<DrawFallShape1Controller>(b, Shipped(), "draw_fall_shape_1", taskId);
}

bool SameColor(const Platform::Color& a, const Platform::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

WisdomFallShape1::ShapePanel* Sample(Platform::Node* task) { return task->Find("Sample/Panel")->GetComponent<WisdomFallShape1::ShapePanel>(); }

std::vector<Platform::Node*> Squares(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (const auto& square : WisdomDrawSquareFinders::PaintSquares(task)) out.push_back(square.node);
    return out;
}

std::vector<bool> Painted(Platform::Node* task) {
    std::vector<bool> on;
    for (const auto& square : WisdomDrawSquareFinders::PaintSquares(task)) on.push_back(square.isOn);
    return on;
}

// The colour row of the task's colours whose colour the renderer shows.
const CommonSpriteColorMaster* ColourRow(const WorkDrawFallShape1Master& task, const Platform::Color& shown) {
    for (const auto* list : {&task.VanishColorTypes(), &task.ColorTypes()})
        for (CommonSpriteColorType type : *list)
            if (const CommonSpriteColorMaster* row = CommonSpriteColorMasterTable::FindByColorType(type); row && SameColor(row->Color(), shown)) return row;
    return nullptr;
}

const WorkDrawFallShape1Master& TaskRow(int taskId) {
    static const auto tasks = WorkDrawFallShape1Master::LoadTableObject(Shipped().Row().TablePath("tasks"));
    return *IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
}

Platform::SpriteRenderer* Renderer(Platform::Node* task, const char* path) { return task->Find(path)->GetComponent<Platform::SpriteRenderer>(); }

TEST(DrawFallShape1Screen, TheTitleNamesBothColoursInTheirColoursAndSpeaksThemBetweenItsPieces) {
    for (const int taskId : {1, 50}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(SetUpTask(b, taskId), nullptr);
        const WisdomFallShape1::ShapePanel* sample = Sample(b.root);
        const auto blue = std::find_if(sample->ShapeSprites().begin(), sample->ShapeSprites().end(),
                                       [](const WisdomFallShape1::ShapeSprite* ball) { return ball->GetNode()->ActiveSelf() && ball->IsBlue(); });
        ASSERT_NE(blue, sample->ShapeSprites().end());
        const CommonSpriteColorMaster* vanish = ColourRow(TaskRow(taskId), (*blue)->SpriteRenderer()->GetColor());
        const CommonSpriteColorMaster* paint = ColourRow(TaskRow(taskId), Renderer(Squares(b.root).front(), "Fill")->color());
        ASSERT_NE(vanish, nullptr);
        ASSERT_NE(paint, nullptr);
        EXPECT_NE(vanish, paint);
        const WorkTitle expected = WorkRowTitleFormat::Format(
            Shipped().Row().Title(), {{"vanish", vanish->Name(), vanish->VoiceFileName()},
                                      {"vanish_rgb", Sorvel::ColorUtils::ToRGBHtmlStringLower(vanish->Color()), ""},
                                      {"paint", paint->Name(), paint->VoiceFileName()},
                                      {"paint_rgb", Sorvel::ColorUtils::ToRGBHtmlStringLower(paint->Color()), ""}});
        EXPECT_EQ(b.host.title.text, expected.text);
        EXPECT_EQ(b.host.title.voiceFileNames, expected.voices);
        ASSERT_EQ(b.host.title.voiceFileNames.size(), 4u);
        EXPECT_EQ(b.host.title.voiceFileNames[0], vanish->VoiceFileName());
        EXPECT_EQ(b.host.title.voiceFileNames[2], paint->VoiceFileName());
        // Some ball of the paint colour stands in the basket: value 2 wears it.
        EXPECT_TRUE(std::any_of(sample->ShapeSprites().begin(), sample->ShapeSprites().end(), [&](const WisdomFallShape1::ShapeSprite* ball) {
            return ball->GetNode()->ActiveSelf() && SameColor(ball->SpriteRenderer()->GetColor(), paint->Color());
        }));
    }
}

TEST(DrawFallShape1Screen, AStrokePaintsOrErasesByItsFirstSquareTheHintMarksTheFirstDifferenceAndTheMatchAnswersOnce) {
    for (const int taskId : {1, 36}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(SetUpTask(b, taskId), nullptr);
        const std::vector<Platform::Node*> squares = Squares(b.root);
        const std::vector<bool> answer = DrawFallShapeFinder::PaintedFall(b.root);
        ASSERT_EQ(squares.size(), static_cast<size_t>(Sample(b.root)->ShapeData()->Count())) << "one square per cell of the basket";
        ASSERT_EQ(answer.size(), squares.size());
        ASSERT_EQ(Painted(b.root), std::vector<bool>(squares.size(), false)) << "the grid starts empty";
        ASSERT_NE(std::find(answer.begin(), answer.end(), true), answer.end());
        ASSERT_NE(std::find(answer.begin(), answer.end(), false), answer.end());
        const Platform::Color paint = Renderer(squares.front(), "Fill")->color();
        Platform::Node* hint = b.root->Find("Paint/Grid/Hint");
        ASSERT_NE(hint, nullptr);

        // A wrong square first: after the pause the hint stands on it, white, for it must be cleared.
        const size_t wrong = static_cast<size_t>(std::find(answer.begin(), answer.end(), false) - answer.begin());
        WisdomDrawSquareFinders::Stroke(b.engine, {squares[wrong]});
        b.Seconds(5.0f);
        EXPECT_TRUE(b.host.answers.empty()) << "a wrong grid is no miss";
        EXPECT_TRUE(hint->ActiveSelf());
        EXPECT_NEAR(hint->LocalPosition().x, squares[wrong]->LocalPosition().x, 1e-4f);
        EXPECT_NEAR(hint->LocalPosition().y, squares[wrong]->LocalPosition().y, 1e-4f);
        EXPECT_TRUE(SameColor(Renderer(b.root, "Paint/Grid/Hint")->GetColor(), Platform::Color::White()));
        // Cleared again, the next difference is the first square to paint, in the paint colour.
        WisdomDrawSquareFinders::Stroke(b.engine, {squares[wrong]});
        b.Seconds(5.0f);
        const size_t first = static_cast<size_t>(std::find(answer.begin(), answer.end(), true) - answer.begin());
        EXPECT_NEAR(hint->LocalPosition().x, squares[first]->LocalPosition().x, 1e-4f);
        EXPECT_NEAR(hint->LocalPosition().y, squares[first]->LocalPosition().y, 1e-4f);
        EXPECT_TRUE(SameColor(Renderer(b.root, "Paint/Grid/Hint")->GetColor(), paint));

        // One stroke over every square paints them all (the first was empty); one from a painted square
        // over the squares outside the answer erases them, and the grid then matches.
        WisdomDrawSquareFinders::Stroke(b.engine, squares);
        EXPECT_EQ(Painted(b.root), std::vector<bool>(squares.size(), true));
        EXPECT_TRUE(b.host.answers.empty());
        std::vector<Platform::Node*> outside;
        for (size_t i = 0; i < squares.size(); ++i)
            if (!answer[i]) outside.push_back(squares[i]);
        WisdomDrawSquareFinders::Stroke(b.engine, outside);
        EXPECT_EQ(Painted(b.root), answer);
        b.engine.Step(2);
        b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
        EXPECT_EQ(b.host.answers, std::vector<bool>{true});

        // The vanishing balls have shrunk away, the squares' frames faded and the basket around the painted fills shows.
        for (const WisdomFallShape1::ShapeSprite* ball : Sample(b.root)->ShapeSprites())
            if (ball->GetNode()->ActiveSelf() && ball->IsBlue()) {
                EXPECT_LT(ball->GetNode()->LocalScale().x, 0.01f);
            }
        EXPECT_NEAR(Renderer(b.root, "Paint/Grid/Basket")->GetColor().a, 1.0f, 0.01f);
        for (size_t i = 0; i < squares.size(); ++i) {
            EXPECT_LT(Renderer(squares[i], "Frame")->GetColor().a, 0.01f) << "square " << i;
            if (answer[i]) {
                EXPECT_GT(Renderer(squares[i], "Fill")->GetColor().a, 0.99f) << "painted square " << i;
            }
        }
        // The checkmark at the grid's bottom-right corner.
        Platform::Node* checkmark = b.root->Find("Paint/Grid/Checkmark");
        EXPECT_TRUE(checkmark->ActiveSelf());
        float right = -1e9f, bottom = 1e9f;
        for (Platform::Node* square : squares) right = std::max(right, square->LocalPosition().x), bottom = std::min(bottom, square->LocalPosition().y);
        const float half = b.root->GetComponent<DrawFallShape1Controller>()->m_colorSquareLayoutSpacing / 2.0f;
        EXPECT_NEAR(checkmark->LocalPosition().x, right + half, 1e-4f);
        EXPECT_NEAR(checkmark->LocalPosition().y, bottom - half, 1e-4f);

        // Painting on after the match answers nothing more.
        WisdomDrawSquareFinders::Stroke(b.engine, {squares[first]});
        WisdomDrawSquareFinders::Stroke(b.engine, {squares[first]});
        b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
        EXPECT_EQ(b.host.answers.size(), 1u) << "answered once";
    }
}

// The balls of the sample fall where the grid was painted: each ball of the paint colour that is left
// comes to rest on a painted square's row and column.
TEST(DrawFallShape1Screen, TheFallEndsWithTheBallsOfThePaintColourOnThePaintedSquares) {
    AdditionCoreTest::Board b;
    DrawFallShape1Controller* screen = SetUpTask(b, 26);
    ASSERT_NE(screen, nullptr);
    // The balls drop in first: they rest in their places before anything is painted.
    Platform::Task<> dropIn = screen->OnAfterPlayInAsync();
    ASSERT_TRUE(b.engine.RunUntil([&] { return dropIn.IsCompleted(); }, 3'000));
    WisdomFallShape1::ShapePanel* sample = Sample(b.root);
    const int width = sample->ShapeData()->Width();
    std::vector<glm::vec3> starts;
    for (const WisdomFallShape1::ShapeSprite* ball : sample->ShapeSprites()) starts.push_back(ball->GetNode()->LocalPosition());
    const float row = starts.front().y - starts[static_cast<size_t>(width)].y;
    const std::vector<Platform::Node*> squares = Squares(b.root);
    const std::vector<bool> answer = DrawFallShapeFinder::PaintedFall(b.root);
    const Platform::Color paint = Renderer(squares.front(), "Fill")->color();
    std::vector<Platform::Node*> painted;
    for (size_t i = 0; i < squares.size(); ++i)
        if (answer[i]) painted.push_back(squares[i]);
    // Painted in reverse order, one square per stroke.
    for (auto it = painted.rbegin(); it != painted.rend(); ++it) WisdomDrawSquareFinders::Stroke(b.engine, {*it});
    b.engine.Step(2);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    ASSERT_EQ(b.host.answers, std::vector<bool>{true});
    std::vector<bool> landed(squares.size(), false);
    for (size_t i = 0; i < starts.size(); ++i) {
        const WisdomFallShape1::ShapeSprite* ball = sample->ShapeSprites()[i];
        if (!ball->GetNode()->ActiveSelf() || ball->IsBlue() || !SameColor(ball->SpriteRenderer()->GetColor(), paint)) continue;
        const int fallen = static_cast<int>(std::lround((starts[i].y - ball->GetNode()->LocalPosition().y) / row));
        landed[i + static_cast<size_t>(fallen * width)] = true;
    }
    EXPECT_EQ(landed, answer);
}

}  // namespace
}  // namespace MyProject::DrawFallShape1
