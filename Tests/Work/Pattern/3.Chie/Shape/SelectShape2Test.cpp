// The picture-to-panel shape work on its shipped template and rows: panels and cards show the same pictures,
// a card goes onto any panel of its shape, a card on another shape is one miss and goes back, and the task is
// answered after the last card; the base plate's colour goes round with the task id, the hand hint comes on
// its tasks only.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Shape/SelectShapeFinders.h"
#include "Tests/Work/Pattern/3.Chie/Shape/ShapeBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape2/SelectShape2Controller.h"

namespace MyProject::SelectShape2 {
namespace {

// The static is built on the first call and then kept, so both tests and all their boards read one
// row object, and the returned reference stays good for the whole run.
const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow shipped("select_shape_2");
    return shipped;
}

TEST(SelectShape2Screen, EveryCardGoesOntoAPanelOfItsShapeBeforeTheTaskIsAnswered) {
    // Task 31 shows three pairs.
    AdditionCoreTest::Board b;
    // A fatal check, because the lines below follow b.root without testing it again.
    ASSERT_NE(ShapeBoard::SetUpTask<SelectShape2Controller>(b, Shipped(), 31), nullptr);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
    std::vector<std::string> panelShapes, cardShapes;
    for (auto* panel : b.root->GetComponentsInChildren<SelectShape::ShapePanel>(false)) panelShapes.push_back(SelectShapeFinders::ShapeShown(panel->m_spriteRenderer->GetNode()));
    for (auto* card : b.root->GetComponentsInChildren<DraggableSpriteCard>(false)) cardShapes.push_back(SelectShapeFinders::ShapeShown(card->GetNode()->Find("Sprite")));
    ASSERT_EQ(panelShapes.size(), 3u);
    // Both lists come in the order of the node tree, which need not agree between panels and
    // cards. Sorting leaves only the shapes to compare, and keeps duplicates, so two circles
    // against one would still fail.
    std::sort(panelShapes.begin(), panelShapes.end());
    std::sort(cardShapes.begin(), cardShapes.end());
    EXPECT_EQ(panelShapes, cardShapes) << "a panel per card, of its shape";
    // A set drops duplicates, so a size of 3 means three different shapes. The countdown of right
    // moves below rests on this: each card then fits one panel only.
    EXPECT_EQ(std::set<std::string>(panelShapes.begin(), panelShapes.end()).size(), 3u);

    const WorkPlayerSupport::Moves wrong = SelectShapeFinders::PanelMoves(b.root, false);
    ASSERT_FALSE(wrong.empty());
    // A move is a pair: the dragged card first, its target second. The place is copied before the
    // drag, as the node itself moves.
    const glm::vec3 home = wrong.front().first->LocalPosition();
    // Made before the first drag and kept to the end, so the last count also shows that the three
    // right drags added no miss.
    TestSupport::MissRecorder misses;
    ShapeBoard::Drag(b, wrong.front());
    EXPECT_EQ(misses.count, 1) << "a card on another shape is one miss";
    EXPECT_NEAR(wrong.front().first->LocalPosition().x, home.x, 0.01f) << "and goes back";
    // The moves are asked for again in each round, as a placed card must drop out of them: 3, then
    // 2, then 1 are left.
    for (int k = 0; k < 3; ++k) {
        const WorkPlayerSupport::Moves right = SelectShapeFinders::PanelMoves(b.root, true);
        ASSERT_EQ(right.size(), static_cast<size_t>(3 - k)) << "placed cards stay";
        ShapeBoard::Drag(b, right.front());
        if (k < 2) {
            EXPECT_TRUE(b.host.answers.empty()) << "cards are left to place";
        }
    }
    // The whole list is compared: one true and no false before it. The miss above therefore
    // reached the recorder but not the host's answers.
    b.Seconds(4.0f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
    EXPECT_EQ(misses.count, 1);
    EXPECT_TRUE(b.root->Find("Checkmark")->ActiveSelf());
}

TEST(SelectShape2Screen, TheBaseColourGoesRoundWithTheTaskAndTheHintComesOnItsTasks) {
    // Three colours in turn: task 4 is back at the colour of task 1, as (4 - 1) % 3 and (1 - 1) %
    // 3 are both 0.
    const std::vector<std::pair<int, CommonSpriteColorType>> cases{
        {1, CommonSpriteColorType::ORANGE}, {2, CommonSpriteColorType::YELLOW_GREEN}, {3, CommonSpriteColorType::AQUA}, {4, CommonSpriteColorType::ORANGE}};
    for (const auto& [taskId, color] : cases) {
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShape2Controller>(b, Shipped(), taskId), nullptr);
        const Platform::Color shown = b.root->Find("Base")->GetComponent<Platform::SpriteRenderer>()->GetColor();
        const Platform::Color want = CommonSpriteColorTypeExtensionMethods::GetColor(color);
        EXPECT_NEAR(shown.r, want.r, 1e-4f) << "task " << taskId;
        EXPECT_NEAR(shown.g, want.g, 1e-4f) << "task " << taskId;
        EXPECT_NEAR(shown.b, want.b, 1e-4f) << "task " << taskId;
    }
    // Tasks 10 and 12 are the neighbours of 11, and 1 and 50 the ends of the shipped range. Task 1
    // also rules out a hint that repeats every ten tasks, since 1 and 11 have the same last digit.
    for (const int taskId : {11, 1, 10, 12, 50}) {
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShape2Controller>(b, Shipped(), taskId), nullptr);
        auto* hint = b.root->Find("DragTutorial")->GetComponent<DragTutorial>();
        EXPECT_EQ(hint->IsPlaying(), taskId == 11) << "task " << taskId;
    }
}

}  // namespace
}  // namespace MyProject::SelectShape2
