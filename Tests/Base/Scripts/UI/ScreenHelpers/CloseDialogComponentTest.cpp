/*
 * Builds a small dialog from a JSON template and checks the ways it can be closed. Open hands the
 * dialog a task completion source, and the tests watch that source's status while they tap the
 * backdrop, tap the close button or call Click directly. A close must complete the source once,
 * and later taps must do no harm.
 */
#include "Base/Scripts/UI/ScreenHelpers/CloseDialogComponent.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// The component finds its parts by node path, so renaming Fade, Window or Close breaks the
// references. The button's centre (72, 52) plus half its size, 48, gives (120, 100), exactly the
// top right corner of the 240 by 200 window.
constexpr const char* kDialog = R"({"name": "Dialog", "components": [{"type": "RectTransform", "m_sizeDelta": [400, 300]},
    {"type": "CloseDialogComponent", "m_dialogFade": {"node": "Fade"}, "m_closeButton": {"node": "Window/Close"}}],
  "children": [
    {"name": "Fade", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1]},
        {"type": "Image"}, {"type": "ButtonEvent"}, {"type": "DialogFade"}]},
    {"name": "Window", "components": [{"type": "RectTransform", "m_sizeDelta": [240, 200]}, {"type": "Image"}],
     "children": [{"name": "Close", "components": [{"type": "RectTransform", "m_sizeDelta": [96, 96], "m_anchoredPosition": [72, 52]},
        {"type": "Image"}, {"type": "ButtonEvent"}, {"type": "CloseButton"}]}]}]})";

class CloseDialogComponentTest : public Testing::UITestCanvas {
protected:
    // Keeps hold of the caller's source, which therefore has to live as long as the dialog can
    // still be pressed. One frame runs after Setup before the dialog is returned.
    CloseDialogComponent* Open(Platform::TaskCompletionSource<void>& tcs) {
        auto t = Platform::Template::Parse(kDialog, "dialog");
        auto* dialog = Platform::Instantiate(*t, canvas)->GetComponent<CloseDialogComponent>();
        dialog->GetNode()->Rect()->SetAnchoredPosition({0, 0});
        dialog->Setup(tcs);
        Step();
        return dialog;
    }
};

TEST_F(CloseDialogComponentTest, BackdropOrCloseButtonCompletesOnce) {
    for (const char* target : {"Fade", "Close"}) {
        Platform::TaskCompletionSource<void> tcs;
        Open(tcs);
        EXPECT_EQ(tcs.Status(), Platform::TaskStatus::Pending);
        // The window covers the middle of the backdrop, so the tap goes to a point near the corner
        // instead.
        if (std::string(target) == "Fade") Platform::UITestInput::TapAt({10, 10});
        else Platform::UITestInput::Tap(target);
        Step();
        EXPECT_EQ(tcs.Status(), Platform::TaskStatus::Succeeded) << target;
        Platform::UITestInput::Tap("Close");
        Step();  // a later tap completes nothing more and does not fail
        // Removed while this pass's source still exists, and before the next pass looks up nodes
        // with the same names.
        Platform::Destroy(Platform::UITestInput::Find("Dialog"));
        Step();
    }
}

TEST_F(CloseDialogComponentTest, BackKeyPressesTheCloseButtonUnlessItIsDeaf) {
    Platform::TaskCompletionSource<void> tcs;
    CloseDialogComponent* dialog = Open(tcs);
    auto* close = Platform::UITestInput::Find("Close")->GetComponent<ButtonEvent>();
    // A button that takes no raycasts must refuse the press: Click returns false and the source
    // stays pending. Once it is switched back on, the same call completes the source without a
    // frame in between.
    close->SetRaycastTarget(false);
    EXPECT_FALSE(dialog->Click());
    EXPECT_EQ(tcs.Status(), Platform::TaskStatus::Pending);
    close->SetRaycastTarget(true);
    EXPECT_TRUE(dialog->Click());
    EXPECT_EQ(tcs.Status(), Platform::TaskStatus::Succeeded);
}

}  // namespace
}  // namespace MyProject
