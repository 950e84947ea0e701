/*
 * Checks that a button can be greyed out and made deaf to taps in one call, and that the same call
 * with true undoes both. The button works through a grey-out component that sets a canvas group's
 * alpha to 0.5 or 1. It uses one already found at or below its node and adds its own otherwise.
 */
#include "Base/Scripts/System/LayoutRule/GrayOutComponent.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

using GrayOutTest = Testing::UITestCanvas;

TEST_F(GrayOutTest, RaycastTargetWithGrayOutDimsAndDeafensTheButtonAndUndoes) {
    Platform::Node* node = MakeRect("Button", {0, 0}, {100, 100});
    auto* image = node->AddComponent<Platform::UI::Image>();
    auto* button = node->AddComponent<ButtonEvent>();
    int clicks = 0;
    button->SetOnClick([&] { ++clicks; });

    button->SetRaycastTargetWithGrayOut(false);
    auto* group = node->GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the grey-out adds its canvas group on first use";
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(image->raycastTarget());
    Platform::UITestInput::Tap("Button");
    Step();
    EXPECT_EQ(clicks, 0);

    // The group fetched earlier is checked again, so the undo has to act on that same group and
    // not on a new one.
    button->SetRaycastTargetWithGrayOut(true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(image->raycastTarget());
    Platform::UITestInput::Tap("Button");
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GrayOutTest, ButtonUsesTheGrayOutAlreadyUnderItEvenOnAnInactiveNode) {
    Platform::Node* node = MakeRect("Button", {0, 0}, {100, 100});
    Platform::Node* inner = MakeRect("Inner", {0, 0}, {10, 10}, node);
    // The search for an existing grey-out must include inactive nodes. If it skipped this one, the
    // button would add a second grey-out to its own node and the inner group would stay at full
    // alpha.
    inner->SetActive(false);
    inner->AddComponent<Platform::CanvasGroup>();
    auto* existing = inner->AddComponent<GrayOutComponent>();
    auto* button = node->AddComponent<ButtonEvent>();

    button->SetGrayOut(true);
    EXPECT_EQ(node->GetComponent<GrayOutComponent>(), nullptr) << "no second grey-out added";
    ASSERT_NE(inner->GetComponent<Platform::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(inner->GetComponent<Platform::CanvasGroup>()->alpha(), 0.5f);
    EXPECT_NE(existing, nullptr);
}

}  // namespace
}  // namespace MyProject
