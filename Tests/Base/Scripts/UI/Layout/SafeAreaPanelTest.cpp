/*
 * Covers a set of small layout components on a test canvas: safe area anchoring, overlap checks,
 * mesh flipping, components that act one time, upright rotation, automatic scroll disabling and
 * pointer lookup. A test typically builds its nodes, changes one input, and lets a step pass so
 * that the components can react. Where a check follows without a step, the effect has to come from
 * the call itself.
 */
#include "Base/Scripts/System/LayoutRule/SafeAreaPanel.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/Layout/AutoDisableScrollRect.h"
#include "Base/Scripts/UI/Layout/AutoEnableComponent.h"
#include "Base/Scripts/UI/Layout/AutoInactiveComponent.h"
#include "Base/Scripts/UI/Layout/CustomStandaloneInputModule.h"
#include "Base/Scripts/UI/Layout/FixEulerAngleZ0.h"
#include "Base/Scripts/UI/Layout/UIFlip.h"
#include "Base/Scripts/UI/Layout/UIOverlapChecker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/ScreenSafeArea.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/UI/VertexHelper.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

class LayoutComponentsTest : public Testing::UITestCanvas {
protected:
    // The safe area is static state of Screen, so it is reset here in addition to what the base
    // class tears down.
    void TearDown() override {
        Platform::Screen::ResetSafeArea();
        UITestCanvas::TearDown();
    }
};

TEST_F(LayoutComponentsTest, SafeAreaPanelAnchorsToTheControlledEdgesOnly) {
    Platform::Screen::SetSize(1080, 2400);
    Platform::Node* node = MakeRect("Safe", {0, 0}, {100, 100});
    // Adding the panel replaces the 100 x 100 size given above: the anchors span the screen and
    // the size delta becomes 0.
    auto* panel = node->AddComponent<SafeAreaPanel>();
    EXPECT_EQ(node->Rect()->anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(node->Rect()->anchorMax(), glm::vec2(1, 1)) << "the whole screen is safe";
    EXPECT_EQ(node->Rect()->sizeDelta(), glm::vec2(0, 0));

    panel->SetControlEdges(static_cast<int>(SafeAreaPanel::Edge::TOP));
    Platform::Screen::SetSafeArea({0, 40, 1080, 2280});  // a notch of 80 at the top, 40 at the bottom
    Step();
    // The safe area ends at 40 + 2280 = 2320 of 2400.
    EXPECT_FLOAT_EQ(node->Rect()->anchorMax().y, 2320.0f / 2400.0f);
    EXPECT_EQ(node->Rect()->anchorMin(), glm::vec2(0, 0)) << "the bottom is not controlled";
    EXPECT_FLOAT_EQ(node->Rect()->anchorMax().x, 1.0f);

    panel->SetControlEdges(SafeAreaPanel::ALL_EDGES);
    // The order is left, top, right, bottom. The left margin of 30 beats an inset of 0, and the
    // bottom margin of 100 beats the inset of 40.
    panel->SetMinimumMargin(SafeAreaPanel::Margin(30, 0, 30, 100));
    Step();
    EXPECT_FLOAT_EQ(node->Rect()->anchorMin().x, 30.0f / 1080.0f);
    EXPECT_FLOAT_EQ(node->Rect()->anchorMin().y, 100.0f / 2400.0f) << "the margin wins over a smaller inset";
}

TEST_F(LayoutComponentsTest, RectsSharingOnlyAnEdgeDoNotOverlap) {
    auto* a = MakeRect("A", {0, 0}, {100, 100})->Rect();
    auto* b = MakeRect("B", {100, 0}, {100, 100})->Rect();
    // Covers 99 to 109 on both axes, so it shares a 1 x 1 corner with A and a strip 9 wide and 1
    // high with B. A and B merely meet at x 100.
    auto* c = MakeRect("C", {99, 99}, {10, 10})->Rect();
    Step();
    EXPECT_FALSE(UIOverlapChecker::IsOverlapping(a, b));
    EXPECT_TRUE(UIOverlapChecker::IsOverlapping(a, c));
    EXPECT_TRUE(UIOverlapChecker::IsOverlapping(b, c));
    // A missing rect counts as not overlapping.
    EXPECT_FALSE(UIOverlapChecker::IsOverlapping(a, nullptr));
}

TEST_F(LayoutComponentsTest, FlipMirrorsAroundThePivot) {
    Platform::Node* node = MakeRect("Arrow", {0, 0}, {100, 100});
    auto* flip = node->AddComponent<UIFlip>();
    // Vertices are relative to the pivot, so a flip is a change of sign. The first one has z 5 to
    // show that z comes back as 0.
    Platform::VertexHelper vh;
    vh.AddVert({10, 20, 5}, {}, {});
    vh.AddVert({-3, 7, 0}, {}, {});
    flip->SetIsHorizontal(true);
    flip->SetIsVertical(true);
    flip->ModifyMesh(vh);
    EXPECT_EQ(vh.Vertices()[0].position, glm::vec3(-10, -20, 0));
    EXPECT_EQ(vh.Vertices()[1].position, glm::vec3(3, -7, 0));
    flip->SetIsVertical(false);
    // Works on the mesh that was already flipped: x turns from -10 back to 10, while y keeps its
    // -20 because the vertical flip is off.
    flip->ModifyMesh(vh);
    EXPECT_EQ(vh.Vertices()[0].position, glm::vec3(10, -20, 0));
}

TEST_F(LayoutComponentsTest, OneTimeComponentsActOnceAndCopiesOfActedOnesDoNothing) {
    // The Image starts disabled so that AutoEnableComponent has something to change. The Editor
    // child gathers ten component types that get no check of their own; the template merely has to
    // parse and instantiate with them in it.
    auto t = Platform::Template::Parse(R"({"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Image", "enabled": false},
        {"type": "AutoEnableComponent", "m_component": {"node": "", "component": "Image"}}],
      "children": [{"name": "Guide", "components": [{"type": "RectTransform"}, {"type": "AutoInactiveComponent"}]},
                   {"name": "Editor", "components": [{"type": "ApplySceneNameComponent"}, {"type": "AutoRevertTemplateInstanceComponent"},
                     {"type": "RectTransformAutoRounderIgnore"}, {"type": "RectTransformAutoRounderTarget"},
                     {"type": "SceneVisibilityManagerDisablePickingComponent"}, {"type": "SpriteRendererSizeLink"},
                     {"type": "SpriteRendererWidthLink"}, {"type": "ImageAlphaHitTestMinimumThresholdComponent"},
                     {"type": "ContentSizeFitterDisableDirty"}, {"type": "ScrollbarMinSizeComponent"}]}]})", "panel");
    Platform::Node* panel = Platform::Instantiate(*t, canvas);
    // No step has run yet, so both components must have acted during Instantiate.
    EXPECT_TRUE(panel->GetComponent<Platform::UI::Image>()->Enabled());
    EXPECT_FALSE(panel->Find("Guide")->ActiveSelf());
    EXPECT_TRUE(panel->Find("Guide")->GetComponent<AutoInactiveComponent>()->IsExecuted());

    panel->Find("Guide")->SetActive(true);  // shown by hand after it acted
    // Copied from the live node and not from the template, so the copy takes over the executed
    // state. Without that, its AutoInactiveComponent would act anew and hide the Guide.
    Platform::Node* copy = Platform::Instantiate(panel, canvas);
    Step();
    EXPECT_TRUE(copy->Find("Guide")->ActiveSelf()) << "an instance that already acted does nothing";
}

TEST_F(LayoutComponentsTest, UprightAndScrollRules) {
    Platform::Node* parent = Platform::Node::Create("Parent");
    Platform::Node* child = Platform::Node::Create("Child", parent);
    child->AddComponent<FixEulerAngleZ0>();
    parent->SetLocalEulerAngles({0, 0, 45});
    Step();
    // EulerAngles is the rotation in the world, so the child has to cancel the 45 degrees of its
    // parent.
    EXPECT_NEAR(child->EulerAngles().z, 0.0f, 1e-3f);

    Platform::Node* view = MakeRect("List", {0, 0}, {100, 100});
    // A height of 80 fits into the view of 100, so there is nothing to scroll until the content
    // grows to 300 below.
    Platform::Node* content = MakeRect("Content", {0, 0}, {100, 80}, view);
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    scroll->SetContent(content->Rect());
    scroll->SetViewport(view->Rect());
    scroll->SetHorizontal(false);
    auto t = Platform::Template::Parse(R"({"name": "Rule", "components": [{"type": "AutoDisableScrollRect"}]})", "rule");
    auto* rule = Platform::Instantiate(*t)->GetComponent<AutoDisableScrollRect>();
    // Fills the rule's reference through the field visitor, as a loader would, since the template
    // leaves it unset. It writes the same ScrollRect into each reference field it meets, so it
    // suits a component only if its references all accept that type.
    struct Wire : Platform::FieldVisitor {
        Platform::ScrollRect* s;
        void Visit(const char*, Platform::Value v) override {
            if (v.kind == Platform::ValueKind::Ref) static_cast<const Platform::RefOps*>(v.ops)->Set(v.ptr, s);
        }
    } wire;
    wire.s = scroll;
    static_cast<Platform::Component*>(rule)->VisitFields(wire);
    Step();
    EXPECT_FALSE(scroll->Enabled()) << "a short list does not scroll";
    content->Rect()->SetSizeDelta({100, 300});
    // The rule looks again in later steps, so a list that outgrows its view can scroll without
    // further calls.
    Step();
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(LayoutComponentsTest, InputModuleNamesTheNodeUnderAPointer) {
    auto* module = Platform::Node::Create("Module")->AddComponent<CustomStandaloneInputModule>();
    // Pointer 3 has not been used yet, and an unknown id gives null.
    EXPECT_EQ(module->GetLastPointerNode(3), nullptr) << "a pointer without events";
    Platform::Node* target = MakeRect("Target", {0, 0}, {100, 100});
    // Gives the target a graphic that the pointer can hit.
    target->AddComponent<Platform::UI::Image>();
    Step();
    Platform::UITestInput::Press({50, 50}, 3);
    Step();
    // Read while the pointer is still down.
    EXPECT_EQ(module->GetLastPointerNode(3), target);
    // Lets go of pointer 3, so that the press does not stay open beyond this test.
    Platform::UITestInput::Release({50, 50}, 3);
    Step();
}

}  // namespace
}  // namespace MyProject
