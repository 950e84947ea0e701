// The shape connect work on its shipped template and rows: with one picture the left shows the asked
// shape only, with two the other picture has no shape at the right; a line to the other shape is one miss
// and leaves the task open, the line to the picture's own shape ends it; a tap speaks and answers nothing.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Shape/SelectShapeFinders.h"
#include "Tests/Work/Pattern/3.Chie/Shape/ShapeBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape4/SelectShape4Controller.h"

namespace MyProject::SelectShape4 {
namespace {

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow shipped("select_shape_4");
    return shipped;
}

// One finger from the start dot to the end dot, resting there a frame before it lifts.
void Line(AdditionCoreTest::Board& b, const std::pair<Platform::Node*, Platform::Node*>& line) {
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(line.first);
    const glm::vec2 to = Platform::UITestInput::ScreenPosition(line.second);
    Platform::UITestInput::Press(from);
    for (int f = 1; f <= 8; ++f) Platform::UITestInput::MoveTo(from + (to - from) * (static_cast<float>(f) / 8.0f), 0, f);
    Platform::UITestInput::Release(to, 0, 10);
    b.engine.Step(12);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
}

TEST(SelectShape4Screen, OnlyThePictureWithItsShapeAtTheRightConnectsAndAWrongLineIsOneMiss) {
    struct Case {
        int taskId;
        size_t pictures;
    };
    // Tasks 1 to 10 show one picture, 41 to 50 two (as the shipped rows give them).
    for (const Case& c : {Case{1, 1}, Case{46, 2}}) {
        SCOPED_TRACE("task " + std::to_string(c.taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShape4Controller>(b, Shipped(), c.taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
        std::vector<std::string> pictures, shapes;
        for (auto* panel : AdditionCoreTest::Shown<ShapePanel>(b.root)) {
            if (panel->m_spriteRenderer.Get()) pictures.push_back(SelectShapeFinders::ShapeShown(panel->m_spriteRenderer->GetNode()));
            else shapes.push_back(SelectShapeFinders::ShapeShown(panel->m_shapeInfoPanel->m_shapeSpriteRenderer->GetNode()));
        }
        ASSERT_EQ(pictures.size(), c.pictures);
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_NE(shapes[0], shapes[1]);
        size_t matched = 0;
        for (const std::string& picture : pictures) matched += std::count(shapes.begin(), shapes.end(), picture);
        EXPECT_EQ(matched, 1u) << "exactly one pair matches";
        if (c.pictures == 2) {
            EXPECT_NE(pictures[0], pictures[1]);
        }

        // A tap on a panel speaks its shape and answers nothing.
        b.Tap(AdditionCoreTest::Shown<ShapePanel>(b.root).front()->GetNode());
        EXPECT_TRUE(b.host.answers.empty());

        const WorkPlayerSupport::Moves wrong = SelectShapeFinders::ConnectLines(b.root, false);
        const WorkPlayerSupport::Moves right = SelectShapeFinders::ConnectLines(b.root, true);
        ASSERT_EQ(wrong.size(), 1u);
        ASSERT_EQ(right.size(), 1u);
        Line(b, wrong.front());
        b.Seconds(1.5f);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        if (c.pictures == 2) {
            // The other picture: no shape at the right takes it.
            Platform::Node* other = nullptr;
            for (auto* panel : AdditionCoreTest::Shown<ShapePanel>(b.root))
                if (panel->m_spriteRenderer.Get() && panel->GetDragConnectDot()->GetNode() != right.front().first) other = panel->GetDragConnectDot()->GetNode();
            ASSERT_NE(other, nullptr);
            Line(b, {other, right.front().second});
            b.Seconds(1.5f);
            EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << "a line from the other picture is wrong";
        }
        Line(b, right.front());
        b.engine.RunUntil([&] { return b.host.Rights() == 1; }, 60 * 10);
        ASSERT_FALSE(b.host.answers.empty());
        EXPECT_TRUE(b.host.answers.back());
        EXPECT_EQ(b.host.Rights(), 1);
    }
}

TEST(SelectShape4Screen, TheHandHintComesOnItsTasksWhenTheFirstPictureHasAPartner) {
    for (const int taskId : {6, 7, 1}) {
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShape4Controller>(b, Shipped(), taskId), nullptr);
        // With one picture the first left panel always shows the asked shape.
        EXPECT_EQ(b.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(), taskId % 50 == 6) << "task " << taskId;
    }
}

}  // namespace
}  // namespace MyProject::SelectShape4
