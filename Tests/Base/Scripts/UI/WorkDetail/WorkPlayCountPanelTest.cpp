/*
 * Plays the count panel on a small canvas and checks its text, position, alpha and scale at chosen
 * frames. The fixture builds the node tree from the JSON template, looks up the nodes that the
 * panel drives, and runs one step before each test body. A test then starts PlayAsync, advances
 * frames by hand with Step, and reads the nodes directly. The last test stands apart: it builds
 * its own engine and rects to check the edge arithmetic of ScreenRectTransform.
 */
#include "Base/Scripts/UI/WorkDetail/WorkPlayCountPanel.h"
#include <gtest/gtest.h>
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

struct PlayCount {
    int count;
    int Count() const { return count; }
};

// A 400x300 screen and safe area, and a 100-high panel with quick timings.
constexpr const char* kPanel = R"({"name": "Root", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1]}],
  "children": [
    {"name": "Screen", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1]}, {"type": "ScreenRectTransform"}]},
    {"name": "Safe", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1]}, {"type": "ScreenRectTransform"}]},
    {"name": "Panel", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1]}, {"type": "CanvasGroup"},
        {"type": "WorkPlayCountPanel", "m_screenRectTransform": {"node": "Screen"}, "m_safeAreaRectTransform": {"node": "Safe"},
         "m_moveBase": {"node": "Panel/Move"}, "m_countText": {"node": "Panel/Move/Count"}, "m_canvasGroup": {"node": "Panel"},
         "m_delay": 0.1, "m_moveDuration": 0.2, "m_beforeInterval": 0.1, "m_scaleEndValue": 1.5, "m_scaleDuration": 0.1,
         "m_afterInterval": 0.1, "m_offsetY": 10}],
     "children": [{"name": "Move", "components": [{"type": "RectTransform", "m_anchorMin": [0.5, 0], "m_anchorMax": [0.5, 0],
                     "m_sizeDelta": [300, 100]}],
                   "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";

class WorkPlayCountPanelTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        UITestCanvas::SetUp();
        root = Platform::Instantiate(*Platform::Template::Parse(kPanel, "panel"), canvas);
        // Takes the component from the root if it is there, otherwise from the Panel child, which
        // is where kPanel puts it.
        panel = root->GetComponent<WorkPlayCountPanel>() ? root->GetComponent<WorkPlayCountPanel>()
                                                        : root->Find("Panel")->GetComponent<WorkPlayCountPanel>();
        count = root->Find("Panel/Move/Count")->GetComponent<Platform::Text>();
        move = root->Find("Panel/Move")->Rect();
        group = root->Find("Panel")->GetComponent<Platform::CanvasGroup>();
        Step();
    }
    // These pointers refer into the instantiated tree, so none of them may be used after root is
    // destroyed.
    Platform::Node* root = nullptr;
    WorkPlayCountPanel* panel = nullptr;
    Platform::Text* count = nullptr;
    Platform::RectTransform* move = nullptr;
    Platform::CanvasGroup* group = nullptr;
};

TEST_F(WorkPlayCountPanelTest, ShowsTheCountBeforeThenTheCountAndHidesAgain) {
    EXPECT_EQ(group->alpha(), 0.0f) << "invisible until played";
    // Without a safe-area inset the resting place is max(offset, 2h + B/2) with B the screen's bottom edge.
    const float bottom = root->Find("Screen")->GetComponent<ScreenRectTransform>()->BottomEdge();
    // With a bottom edge of -150, for example, the shown place is max(10, 200 - 75) = 125 and the
    // hidden one is 100 - 75 = 25.
    EXPECT_FLOAT_EQ(panel->ShownY(), std::max(10.0f, 200.0f + 0.5f * bottom));
    EXPECT_FLOAT_EQ(panel->HiddenY(), 100.0f + 0.5f * bottom);

    const PlayCount today{1};
    auto task = panel->PlayAsync(&today);
    EXPECT_EQ(group->alpha(), 1.0f);
    // The text starts at the count minus one, so a count of 1 first reads 0 and changes to 1 after
    // the panel has moved in.
    EXPECT_EQ(count->text(), "0");
    EXPECT_FLOAT_EQ(move->anchoredPosition().y, panel->HiddenY());
    Step(20);  // delay and move
    EXPECT_NEAR(move->anchoredPosition().y, panel->ShownY(), 0.5f);
    Step(8);
    EXPECT_EQ(count->text(), "1");
    Step(40);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_NEAR(move->anchoredPosition().y, panel->HiddenY(), 0.5f);
    EXPECT_NEAR(count->GetNode()->LocalScale().x, 1.0f, 1e-4f) << "the bounce returns";
}

TEST_F(WorkPlayCountPanelTest, NoDataPlaysZeroAndANewPlayStartsOver) {
    // The cast gives the null pointer a type, which a bare nullptr lacks. Null counts as 0, so the
    // text before the change is -1.
    auto first = panel->PlayAsync(static_cast<const PlayCount*>(nullptr));
    EXPECT_EQ(count->text(), "-1");
    // Fifteen steps are fewer than the twenty the first test allows for delay and move, so the
    // next call interrupts a running play.
    Step(15);
    auto second = panel->PlayAsync(5);
    EXPECT_EQ(count->text(), "4");
    EXPECT_FLOAT_EQ(move->anchoredPosition().y, panel->HiddenY()) << "back to the hidden place";
    // More than the 68 steps (20 + 8 + 40) in which the first test sees a whole play finish.
    Step(80);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(count->text(), "5");
}

TEST_F(WorkPlayCountPanelTest, DestroyedMidwayEndsTheWait) {
    auto task = panel->PlayAsync(3);
    Step(5);
    // The task is held by the test, not by the tree, so it can still be asked for completion once
    // the panel is gone.
    Platform::Destroy(root);
    Step(2);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(ScreenRectTransform, EdgesForARectJustOutside) {
    Platform::Engine engine;
    Platform::Node* screen = Platform::Node::Create("Screen");
    auto* rt = screen->AddComponent<Platform::RectTransform>();
    rt->SetSizeDelta({1080, 600});
    auto* edges = screen->AddComponent<ScreenRectTransform>();
    Platform::Node* item = Platform::Node::Create("Item", screen);
    auto* r = item->AddComponent<Platform::RectTransform>();
    r->SetSizeDelta({100, 40});
    // Half the screen width plus half the item width: 540 + 50 = 590, negative on the left.
    // Vertically it is 300 + 20 = 320.
    EXPECT_FLOAT_EQ(edges->GetLeftEdge(*r), -590.0f);
    r->SetAnchoredPosition({-590.0f, 0});
    // The left test is strict: exactly -590 is not yet over, while -590.5 is. The right and top
    // tests already count the edge itself.
    EXPECT_FALSE(edges->IsOverLeftEdge(*r));
    r->SetAnchoredPosition({-590.5f, 0});
    EXPECT_TRUE(edges->IsOverLeftEdge(*r));
    r->SetAnchoredPosition({590.0f, 0});
    EXPECT_TRUE(edges->IsOverRightEdge(*r)) << "right includes the edge";
    r->SetAnchoredPosition({0, 320.0f});
    EXPECT_TRUE(edges->IsOverTopEdge(*r));
    r->SetAnchoredPosition({0, -319.0f});
    EXPECT_FALSE(edges->IsOverBottomEdge(*r));
}

}  // namespace
}  // namespace MyProject
