/*
 * Plays fade-ins on cells of a grid and reads alpha, local position and scale after a counted
 * number of engine steps, 60 to the second. PlayFadeIn sorts the cells, staggers their tweens by
 * an interval and returns one sequence, while GetTween hands out the tween of a single cell. Stop
 * acts differently depending on whether that tween was placed in a sequence, which the later tests
 * pin down.
 */
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include <gtest/gtest.h>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {
namespace {

using Platform::Node;

class Grid final : public Platform::Component {};

class TweenFadeInPlayerTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Grid* grid = Node::Create("Grid")->AddComponent<Grid>();

    // A cell in a slot at (x, y); the cell itself rests at local 0.
    TweenFadeInPlayer* Cell(float x, float y, bool isScale = false) {
        // The slot carries the grid position, so the cell's own local y can end at 0 wherever the
        // slot lies.
        Node* slot = Node::Create("Slot", grid->GetNode());
        slot->SetLocalPosition({x, y, 0});
        Node* cell = Node::Create("Cell", slot);
        auto* player = cell->AddComponent<TweenFadeInPlayer>();
        player->m_canvasGroup = cell->AddComponent<Platform::CanvasGroup>();
        player->m_setting.m_isScale = isScale;
        return player;
    }
    static float Alpha(TweenFadeInPlayer* p) { return p->m_canvasGroup->alpha(); }
};

TEST_F(TweenFadeInPlayerTest, CellsStartInReadingOrder) {
    TweenFadeInPlayer* a = Cell(0, 100);
    TweenFadeInPlayer* b = Cell(-50, 100);
    TweenFadeInPlayer* c = Cell(0, 0);
    // The higher row goes first and then the smaller x, so the order is b, a, c with starts at 0,
    // 0.5 and 1.0 s. At 0.1 s b alone is visible, at 0.6 s a has joined, and after 96 steps (1.6
    // s) c has finished too.
    TweenFadeInPlayerExtensionMethods::PlayFadeIn({a, b, c}, grid, 0.5f, 0);
    for (auto* p : {a, b, c}) EXPECT_EQ(Alpha(p), 0) << "hidden from the start";
    engine.Step(6);  // 0.1 s
    EXPECT_GT(Alpha(b), 0);
    EXPECT_EQ(Alpha(a), 0);
    engine.Step(30);  // 0.6 s
    EXPECT_GT(Alpha(a), 0);
    EXPECT_EQ(Alpha(c), 0);
    engine.Step(60);
    for (auto* p : {a, b, c}) {
        EXPECT_FLOAT_EQ(Alpha(p), 1);
        EXPECT_NEAR(p->GetNode()->LocalPosition().y, 0, 1e-4);
    }
}

TEST_F(TweenFadeInPlayerTest, TheLastOfTenStartsNineIntervalsAfterTheDelay) {
    std::vector<TweenFadeInPlayer*> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(Cell(float(i) * 10, 0));
    Platform::Sequence s = TweenFadeInPlayerExtensionMethods::PlayFadeIn(cells, grid, 0.05f, 0.25f);
    // The last start is 9 x 0.05 = 0.45 s and a cell's tween takes 0.5 s. The delay is not part of
    // Duration.
    EXPECT_NEAR(s.Duration(), 0.45f + 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(s.Delay(), 0.25f);
    // 41 steps are 0.683 s and 44 steps are 0.733 s, on either side of the last start at 0.25 +
    // 0.45 = 0.7 s.
    engine.Step(41);  // just before 0.7 s: 0.45 after the delay
    EXPECT_EQ(Alpha(cells[9]), 0);
    engine.Step(3);
    EXPECT_GT(Alpha(cells[9]), 0);
    Platform::Sequence empty = TweenFadeInPlayerExtensionMethods::PlayFadeIn({}, grid, 0.05f, 0);
    EXPECT_FLOAT_EQ(empty.Duration(), 0);
}

TEST_F(TweenFadeInPlayerTest, StopShowsOnlyACellWhoseTweenWasNotPlaced) {
    TweenFadeInPlayer* loose = Cell(0, 0);
    loose->GetTween();
    engine.Step(10);
    EXPECT_EQ(Alpha(loose), 0) << "returned paused";
    // A tween that no sequence took would leave the cell hidden, so Stop puts the cell in its
    // final state.
    loose->Stop();
    EXPECT_FLOAT_EQ(Alpha(loose), 1);
    EXPECT_FLOAT_EQ(loose->GetNode()->LocalPosition().y, 0);
    loose->Stop();  // nothing left to stop

    TweenFadeInPlayer* placed = Cell(0, 50);
    TweenFadeInPlayerExtensionMethods::PlayFadeIn({placed}, grid, 0, 0);
    engine.Step(6);
    float alpha = Alpha(placed);
    placed->Stop();
    EXPECT_FLOAT_EQ(Alpha(placed), alpha) << "runs on with its sequence";
    // With the 6 steps before, this makes 46 steps or about 0.77 s, past the 0.5 s of the tween.
    engine.Step(40);
    EXPECT_FLOAT_EQ(Alpha(placed), 1);
}

TEST_F(TweenFadeInPlayerTest, TheScaleVariantPopsFromZeroAndIsNotRecorded) {
    TweenFadeInPlayer* cell = Cell(0, 0, true);
    Platform::Tween t = cell->GetTween();
    EXPECT_EQ(cell->GetNode()->LocalScale().x, 0);
    cell->Stop();
    EXPECT_EQ(cell->GetNode()->LocalScale().x, 0) << "Stop does not touch it";
    // Unlike the paused fade tween, this one runs without being placed in a sequence, and 35 steps
    // (0.58 s) bring it to full scale.
    engine.Step(35);
    EXPECT_FLOAT_EQ(cell->GetNode()->LocalScale().x, 1);
    (void)t;
}

}  // namespace
}  // namespace MyProject
