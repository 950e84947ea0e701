// Where the falling-balls screen stands in its host with the last mission's largest baskets: the sample
// and both answer baskets inside the work area and apart, every ball inside its basket, at the 16:9
// windows and the 4:3 one the touch play uses. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapePanel.h"

namespace MyProject {
namespace {

using WisdomFallShape1::ShapePanel;

const TestSupport::WindowSize kSizes[] = {TestSupport::kSixteenByNine[0], TestSupport::kSixteenByNine[1], {1024, 768}};

class WisdomFallShape1Layout : public ::testing::TestWithParam<TestSupport::WindowSize> {};

TEST_P(WisdomFallShape1Layout, TheBasketsStayInTheWorkAreaApartWithEveryBallInside) {
    const TestSupport::WindowSize size = GetParam();
    WorkLayoutTest::WorkInWindow work(size);
    WorkPlayerSupport::WorkPlayer& player = work.Player();
    ASSERT_TRUE(player.Open(WorkId("wisdom_fall_shape_1"), MissionNumber(10))) << player.Failure();
    player.Step(120);  // the balls dropped in
    work.Shot("wisdom_fall_shape_1_layout");
    const TestSupport::ScreenBox area = WorkLayoutTest::WorkInWindow::WorkArea();
    ASSERT_FALSE(area.IsEmpty());
    std::vector<ShapePanel*> panels{player.TaskRoot()->Find("Sample/Panel")->GetComponent<ShapePanel>()};
    for (ShapePanel* panel : player.TaskRoot()->Find("Choices")->GetComponentsInChildren<ShapePanel>())
        if (panel->GetNode()->ActiveInHierarchy()) panels.push_back(panel);
    ASSERT_EQ(panels.size(), 3u) << "the sample and two answers";
    std::vector<TestSupport::ScreenBox> baskets;
    for (ShapePanel* panel : panels) {
        const TestSupport::ScreenBox basket = TestSupport::BoxOf(panel->GetNode()->Find("Basket"));
        EXPECT_TRUE(area.Holds(basket, 6 * size.Scale())) << panel->GetNode()->Parent()->Name() << " " << basket << " leaves the work area " << area;
        for (const WisdomFallShape1::ShapeSprite* ball : panel->ShapeSprites())
            if (ball->GetNode()->ActiveInHierarchy()) {
                const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(ball->SpriteRenderer()->GetNode());
                EXPECT_TRUE(basket.Holds(box)) << "a ball " << box << " outside its basket " << basket;
            }
        for (const TestSupport::ScreenBox& other : baskets) EXPECT_FALSE(basket.Overlaps(other)) << basket << " overlaps " << other;
        baskets.push_back(basket);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WisdomFallShape1Layout, ::testing::ValuesIn(kSizes), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
