// The overlays' safe-area fitter: the rectangle covers exactly the safe area, and an unchanged area
// leaves it as it is.
#include "Packages/Sorvel.Library/Runtime/Components/SafeAreaFitter.h"
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/ScreenSafeArea.h"
#include "Support/OverlayScreen.h"

namespace Sorvel {
namespace {

// Puts a fitter on a node that already has its RectTransform and calls Reset by hand, so each test
// starts from a fitter ready to be driven through Apply.
class SafeAreaFitterTest : public ::testing::Test {
protected:
    SafeAreaFitterTest() {
        node->AddComponent<Platform::RectTransform>();
        fitter = node->AddComponent<SafeAreaFitter>();
        fitter->Reset();
    }

    // Must stay above node, whose initializer reads screen.canvas: members are initialized in
    // declaration order.
    TestSupport::OverlayScreen screen;
    Platform::Node* node = Platform::Node::Create("Area", screen.canvas);
    SafeAreaFitter* fitter = nullptr;
};

TEST_F(SafeAreaFitterTest, TheRectangleCoversTheSafeAreaInScreenFractions) {
    struct Case {
        Platform::Rect area;
        glm::vec2 anchorMin, anchorMax;
    };
    // Anchors are the area's edges divided by the 1920 by 1080 screen. In the second case the left
    // edge is 96 / 1920 = 0.05 and the right edge (96 + 1728) / 1920 = 0.95.
    for (const Case& c : {Case{{0, 0, 1920, 1080}, {0, 0}, {1, 1}}, Case{{96, 0, 1728, 1080}, {0.05f, 0}, {0.95f, 1}},
                          Case{{0, 54, 1920, 972}, {0, 0.05f}, {1, 0.95f}}}) {
        SCOPED_TRACE(::testing::Message() << c.area.x << " " << c.area.y << " " << c.area.width << " " << c.area.height);
        // Nonzero offsets go in before each Apply, so the zero checks below prove that it clears
        // them.
        node->Rect()->SetAnchoredPosition({7, 9});
        node->Rect()->SetSizeDelta({-3, 4});
        fitter->Apply(c.area);
        EXPECT_NEAR(node->Rect()->anchorMin().x, c.anchorMin.x, 1e-6f);
        EXPECT_NEAR(node->Rect()->anchorMin().y, c.anchorMin.y, 1e-6f);
        EXPECT_NEAR(node->Rect()->anchorMax().x, c.anchorMax.x, 1e-6f);
        EXPECT_NEAR(node->Rect()->anchorMax().y, c.anchorMax.y, 1e-6f);
        EXPECT_EQ(node->Rect()->anchoredPosition(), glm::vec2(0, 0));
        EXPECT_EQ(node->Rect()->sizeDelta(), glm::vec2(0, 0));
    }
}

TEST_F(SafeAreaFitterTest, AnUnchangedAreaLeavesTheRectangleUntouchedAndEnablingAppliesTheScreens) {
    Platform::Screen::SetSafeArea({96, 0, 1728, 1080});
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_NEAR(node->Rect()->anchorMin().x, 0.05f, 1e-6f) << "applied when enabled";
    // This offset is the tell-tale: a second fit on enabling would set it back to zero.
    node->Rect()->SetAnchoredPosition({30, 40});
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(node->Rect()->anchoredPosition(), glm::vec2(30, 40)) << "the same area again: untouched";

    fitter->SetTarget(nullptr);
    // Without a target Apply returns with its stored area unchanged, so the width is still the
    // 1728 taken from the screen.
    fitter->Apply({0, 0, 100, 100});
    EXPECT_EQ(fitter->CurrentArea().width, 1728) << "nothing to fit: nothing stored";
}

}  // namespace
}  // namespace Sorvel
