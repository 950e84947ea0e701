/*
 * Checks the dot block at two levels: the position formula by itself, with exact coordinates, and
 * the instantiated block with its real dots. The block tests call Setup several times on one
 * layout, because each call has to undo what the one before left behind, both the dots and the
 * hidden state.
 */
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDot.h"

namespace MyProject {
namespace {

using Platform::Node;

TEST(NumberDotPositions, RowsOfFiveFromTheTopLeftCentredByTheFirstRowAndTheRowCount) {
    struct Case { int count; int index; glm::vec2 at; };
    // Seven dots make rows of five and two, so x runs from -2 to 2 and y is 0.5 or -0.5. The short
    // second row starts at x -2 under the first and is not centred by itself. Eleven dots make
    // three rows at y 1, 0 and -1.
    for (const Case& c : {Case{7, 0, {-2, 0.5f}}, Case{7, 4, {2, 0.5f}}, Case{7, 5, {-2, -0.5f}}, Case{7, 6, {-1, -0.5f}},
                          Case{3, 0, {-1, 0}}, Case{3, 2, {1, 0}}, Case{1, 0, {0, 0}}, Case{11, 10, {-2, -1}}, Case{11, 0, {-2, 1}}}) {
        EXPECT_EQ(NumberDotLayout::DotPosition(c.index, c.count, 1.0f), c.at) << c.count << " dots, dot " << c.index;
    }
}

class NumberDotLayoutTest : public CountingTest::CountingTest {
protected:
    NumberDotLayout* layout = Instantiate("Common/NumberDot/NumberDotLayout")->GetComponent<NumberDotLayout>();
};

TEST_F(NumberDotLayoutTest, ASetupReplacesTheDotsOfTheLastOne) {
    layout->Setup(7);
    ASSERT_EQ(layout->Dots().size(), 7u);
    const glm::vec3 first = layout->Dots()[0]->GetNode()->LocalPosition();
    // Dot 0 of 7 sits at (-2, 0.5) for a spacing of 1. The block's spacing is 0.3, which gives
    // (-0.6, 0.15).
    EXPECT_FLOAT_EQ(first.x, -2 * 0.3f);
    EXPECT_FLOAT_EQ(first.y, 0.5f * 0.3f);
    for (auto* dot : layout->Dots()) EXPECT_EQ(dot->GetNode()->Parent(), layout->GetNode()) << "beside the template";

    layout->Setup(3);
    // A frame passes before the children are counted, so the old dots need not vanish within Setup
    // itself.
    engine.Step();
    EXPECT_EQ(layout->Dots().size(), 3u);
    EXPECT_EQ(layout->GetNode()->GetComponentsInChildren<NumberDot>(false).size(), 3u) << "the seven are gone";
}

TEST_F(NumberDotLayoutTest, AboveTheMaximumTheBlockHidesAndAtZeroItStaysEmpty) {
    layout->Setup(16);
    engine.Step();
    EXPECT_FALSE(layout->GetNode()->ActiveSelf());
    EXPECT_TRUE(layout->Dots().empty());
    // Comes after a count that hid the block, so Setup must also switch it on again.
    layout->Setup(0);
    EXPECT_TRUE(layout->GetNode()->ActiveSelf());
    EXPECT_TRUE(layout->Dots().empty());
    layout->Setup(15);
    EXPECT_EQ(layout->Dots().size(), 15u) << "the maximum itself shows as dots";
}

TEST_F(NumberDotLayoutTest, SetColorTintsEveryDot) {
    layout->Setup(4);
    const Platform::Color red{1, 0, 0, 1};
    layout->SetColor(red);
    for (auto* dot : layout->Dots()) EXPECT_EQ(dot->GetNode()->GetComponent<Platform::SpriteRenderer>()->color(), red);
    EXPECT_NO_THROW(NumberDotLayoutExtensionMethods::SetupIfNotNull(nullptr, 3)) << "a template without a block";
}

}  // namespace
}  // namespace MyProject
