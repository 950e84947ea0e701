/*
 * Tests the widgets around a child's profile: the play time panel, the button that creates a
 * child, the avatar picture and the row of avatars to choose from. Several tests plant a mark,
 * such as a text of their own or an image switched off, and then see whether the widget overwrites
 * it, which tells a skipped update from a repeated one. Pictures load over frames, so the tests
 * step a little after a setup before they look.
 */
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include "Base/Scripts/UI/Player/PlayerCreateButton.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerIconButton.h"
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/UI/Common/PictureFolder.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// Has no base class: it merely offers the three calls the panel makes. The defaults describe an
// untouched limit, 600 s left of 10 minutes.
struct FakePlayer {
    bool unlimited = false;
    double left = 600;
    int limit = 10;
    bool IsTimeLimitOnceUnlimited() const { return unlimited; }
    double LeftPlayTimeSeconds() const { return left; }
    int TimeLimitOnceMinutes() const { return limit; }
};

class PlayTimePanelTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        // Runs first because the panel is then placed under the canvas of the base class.
        UITestCanvas::SetUp();
        root = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate("UI/Player/PlayTimePanel"), canvas);
        panel = root->GetComponent<PlayTimePanel>();
    }
    std::string TextAt(const char* path) { return root->Find(path)->GetComponent<Platform::Text>()->text(); }
    float Fill() { return root->Find("BarGroup/Bar/Fill")->GetComponent<Platform::UI::Image>()->fillAmount(); }
    Platform::Node* root = nullptr;
    PlayTimePanel* panel = nullptr;
};

// Minutes round up, so 61 s reads as 2, and time below zero counts as zero. The bar shows the used
// share: with 90 of 600 s left it is 1 - 90 / 600 = 0.85, and at -5 s it stops at 1. The unit
// follows the Japanese reading, ぷん after 10 but ふん after 0 and 2.
TEST_F(PlayTimePanelTest, MinutesRoundUpWithTheirReadingAndTheBarFillsAsTimeIsUsed) {
    struct Case { double left; int limit; const char* minutes; const char* unit; float fill; };
    for (const Case& c : {Case{61, 10, "2", "ふん", 1.0f - 61.0f / 600.0f}, Case{600, 10, "10", "ぷん", 0.0f},
                          Case{0, 10, "0", "ふん", 1.0f}, Case{-5, 10, "0", "ふん", 1.0f}, Case{90, 10, "2", "ふん", 0.85f}}) {
        FakePlayer child;
        child.left = c.left;
        child.limit = c.limit;
        panel->Setup(child);
        EXPECT_EQ(TextAt("Base/Time"), c.minutes) << c.left;
        EXPECT_EQ(TextAt("Base/Unit"), c.unit) << c.left;
        EXPECT_NEAR(Fill(), c.fill, 1e-5f) << c.left;
    }
}

// The panel goes on reading the child it was given at Setup, so changing child.left and stepping a
// frame is enough. The planted "x" survives from 170 to 150 s, as both round up to 3 minutes,
// while the bar moves to 1 - 150 / 600 = 0.75. At 110 s the minutes become 2 and the text is
// written again.
TEST_F(PlayTimePanelTest, MinuteTextIsRewrittenOnlyWhenTheWholeMinutesChange) {
    FakePlayer child;
    child.left = 170;
    panel->Setup(child);
    EXPECT_EQ(TextAt("Base/Time"), "3");
    auto* time = root->Find("Base/Time")->GetComponent<Platform::Text>();
    time->SetText("x");
    child.left = 150;  // still three whole minutes
    Step();
    EXPECT_EQ(time->text(), "x");
    EXPECT_NEAR(Fill(), 0.75f, 1e-5f) << "the bar follows every frame";
    child.left = 110;
    Step();
    EXPECT_EQ(time->text(), "2");
}

TEST_F(PlayTimePanelTest, UnlimitedChildHidesPanelAndBarAndLeavesTheMinutes) {
    FakePlayer child;
    child.unlimited = true;
    // Planted before Setup: for an unlimited child the panel must hide both groups without writing
    // any minutes.
    root->Find("Base/Time")->GetComponent<Platform::Text>()->SetText("keep");
    panel->Setup(child);
    EXPECT_EQ(root->Find("Base")->GetComponent<Platform::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(root->Find("BarGroup")->GetComponent<Platform::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(TextAt("Base/Time"), "keep");
}

using ChildFormTest = Testing::UITestCanvas;

// Both a name and an avatar are needed. Blanks do not make a name, and that includes the
// full-width space of Japanese input in the second case. A button that is not ready takes no
// touches and is drawn at half strength.
TEST_F(ChildFormTest, CreateButtonWaitsForANameAndAnAvatarAndTheNameStopsAtTen) {
    Platform::Node* fieldNode = MakeRect("Name", {0, 0}, {400, 96});
    fieldNode->AddComponent<Platform::InputField>();
    fieldNode->AddComponent<InputFieldEvent>();
    auto* name = fieldNode->AddComponent<PlayerNameInputField>();
    Platform::Node* buttonNode = MakeRect("Create", {0, 100}, {300, 96});
    buttonNode->AddComponent<Platform::UI::Image>();
    auto* buttonEvent = buttonNode->AddComponent<ButtonEvent>();
    auto* create = buttonNode->AddComponent<PlayerCreateButton>();
    const PlayerIconMaster avatar(3);
    int changes = 0;
    name->SetOnChanged([&] { ++changes; });

    struct Case { const char* text; const PlayerIconMaster* icon; bool ready; };
    for (const Case& c : {Case{"", &avatar, false}, Case{"  　", &avatar, false}, Case{"はな", nullptr, false}, Case{"はな", &avatar, true}}) {
        name->SetText(c.text);
        // Called after the text is set, so the button judges the name as it is in this case.
        create->Setup(name, c.icon);
        EXPECT_EQ(buttonNode->GetComponent<Platform::UI::Image>()->raycastTarget(), c.ready) << c.text;
        EXPECT_FLOAT_EQ(buttonNode->GetComponent<Platform::CanvasGroup>()->alpha(), c.ready ? 1.0f : 0.5f) << c.text;
    }
    EXPECT_NE(buttonEvent, nullptr);
    EXPECT_EQ(fieldNode->GetComponent<Platform::InputField>()->characterLimit(), 10);
    // The texts set in the loop may have raised the count, so it starts from zero before the one
    // change under test.
    changes = 0;
    name->Clear();
    EXPECT_EQ(changes, 1) << "clearing is a change like any other";
    EXPECT_FALSE(name->IsValid());
}

// Switching the image off by hand is the mark. A second Setup with the same row must leave it off,
// as nothing is loaded again; after Dispose the row counts as new and the picture comes back on.
TEST_F(ChildFormTest, AvatarLoadsOnceForTheSameRowAndAgainAfterDispose) {
    Testing::PictureFolder pictures({"player_icon/3", "player_icon_title/3"});
    const PlayerIconMaster avatar(3);
    auto* icon = MakeRect("Icon", {0, 0}, {160, 160})->AddComponent<PlayerIcon>();
    auto* image = icon->Image();
    icon->Setup(&avatar);
    Step(2);
    ASSERT_TRUE(image->Enabled());
    image->SetEnabled(false);
    icon->Setup(&avatar);
    Step(2);
    EXPECT_FALSE(image->Enabled());
    icon->Dispose();
    icon->Setup(&avatar);
    Step(2);
    EXPECT_TRUE(image->Enabled());

    auto* title = MakeRect("TitleIcon", {0, 0}, {160, 160})->AddComponent<PlayerIconInTitle>();
    // The folder holds no picture for 12, so the load finds nothing and the image must not be
    // switched on.
    const PlayerIconMaster missing(12);
    title->Setup(&missing);
    Step(2);
    EXPECT_FALSE(title->Image()->Enabled()) << "no picture: the image stays off";
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

TEST_F(ChildFormTest, AvatarRowMarksTheChosenOneAndReportsTaps) {
    Testing::PictureFolder pictures({"player_icon/1", "player_icon/2", "player_icon/3"});
    Platform::Node* row = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate("UI/Player/PlayerIconButtonArray"), canvas);
    auto* array = row->GetComponent<PlayerIconButtonArray>();
    // Kept outside build because the button data holds pointers into this vector, which must stay
    // valid while the row is in use.
    const std::vector<PlayerIconMaster> avatars{PlayerIconMaster(1), PlayerIconMaster(2), PlayerIconMaster(3)};
    int tapped = 0;
    auto build = [&](int chosen) {
        std::vector<PlayerIconButtonData> data;
        // Each callback captures i by value, so every button reports its own number. The numbers
        // start at 1, which leaves 0 to mean that nothing was tapped: the third button gives 3.
        for (int i = 0; i < 3; ++i) data.emplace_back(&avatars[static_cast<size_t>(i)], i == chosen, [&tapped, i] { tapped = i + 1; });
        array->Setup(data);
    };
    build(1);
    Step(2);
    const auto* elements = array->Elements();
    ASSERT_NE(elements, nullptr);
    ASSERT_EQ(elements->size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Platform::Node* button = (*elements)[static_cast<size_t>(i)]->GetNode();
        EXPECT_EQ(button->Find("Selected")->ActiveSelf(), i == 1) << i;
        EXPECT_TRUE(button->Find("Icon")->GetComponent<Platform::UI::Image>()->Enabled()) << i;
    }
    (*elements)[2]->GetNode()->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(tapped, 3);
    // Building the same row again has to move the mark from the second avatar to the third, and
    // not add another one. The elements are fetched anew afterwards instead of using the pointer
    // from the first build.
    build(2);
    EXPECT_TRUE((*array->Elements())[2]->GetNode()->Find("Selected")->ActiveSelf());
    EXPECT_FALSE((*array->Elements())[1]->GetNode()->Find("Selected")->ActiveSelf());
    array->Dispose();
}

}  // namespace
}  // namespace MyProject
