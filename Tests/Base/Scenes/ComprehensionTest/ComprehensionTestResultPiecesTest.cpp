/*
 * Covers the parts from which a result screen is assembled: a cell whose number plate and mark are
 * filled from one result, the mark on its own, and the shell that opens and closes a result
 * dialog. The cell and the dialog are parsed from JSON templates and put on a test screen, so node
 * paths in the tests must match the names there. In the dialog tests, Open gives a scope and
 * DisposeAsync a task that finishes when the dialog has closed, or is canceled when the dialog is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestAnswerResultIcon.h"
#include "Base/Scenes/ComprehensionTest/Common/TaskNumberText.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

class FixedResult final : public IComprehensionTestWorkPatternResultData {
public:
    FixedResult(WorkType workType, int taskNumber, R type) : m_status("test_1", workType, taskNumber, false), m_type(type) {}
    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    R AnswerResultType() const override { return m_type; }

private:
    ComprehensionTestWorkPatternStatus m_status;
    R m_type;
};

// A result cell: number plate and mark, the mark on a node that is switched off.
constexpr const char* kCell = R"({"name": "Cell", "components": [{"type": "RectTransform"}], "children": [
  {"name": "Plate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "TaskNumberText",
     "m_base": {"node": "Plate", "component": "Image"}, "m_text": {"node": "Plate/Number"}}],
   "children": [{"name": "Number", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "Hidden", "active": false, "children": [
    {"name": "Mark", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ComprehensionTestAnswerResultIcon",
       "m_setting": {"m_correctSprite": "ComprehensionTest/AnswerResult/correct",
                     "m_partiallyCorrectSprite": "ComprehensionTest/AnswerResult/partially_correct",
                     "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}}]}]}]})";

TEST(ComprehensionTestResultCellItems, ACellFillsItsNumberPlateAndMarkFromTheResultInactiveItemsIncluded) {
    DialogTest::DialogScreen screen;
    Platform::Node* cell = Platform::Instantiate(*Platform::Template::Parse(kCell, "cell"), screen.canvas);
    // These pointers serve for all cases, since one cell is refilled again and again. Each setup
    // therefore has to overwrite what the case before it left.
    auto* image = cell->Find("Hidden/Mark")->GetComponent<Platform::UI::Image>();
    auto* plate = cell->Find("Plate")->GetComponent<Platform::UI::Image>();
    auto* number = cell->Find("Plate/Number")->GetComponent<Platform::Text>();
    auto* icon = cell->Find("Hidden/Mark")->GetComponent<ComprehensionTestAnswerResultIcon>();

    struct Case {
        WorkType work;
        int task;
        R type;
        CommonSpriteColorType plate;
        CommonSpriteColorType mark;  // NONE: no picture, transparent
    };
    // The plate's colour follows the work type and the mark's follows the answer; KAZU comes twice
    // with different answers and keeps AQUA. NONE is last, when the mark already holds a picture,
    // so it also shows that an old mark is cleared.
    const Case cases[] = {
        {WorkType::KAZU, 7, R::CORRECT, CommonSpriteColorType::AQUA, CommonSpriteColorType::GREEN},
        {WorkType::MOJI, 1, R::INCORRECT, CommonSpriteColorType::RED, CommonSpriteColorType::ORANGE},
        {WorkType::CHIE, 10, R::PARTIALLY_CORRECT, CommonSpriteColorType::GREEN, CommonSpriteColorType::BLUE},
        {WorkType::KAZU, 3, R::NONE, CommonSpriteColorType::AQUA, CommonSpriteColorType::NONE},
    };
    for (const Case& c : cases) {
        // The text is read before the setup, so the trace gives the previous number and then the
        // new one, as in "7 1" for the second case.
        SCOPED_TRACE(number->text() + " " + std::to_string(c.task));
        UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell->GetComponent<Platform::RectTransform>(), FixedResult(c.work, c.task, c.type));
        EXPECT_EQ(number->text(), std::to_string(c.task));
        EXPECT_EQ(plate->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(c.plate));
        if (c.mark == CommonSpriteColorType::NONE) {
            EXPECT_FALSE(image->Enabled()) << "no picture: the mark is off";
            EXPECT_EQ(image->GetColor().a, 0.0f);
        } else {
            EXPECT_TRUE(image->Enabled());
            // Without this, the comparison below would also pass if both sprites were null.
            ASSERT_NE(image->sprite(), nullptr);
            EXPECT_EQ(image->sprite(), icon->Setting().GetSprite(c.type));
            EXPECT_EQ(image->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(c.mark));
        }
    }
    // The three marks are three different pictures.
    EXPECT_NE(icon->Setting().GetSprite(R::CORRECT), icon->Setting().GetSprite(R::INCORRECT));
    EXPECT_NE(icon->Setting().GetSprite(R::PARTIALLY_CORRECT), icon->Setting().GetSprite(R::INCORRECT));
    EXPECT_EQ(icon->Setting().GetSprite(static_cast<R>(9)), nullptr) << "an unknown value shows nothing";

    // A work type outside the known ones throws, since there is no plate colour for it, while an
    // unknown answer just above merely gives no sprite.
    EXPECT_THROW(UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell->GetComponent<Platform::RectTransform>(),
                                                                            FixedResult(static_cast<WorkType>(5), 1, R::CORRECT)),
                 Platform::ArgumentOutOfRangeException);
}

TEST(ComprehensionTestResultCellItems, OnAQuestionScreenTheMarkIsASpriteRenderer) {
    DialogTest::DialogScreen screen;
    Platform::Node* node = Platform::Node::Create("Mark");
    // There is no Image on this node, so the icon has to work with the SpriteRenderer beside it.
    // The renderer is added first, so it is there by the time the icon looks.
    auto* renderer = node->AddComponent<Platform::SpriteRenderer>();
    auto* icon = node->AddComponent<ComprehensionTestAnswerResultIcon>();
    icon->Setup(R::INCORRECT);
    EXPECT_EQ(renderer->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::ORANGE));
    // NONE after INCORRECT shows that a mark already set is taken away, picture and colour both.
    icon->Setup(R::NONE);
    EXPECT_EQ(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->GetColor().a, 0.0f);
}

// A result dialog's shell: backdrop, window with its close button.
constexpr const char* kDialog = R"({"name": "ResultDialog", "components": [
    {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
    {"type": "ResultDialogComponent", "m_dialogAnimation": {"node": ""}, "m_dialogFade": {"node": "Fade"},
     "m_closeButton": {"node": "Window/CloseButton"}},
    {"type": "DialogAnimation", "m_window": {"node": "Window", "component": "RectTransform"}, "m_fade": {"node": "Fade", "component": "RectTransform"}}],
  "children": [
    {"name": "Fade", "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]},
       {"type": "Image", "m_color": [0, 0, 0, 0.5], "m_raycastTarget": true}, {"type": "ButtonEvent"}, {"type": "DialogFade"}]},
    {"name": "Window", "components": [{"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5], "m_sizeDelta": [1000, 700]},
       {"type": "Image", "m_raycastTarget": true}],
     "children": [{"name": "CloseButton", "components": [{"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5],
        "m_anchoredPosition": [440, 290], "m_sizeDelta": [120, 120]}, {"type": "Image", "m_raycastTarget": true}, {"type": "ButtonEvent"},
        {"type": "CloseButton"}]}]}]})";

TEST(ResultDialogComponent, TheBackdropTheCloseButtonAndBackEachCloseAndRemoveTheDialogOnce) {
    enum class Way { Backdrop, CloseButton, BackKey };
    // A new screen and dialog for each way of closing, so one way does not lean on what another
    // left; the Back key count, for one, has to be 1 again.
    for (Way way : {Way::Backdrop, Way::CloseButton, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        DialogTest::DialogScreen screen;
        Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(kDialog, "dialog"), screen.dialogParent->GetNode());
        // Turns false once the node is destroyed. The raw root pointer can't tell, so the code
        // after the close asks this reference instead.
        Platform::Ref<Platform::Node> alive(root);
        auto* shell = root->GetComponent<ResultDialogComponent>();

        // The task is taken right after opening, while nothing has closed the dialog, so it must
        // still be pending after the screen settles.
        ResultDialogComponentScope scope = shell->Open();
        Platform::Task<> closed = scope.DisposeAsync();
        screen.Settle();
        ASSERT_TRUE(root->ActiveInHierarchy()) << "open";
        EXPECT_EQ(AndroidBackKey::Count(), 1);
        EXPECT_FALSE(closed.IsCompleted()) << "waits for the child";

        switch (way) {
            case Way::Backdrop: screen.TapBackdrop(); break;
            case Way::CloseButton: screen.Tap(root->Find("Window/CloseButton")); break;
            case Way::BackKey: screen.PressBack(); break;
        }
        // A second tap while it closes changes nothing.
        if (alive) root->Find("Window/CloseButton")->GetComponent<ButtonEvent>()->Click();
        screen.StepUntilDone(closed, 120);
        ASSERT_TRUE(closed.IsCompleted());
        // Rethrows a failure held by the task. IsCompleted is true for canceled tasks too, so this
        // line tells a normal close from the one in the next test.
        closed.GetResult();
        // One more step lets the destruction take effect before the reference is checked.
        screen.Step();
        EXPECT_FALSE(alive) << "the dialog is removed";
        EXPECT_EQ(AndroidBackKey::Count(), 0) << "the Back key is given back";
    }
}

TEST(ResultDialogComponent, ADialogGoneWithItsSceneEndsTheWait) {
    DialogTest::DialogScreen screen;
    Platform::Node* root = Platform::Instantiate(*Platform::Template::Parse(kDialog, "dialog"), screen.dialogParent->GetNode());
    ResultDialogComponentScope scope = root->GetComponent<ResultDialogComponent>()->Open();
    Platform::Task<> closed = scope.DisposeAsync();
    screen.Settle();
    // Removes the dialog the way a scene change would, without any close. The two steps let the
    // waiting task notice.
    Platform::Destroy(root);
    screen.Step(2);
    ASSERT_TRUE(closed.IsCompleted()) << "no wait without end";
    // The task ends by cancellation, so a caller that awaits it gets an exception and does not go
    // on as if the child had closed the dialog.
    EXPECT_THROW(closed.GetResult(), Platform::OperationCanceledException);
}

}  // namespace
}  // namespace MyProject
