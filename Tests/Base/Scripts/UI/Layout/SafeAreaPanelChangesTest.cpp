/*
 * Checks how SafeAreaPanel turns screen insets and minimum margins into anchors, and when it
 * writes them. The panel applies itself on being enabled and again in a step after the screen or
 * its edges have changed. Anchors are fractions of the screen size, so an inset of 50 on a width
 * of 1000 becomes 0.05.
 */
#include "Base/Scripts/System/LayoutRule/SafeAreaPanel.h"
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/ScreenSafeArea.h"

namespace {

struct SafeAreaPanelTest : ::testing::Test {
    Platform::Engine engine;
    // Size and safe area are static state of Screen and would carry over into the next test.
    void TearDown() override {
        Platform::Screen::ResetSafeArea();
        Platform::Screen::ResetSize();
    }
};

TEST_F(SafeAreaPanelTest, ReappliesOnlyOnAChange) {
    Platform::Screen::SetSize(1000, 500);
    Platform::Node* node = Platform::Node::Create("Panel");
    auto* rect = node->AddComponent<Platform::RectTransform>();
    auto* panel = node->AddComponent<MyProject::SafeAreaPanel>();
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0)) << "applied at once when enabled";
    // A marker the panel would never compute here: it survives as long as the panel writes
    // nothing.
    rect->SetAnchorMin({0.3f, 0.3f});
    engine.Step();
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.3f, 0.3f)) << "nothing changed, so nothing is written";
    Platform::Screen::SetSize(800, 500);
    engine.Step();
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0)) << "a new resolution";
    // Margin and edges are both set before the step, which then applies them together.
    panel->SetMinimumMargin(MyProject::SafeAreaPanel::Margin(40, 0, 0, 0));
    panel->SetControlEdges(static_cast<int>(MyProject::SafeAreaPanel::Edge::LEFT));
    engine.Step();
    EXPECT_NEAR(rect->anchorMin().x, 40.0f / 800.0f, 1e-6f) << "new control edges";
}

TEST_F(SafeAreaPanelTest, ControlledEdgesKeepTheLargerOfNotchAndMargin) {
    Platform::Screen::SetSize(1000, 500);
    Platform::Screen::SetSafeArea({50, 10, 900, 470});  // insets: left 50, right 50, bottom 10, top 20
    struct Case { int edges; MyProject::SafeAreaPanel::Margin margin; glm::vec2 min, max; };
    constexpr int LEFT = 1, RIGHT = 2, TOP = 4, BOTTOM = 8;
    // Margins are given as left, top, right, bottom; in the last case the second number, 50, gives
    // a top anchor of 1 - 50 / 500 = 0.9. In the second case the left takes the margin (100 over
    // 50) and the bottom too (40 over 10), while right and top keep their insets of 50 and 20.
    // With no edge controlled, margins count for nothing.
    const Case cases[] = {
        {LEFT | RIGHT | TOP | BOTTOM, {}, {0.05f, 0.02f}, {0.95f, 0.96f}},
        {LEFT | RIGHT | TOP | BOTTOM, {100, 0, 10, 40}, {0.1f, 0.08f}, {0.95f, 0.96f}},
        {0, {100, 100, 100, 100}, {0, 0}, {1, 1}},
        {TOP, {0, 50, 0, 0}, {0, 0}, {1, 0.9f}},
    };
    for (const Case& c : cases) {
        Platform::Node* node = Platform::Node::Create("Panel");
        auto* rect = node->AddComponent<Platform::RectTransform>();
        // Inactive while the panel is added and set up, so that its first application, on
        // activation, already sees the edges and margin. No step is needed before the checks.
        node->SetActive(false);
        auto* panel = node->AddComponent<MyProject::SafeAreaPanel>();
        panel->SetControlEdges(c.edges);
        panel->SetMinimumMargin(c.margin);
        node->SetActive(true);
        EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-5f) << c.edges;
        EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-5f) << c.edges;
        EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-5f) << c.edges;
        EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-5f) << c.edges;
        // Zero offsets mean that the anchors alone decide the rect.
        EXPECT_EQ(rect->offsetMin(), glm::vec2(0, 0));
    }
}

}  // namespace
