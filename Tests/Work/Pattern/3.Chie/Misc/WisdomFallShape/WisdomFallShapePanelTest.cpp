// The ball panel of the shipped template on its own: the fall moves each ball by the vanished balls
// below it only (an empty gap stays), for its own time, and ends at once when nothing falls; the drop-in
// gives hidden balls their time slot and lands before a fall; the last ball is the bottom-right cell's even
// when it is hidden.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"

namespace {

using namespace MyProject;
using namespace MyProject::WisdomFallShape1;

const glm::vec2 kSpacing{0.8f, 0.8f};

class WisdomFallShapePanel : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        library = Platform::TemplateLibrary::FromFolder(MasterTest::ShippedRoot());
    }
    // A fresh copy of the work's sample panel, set up with the grid.
    ShapePanel* Panel(const char* digits) {
        Platform::Node* task = Platform::Instantiate(*library->GetTemplate("Work/WisdomFallShape1"));
        auto* panel = task->Find("Sample/Panel")->GetComponent<ShapePanel>();
        const FaceShapeData grid(ShapeData(digits), false, 0);
        using T = CommonSpriteColorType;
        const std::vector<T> types{T::RED, T::GREEN, T::BLUE};
        panel->Setup(grid, CommonSpriteColorTypeExtensionMethods::GetColors(types), CommonSpriteColorTypeExtensionMethods::GetSphereShadowColors(types),
                     kSpacing, -0.1f, 0.8f, {0.5f, 0.5f});
        engine.Step();
        return panel;
    }
    static float Y(const ShapePanel* panel, int cell) { return panel->ShapeSprites()[static_cast<size_t>(cell)]->GetNode()->LocalPosition().y; }

    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    std::shared_ptr<Platform::TemplateLibrary> library;
};

// Column 0 top down (2, 0, 1, 2), column 1 (3, 1, 1, 2): the top left ball falls one row past the gap,
// the top right one two rows, taking duration + durationRate.
TEST_F(WisdomFallShapePanel, EachBallFallsByTheVanishedBallsBelowItForItsOwnTime) {
    ShapePanel* panel = Panel("23\n01\n11\n22");
    std::vector<float> before;
    for (int i = 0; i < 8; ++i) before.push_back(Y(panel, i));
    Platform::Task<> fall = panel->PlayMoveAsync(0.4f, 0.1f, Platform::Ease::Linear);
    engine.Step(27);  // 0.45 s: the one-row fall is over, the two-row one is not
    EXPECT_NEAR(Y(panel, 0), before[0] - 0.8f, 1e-3f);
    EXPECT_GT(Y(panel, 1), before[1] - 1.6f + 0.05f);
    EXPECT_FALSE(fall.IsCompleted());
    ASSERT_TRUE(engine.RunUntil([&] { return fall.IsCompleted(); }, 120));
    EXPECT_NEAR(Y(panel, 1), before[1] - 1.6f, 1e-3f);
    for (int i : {6, 7}) EXPECT_FLOAT_EQ(Y(panel, i), before[static_cast<size_t>(i)]) << "the floor row stays";
    for (int i : {3, 4, 5}) EXPECT_FLOAT_EQ(Y(panel, i), before[static_cast<size_t>(i)]) << "vanishing balls do not move";
}

// A right answer while the balls still drop in: they land first, shown, and fall from their places.
TEST_F(WisdomFallShapePanel, AFallDuringTheDropInStartsFromTheLandedBalls) {
    ShapePanel* panel = Panel("2\n1");
    const float place = Y(panel, 0);
    panel->PlayInTween(0.3f, 1.5f, 0.5f, 0.2f);
    engine.Step(2);
    Platform::Task<> fall = panel->PlayMoveAsync(0.4f, 0.1f, Platform::Ease::Linear);
    ASSERT_TRUE(engine.RunUntil([&] { return fall.IsCompleted(); }, 120));
    EXPECT_NEAR(Y(panel, 0), place - 0.8f, 1e-3f);
    EXPECT_EQ(panel->ShapeSprites()[0]->SpriteRenderer()->GetColor().a, 1.0f);
}

TEST_F(WisdomFallShapePanel, NothingAboveAVanishingBallEndsTheFallAtOnce) {
    ShapePanel* panel = Panel("10\n21");
    Platform::Task<> fall = panel->PlayMoveAsync(0.4f, 0.1f, Platform::Ease::Linear);
    EXPECT_TRUE(fall.IsCompleted());
}

TEST_F(WisdomFallShapePanel, HiddenBallsKeepTheirDropInSlotAndTheLastBallIsTheBottomRightCell) {
    ShapePanel* panel = Panel("000\n120");
    const float interval = 0.1f;
    Platform::Sequence in = panel->PlayInTween(0.2f, 1.5f, 0.5f, interval);
    ShapeSprite* first = panel->ShapeSprites()[3];
    EXPECT_EQ(first->SpriteRenderer()->GetColor().a, 0.0f) << "invisible from the call on";
    engine.Step(15);  // 0.25 s: still in the three slots of the empty cells
    EXPECT_EQ(first->SpriteRenderer()->GetColor().a, 0.0f);
    engine.Step(6);  // 0.35 s: the first ball's slot has come
    EXPECT_GT(first->SpriteRenderer()->GetColor().a, 0.0f);
    EXPECT_EQ(panel->ShapeSprites()[4]->SpriteRenderer()->GetColor().a, 0.0f) << "the next slot has not come";
    EXPECT_EQ(panel->LastShapeSprite(), panel->ShapeSprites().back());
    EXPECT_FALSE(panel->LastShapeSprite()->GetNode()->ActiveSelf());
    in.Kill();
}

}  // namespace
