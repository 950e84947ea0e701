/*
 * Checks a row of filled and empty circles that shows a count, and rings drawn with a line
 * renderer. The count tests call Setup several times on one text, since what pops depends on the
 * count shown before. The ring tests turn on wake-up: a ring builds its points then from the
 * template's values, unless a radius was set earlier. The last test checks how several rings are
 * sized together around a rectangle.
 */
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Component/CircleCountText/CircleCountText.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"

namespace MyProject {
namespace {

using Platform::Node;

constexpr const char* kCount = R"({"name": "Count", "components": [
    {"type": "TextMesh", "m_fontSize": 5, "m_rectSize": [10, 1]},
    {"type": "CircleCountText", "m_text": {"node": "", "component": "TextMesh"}}]})";

class CircleCountTextTest : public TweenTest::FrameClockTest {
protected:
    // Both pointers come from one node: the component writes its circles into the text that the
    // tests read. Setup is not called here, so the first call in a test really is the first one
    // for the component.
    CircleCountTextTest() {
        Node* node = Platform::Instantiate(*Platform::Template::Parse(kCount, "Count"));
        count = node->GetComponent<CircleCountText>();
        text = node->GetComponent<Platform::TextMesh>();
    }
    // Which characters are swollen now.
    std::vector<int> Swollen() {
        // Looks at exactly five characters, so it fits only texts set up with a total of 5. The
        // limit of 1.01 keeps rounding in a settled scale of 1 from counting as swollen.
        std::vector<int> out;
        for (int i = 0; i < 5; ++i) {
            if (text->GetCharacterTransform(i).scale.x > 1.01f) out.push_back(i);
        }
        return out;
    }
    static std::string Circles(int filled, int empty) {
        std::string s;
        for (int i = 0; i < filled; ++i) s += CircleCountText::FILLED;
        for (int i = 0; i < empty; ++i) s += CircleCountText::EMPTY;
        return s;
    }
    CircleCountText* count = nullptr;
    Platform::TextMesh* text = nullptr;
};

TEST_F(CircleCountTextTest, ShowsTheFoundCountAsFilledThenEmptyCircles) {
    struct Case {
        int current, total, filled, empty;
    };
    // Covers a mixed count and both ends: all found must leave no empty circle, and none found no
    // filled one.
    for (const Case& c : {Case{2, 5, 2, 3}, Case{5, 5, 5, 0}, Case{0, 3, 0, 3}}) {
        count->Setup(c.current, c.total, false);
        EXPECT_EQ(text->text(), Circles(c.filled, c.empty)) << c.current << " of " << c.total;
    }
}

TEST_F(CircleCountTextTest, PopsTheCirclesThatChangedAndEndsAnEarlierPopFirst) {
    // Animation is asked for, but there is no earlier count to differ from, so nothing may pop.
    count->Setup(2, 5, true);
    engine.Step(5);
    EXPECT_TRUE(Swollen().empty()) << "the first setup shows the start state";

    count->Setup(4, 5, true);
    StepSeconds(0.1);
    // Going from 2 to 4 fills the circles at indexes 2 and 3; the others keep their look and stay
    // still. The 0.1 seconds land in the middle of the pop.
    EXPECT_EQ(Swollen(), (std::vector<int>{2, 3}));

    // Going from 4 to 1 empties indexes 1, 2 and 3. Two of these may still be swelling from the
    // call before, so their old pops must be ended before new ones start.
    count->Setup(1, 5, true);
    engine.Step();
    EXPECT_EQ(Swollen(), (std::vector<int>{1, 2, 3})) << "the circles that emptied pop; 2 and 3 were ended and pop again";
    StepSeconds(0.5);
    EXPECT_TRUE(Swollen().empty()) << "each pop swells and returns";
    EXPECT_EQ(text->text(), Circles(1, 4));
}

constexpr const char* kRing = R"({"name": "Ring", "components": [
    {"type": "LineRenderer"},
    {"type": "CircleLineRenderer", "m_lineRenderer": {"node": "", "component": "LineRenderer"}, "m_radius": 2, "m_lineWidth": 0.05}]})";

TEST(CircleLineRenderer, DrawsAClosedLocalCircleFromTheTopClockwise) {
    Platform::Engine engine;
    Node* node = Platform::Instantiate(*Platform::Template::Parse(kRing, "Ring"));
    auto* line = node->GetComponent<Platform::LineRenderer>();
    // Nothing has been called on the ring yet, so the points must come from its wake-up. The
    // assertion stops the test here if they are missing, before they are read by index.
    ASSERT_EQ(line->positionCount(), 360) << "built at wake-up from the template's values";
    EXPECT_TRUE(line->loop());
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_FLOAT_EQ(line->startWidth(), 0.05f);
    EXPECT_NEAR(line->GetPosition(0).x, 0.0f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(0).y, 2.0f, 1e-5f) << "starts at the top";
    // If the points lie one degree apart, index 10 is at x = 2 * sin(10°), about 0.35. A ring
    // drawn the other way round would have a negative x.
    EXPECT_GT(line->GetPosition(10).x, 0.0f) << "and goes right, clockwise";
    for (int i : {0, 90, 180, 359}) EXPECT_NEAR(glm::length(glm::vec2(line->GetPosition(i))), 2.0f, 1e-4f) << i;

    node->GetComponent<CircleLineRenderer>()->SetLineWidth(0.2f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.2f);
}

TEST(CircleLineRenderer, ARadiusSetBeforeWakeUpIsNotRebuiltFromTheTemplate) {
    Platform::Engine engine;
    auto tpl = Platform::Template::Parse(kRing, "Ring");
    Node* parent = Node::Create("Hidden");
    // Under an inactive parent the new node does not wake up yet, which leaves time to set the
    // radius first.
    parent->SetActive(false);
    Node* node = Platform::Instantiate(*tpl, parent);
    auto* ring = node->GetComponent<CircleLineRenderer>();
    ring->SetRadius(3);
    // Activating the parent wakes the ring. If the wake-up applied the template's radius again,
    // the top point would be at 2 and not at 3.
    parent->SetActive(true);
    EXPECT_NEAR(node->GetComponent<Platform::LineRenderer>()->GetPosition(0).y, 3.0f, 1e-5f);
}

constexpr const char* kRed = R"({"name": "Red", "components": [
    {"type": "RedCircleLineRenderer", "m_circleLineRenderers": [{"node": "A", "component": "CircleLineRenderer"}, {"node": "B", "component": "CircleLineRenderer"}]}],
  "children": [
    {"name": "A", "components": [{"type": "LineRenderer"}, {"type": "CircleLineRenderer", "m_lineRenderer": {"node": "A", "component": "LineRenderer"}}]},
    {"name": "B", "components": [{"type": "LineRenderer"}, {"type": "CircleLineRenderer", "m_lineRenderer": {"node": "B", "component": "LineRenderer"}}]}]})";

TEST(RedCircleLineRenderer, EveryRingClearsTheLongerSideByAQuarter) {
    Platform::Engine engine;
    Node* node = Platform::Instantiate(*Platform::Template::Parse(kRed, "Red"));
    // The radius is half the longer side plus a quarter: 3 / 2 + 0.25 = 1.75. Working from the
    // shorter side would give 1.25. The two rings must get the same radius.
    node->GetComponent<WisdomSelectPart1::RedCircleLineRenderer>()->Setup({2, 3});
    for (const char* name : {"A", "B"}) EXPECT_FLOAT_EQ(node->Find(name)->GetComponent<CircleLineRenderer>()->Radius(), 1.75f) << name;
}

}  // namespace
}  // namespace MyProject
