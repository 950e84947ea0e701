/*
 * Checks the development labels that show a work's id or number, and the two static switches
 * behind them. A label reads the id switch when Setup is called, so the tests set the switch first
 * and call Setup again to see its effect. The switches outlive any one engine, which is why the
 * fixture resets both before and after each test. The remaining tests cover change listeners,
 * copying an id by tapping it, and initializing a switch that already has a value.
 */
#include "Base/Scripts/UI/DevelopmentDisplay/WorkIdText.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleDisabledWork.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleWorkIdText.h"
#include "Base/Scripts/UI/DevelopmentDisplay/WorkNumberText.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Device/Clipboard.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

class DevelopmentDisplayTest : public Testing::UITestCanvas {
protected:
    // The base comes first so that the engine and resource root exist before the switches are
    // touched; TearDown mirrors this order.
    void SetUp() override {
        UITestCanvas::SetUp();
        VisibleWorkIdText::Reset();
        VisibleDisabledWork::Reset();
    }
    void TearDown() override {
        VisibleWorkIdText::Reset();
        VisibleDisabledWork::Reset();
        UITestCanvas::TearDown();
    }
};

TEST_F(DevelopmentDisplayTest, SwitchesAreOffAndLabelsHiddenUntilATurnsThemOn) {
    EXPECT_FALSE(VisibleWorkIdText::Value());
    EXPECT_FALSE(VisibleDisabledWork::Value());
    Platform::Node* label = MakeRect("Id", {0, 0}, {200, 96});
    Platform::Node* inner = MakeRect("Label", {0, 0}, {200, 96}, label);
    auto* text = inner->AddComponent<Platform::Text>();
    inner->SetActive(false);  // the text is found even on an inactive child
    auto* idText = label->AddComponent<WorkIdText>();
    idText->Setup("work_001");
    EXPECT_FALSE(label->ActiveSelf());
    EXPECT_EQ(text->text(), "");

    VisibleWorkIdText::Set(true);
    // The switch is on here, so only the three spaces can be the reason the label stays hidden.
    idText->Setup("   ");
    EXPECT_FALSE(label->ActiveSelf()) << "a blank id shows nothing";
    idText->Setup("work_001");
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(text->text(), "work_001");

    auto* number = MakeRect("Number", {0, 0}, {100, 96})->AddComponent<WorkNumberText>();
    // The text is added after the component that writes to it, so this also covers a text that did
    // not exist when WorkNumberText was created.
    auto* numberText = number->GetNode()->AddComponent<Platform::Text>();
    number->Setup(12);
    EXPECT_TRUE(number->GetNode()->ActiveSelf());
    EXPECT_EQ(numberText->text(), "12");
    VisibleWorkIdText::Set(false);
    number->Setup(13);
    EXPECT_FALSE(number->GetNode()->ActiveSelf());
    // A hidden label keeps its old text: Setup(13) with the switch off leaves "12" in place.
    EXPECT_EQ(numberText->text(), "12");
}

TEST_F(DevelopmentDisplayTest, ListenersHearOnlyChangesAndOnlyWhileTheirOwnerLives) {
    Platform::Node* owner = Platform::Node::Create("Owner");
    auto* component = owner->AddComponent<WorkNumberText>();
    int idCalls = 0, disabledCalls = 0;
    // Registering on the id switch already calls the listener once, so its count runs one ahead of
    // the other switch's count through the rest of the test.
    VisibleWorkIdText::OnChange(component, [&] { ++idCalls; });
    VisibleDisabledWork::OnChange(component, [&] { ++disabledCalls; });
    EXPECT_EQ(idCalls, 1) << "the id switch applies the current state at once";
    EXPECT_EQ(disabledCalls, 0);

    VisibleWorkIdText::Set(false);
    VisibleDisabledWork::Set(false);
    EXPECT_EQ(idCalls, 1) << "setting the current value is no change";
    EXPECT_EQ(disabledCalls, 0);
    VisibleWorkIdText::Set(true);
    VisibleDisabledWork::Set(true);
    EXPECT_EQ(idCalls, 2);
    EXPECT_EQ(disabledCalls, 1);
    EXPECT_TRUE(VisibleDisabledWork::Value());

    Platform::DestroyImmediate(owner);
    // Both switches are true at this point, so these are real changes and would raise the counts
    // to 3 and 2 if the destroyed owner's listeners were still called.
    VisibleWorkIdText::Set(false);
    VisibleDisabledWork::Set(false);
    EXPECT_EQ(idCalls, 2);
    EXPECT_EQ(disabledCalls, 1);
}

TEST_F(DevelopmentDisplayTest, TappingTheIdCopiesIt) {
    if (!Platform::Clipboard::IsAvailable()) GTEST_SKIP() << "no clipboard without a window";
    // Must precede Setup, which would otherwise hide the label and leave nothing to tap.
    VisibleWorkIdText::Set(true);
    Platform::Node* label = MakeRect("Id", {0, 0}, {200, 96});
    label->AddComponent<Platform::UI::Image>();
    label->AddComponent<ButtonEvent>();
    label->AddComponent<Platform::Text>();
    label->AddComponent<WorkIdText>()->Setup("work_042");
    Platform::UITestInput::Tap("Id");
    Step();
    EXPECT_EQ(Platform::Clipboard::GetText(), "work_042");
}

TEST_F(DevelopmentDisplayTest, InitializeKeepsAnEarlierValue) {
    // True differs from the state after Reset, so an Initialize that overwrote the value would be
    // noticed.
    VisibleDisabledWork::Set(true);
    VisibleDisabledWork::Initialize();
    EXPECT_TRUE(VisibleDisabledWork::Value());
}

}  // namespace
}  // namespace MyProject
