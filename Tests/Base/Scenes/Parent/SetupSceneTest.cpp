// The first-run setup played through its scene file with the real account layer: the walk from the
// first page to the title with the new child, and the panels' own rules on the way.
#include "Base/Scenes/Parent/SetupScene/Scripts/SetupScene.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeButton.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/TermsOfServiceParentalGateData.h"
#include "Base/Scenes/TitleScene/TitleScene.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Base/Scripts/UI/TitleSelectDialog/TitleSelectDialog.h"
#include "Base/Scripts/UI/WebView/WebViewDialog.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;

// The common path in front of every panel name. It is a plain C string, so one side of each join
// has to be a std::string, which is why many calls below wrap it.
constexpr const char* kPanels = "Canvas/";

// The question is random, so its rules are checked over 2000 fresh ones: a product from 2 to 9,
// and five different answers from 1 to 9 that hold the right one exactly once.
TEST(TermsOfServiceParentalGate, AsksAProductUpToNineWithTheAnswerAmongFiveDistinctButtons) {
    Platform::Engine engine;
    // The pairs are ordered, so 2 x 3 and 3 x 2 count as two different questions.
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 2000; ++i) {
        TermsOfServiceParentalGateData question;
        const auto& answers = question.AnswerArray();
        ASSERT_FALSE(question.Number1() == 1 && question.Number2() == 1);
        ASSERT_EQ(question.Answer(), question.Number1() * question.Number2());
        ASSERT_GE(question.Answer(), 2);
        ASSERT_LE(question.Answer(), 9);
        ASSERT_EQ(answers.size(), 5u);
        ASSERT_EQ(std::set<int>(answers.begin(), answers.end()).size(), 5u) << "five different numbers";
        ASSERT_TRUE(std::all_of(answers.begin(), answers.end(), [](int a) { return a >= 1 && a <= 9; }));
        ASSERT_EQ(std::count(answers.begin(), answers.end(), question.Answer()), 1);
        seen.emplace(question.Number1(), question.Number2());
    }
    // For a first factor of 1, 2, 3 and 4 there are 9, 4, 3 and 2 second factors that keep the
    // product at 9 or less, and one each for 5 to 9. That makes 23, or 22 without 1 x 1.
    EXPECT_EQ(seen.size(), 22u) << "every pair but 1 x 1 comes up";
}

class SetupSceneTest : public ::testing::Test {
protected:
    // The state chooses the panel the setup starts on, so a test can begin in the middle without
    // playing the earlier steps. A missing root leaves scene null and fails the assertion instead
    // of crashing on the component lookup.
    void Open(SetupSceneState state = SetupSceneState::WALK_THROUGH_1) {
        SetupScene::Load(std::make_shared<SetupSceneData>(state));
        app.Step(30);
        auto* root = app.Find("SetupScene");
        scene = root ? root->GetComponent<SetupScene>() : nullptr;
        ASSERT_NE(scene, nullptr);
    }
    bool Shown(const std::string& panel) const { return app.Shown(kPanels + panel); }
    // Three pages need two taps on Next and then one on Register, the button the last page has in
    // place of Next. The loop therefore starts at 1.
    void WalkThrough(const std::string& panel, int pages) {
        for (int i = 1; i < pages; ++i) app.Tap(kPanels + panel + "/NextButton");
        app.Tap(kPanels + panel + "/RegisterButton");
        app.Step(5);
    }
    // Passes the parental gate as a parent would: read the question, find the button with its
    // product and hold it down. The wait comes first because the answers may take some frames to
    // show.
    void AgreeToTerms() {
        ASSERT_TRUE(app.StepUntil([this] { return Shown("TermsOfServicePanel/Answers"); }));
        auto* terms = app.Find(std::string(kPanels) + "TermsOfServicePanel")->GetComponent<TermsOfServicePanel>();
        const int answer = terms->Question()->Answer();
        auto* answers = app.Find(std::string(kPanels) + "TermsOfServicePanel/Answers");
        Platform::Node* right = nullptr;
        // Inactive buttons are skipped, as their text is not on offer. The answers are all
        // different, so at most one button can match and the loop needs no early end.
        for (int i = 0; i < answers->ChildCount(); ++i) {
            Platform::Node* button = answers->GetChild(i);
            if (!button->ActiveSelf()) continue;
            if (auto* label = button->GetComponentInChildren<Platform::Text>(); label && label->text() == std::to_string(answer)) right = button;
        }
        ASSERT_NE(right, nullptr);
        // An answer is given by holding the button and not by a tap, so it is kept down for 90
        // frames.
        app.Hold(right, 90);
        app.Step(5);
    }
    // The tap gives the field the focus, which the typed text needs in order to arrive there. An
    // empty name just focuses the field and types nothing.
    void TypeName(const std::string& name) {
        app.Tap(std::string(kPanels) + "NameInputPanel/NameField");
        Platform::UITestInput::TypeText(name);
        app.Step(3);
    }
    // Takes the first icon that is active, since hidden children cannot be tapped. The tests
    // expect this to be the first row of the avatar table.
    void PickFirstAvatar() {
        auto* icons = app.Find(std::string(kPanels) + "IconSelectPanel/Icons");
        ASSERT_NE(icons, nullptr);
        Platform::Node* first = nullptr;
        for (int i = 0; i < icons->ChildCount() && !first; ++i)
            if (icons->GetChild(i)->ActiveSelf()) first = icons->GetChild(i);
        ASSERT_NE(first, nullptr);
        Platform::UITestInput::Tap(first);
        app.Step(3);
    }
    // From the first page to the page that shows the new child: the gate, the name and the first avatar.
    void CreateChild(const std::string& name) {
        // A failed assertion inside a helper ends that helper and not its caller. The check for
        // the name panel right after the gate therefore also catches a gate that was not passed.
        WalkThrough("WalkThroughPanel1", 3);
        AgreeToTerms();
        ASSERT_TRUE(Shown("NameInputPanel"));
        TypeName(name);
        app.Tap(std::string(kPanels) + "NameInputPanel/CreateButton");
        // From here on the steps are waited for and not counted in fixed frames, because making
        // the account and adding the child go through the account layer and may take a varying
        // number of frames.
        ASSERT_TRUE(app.StepUntil([this] { return Shown("IconSelectPanel"); }));
        PickFirstAvatar();
        app.Tap(std::string(kPanels) + "IconSelectPanel/NextButton");
        ASSERT_TRUE(app.StepUntil([this] { return Shown("CreateCompletePanel"); }));
    }
    // From the page that shows the new child through the last walk-through and the age to the title.
    void FinishSetup() {
        // Expects the finished-child page to be open, so it is called after CreateChild. It
        // returns right after the last tap, and the caller waits for the title.
        app.Tap(std::string(kPanels) + "CreateCompletePanel/NextButton");
        WalkThrough("WalkThroughPanel2", 2);
        ASSERT_TRUE(Shown("AgeQuestionPanel"));
        app.Tap(std::string(kPanels) + "AgeQuestionPanel/Ages/Age3");
        app.Tap(std::string(kPanels) + "AgeQuestionPanel/NextButton");
    }

    // The app is declared before the scene pointer, which refers to a component inside it and owns
    // nothing.
    App app;
    SetupScene* scene = nullptr;
};

TEST_F(SetupSceneTest, ANewUserWalksThroughToTheTitleWithTheNewChild) {
    Open();
    EXPECT_TRUE(Shown("WalkThroughPanel1"));
    EXPECT_FALSE(Shown("WalkThroughPanel1/PrevButton")) << "no previous page on the first";
    // CreateChild reports a fatal failure but cannot end the test by itself; this wrapper does, so
    // the checks below never run on a half-finished setup.
    ASSERT_NO_FATAL_FAILURE(CreateChild("はな"));
    const std::string shownName = app.Find(std::string(kPanels) + "CreateCompletePanel/Name")->GetComponent<Platform::Text>()->text();
    // The label holds more than the bare name, so the name is searched for within it and not
    // compared with the whole text.
    EXPECT_NE(shownName.find("はな"), std::string::npos) << shownName;
    EXPECT_FALSE(Shown("IconSelectPanel")) << "the avatars go once the child exists";
    ASSERT_NO_FATAL_FAILURE(FinishSetup());
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }, 300));

    // These are the data the setup handed to the title. No child is chosen as the current one yet;
    // the new child is found in the list instead.
    const auto& record = *app.titleRecords.back();
    EXPECT_FALSE(record.IsDirect);
    EXPECT_FALSE(record.IsPlayBackgroundEffect);
    EXPECT_EQ(record.CurrentPlayerData, nullptr);
    ASSERT_TRUE(record.UserData);
    ASSERT_TRUE(record.PlayerDatas.has_value());
    ASSERT_EQ(record.PlayerDatas->size(), 1u);
    EXPECT_EQ(record.PlayerDatas->front()->Name(), "はな");
    // The address is compared, so the child must refer to the table's own first row, which is the
    // avatar PickFirstAvatar tapped.
    EXPECT_EQ(record.PlayerDatas->front()->IconMaster(), &PlayerIconMasterTable::All().front());
    EXPECT_EQ(record.PlayerDatas->front()->TitleMaster(), PlayerTitleMasterTable::DefaultMaster());
    // The record shows what the title was told. This reads the account itself, so a child that was
    // passed on but never added would be noticed.
    const auto stored = app.Children();
    ASSERT_EQ(stored.size(), 1u) << "the account holds exactly the new child";
    EXPECT_EQ(stored.front()->Name(), "はな");

    // The whole list is compared, so a missing, extra or misplaced event fails. The two account
    // events come before select_player_icon because the account is asked for when Next is tapped
    // on the avatars.
    const std::vector<std::string> expected = {"finish_walk_through1", "agree_terms_of_service", "input_player_name",
                                               "complete_create_anonymous_user", "complete_get_user", "select_player_icon",
                                               "register_user", "age_question"};
    EXPECT_EQ(app.analytics->events, expected);
    EXPECT_EQ(app.analytics->ids, std::vector<std::string>{"age_question=4"}) << "age button 3 stands for AGE_4";
}

// The app from an empty data folder: the splash, the title's Start, the setup and the title again, each
// from its scene file, with taps only.
TEST_F(SetupSceneTest, AFirstRunGoesFromTheSplashThroughTheSetupToTheTitleWithTheNewChild) {
    // Gathers errors and exceptions logged during the whole run. The subscription captures this
    // object, so the destructor has to end it before the object goes out of scope at the end of
    // the test.
    struct ErrorLog {
        ErrorLog() {
            id = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception) lines.push_back(message);
            });
        }
        ~ErrorLog() { Platform::Log::Unsubscribe(id); }
        std::vector<std::string> lines;
        uint64_t id = 0;
    } errors;
    auto& scenes = app.engine->Scenes();
    // Here the splash and the title are built from their own scene files, so this test looks at
    // the real title's nodes and not at titleRecords.
    for (const char* name : {"SplashScene", "TitleScene"})
        scenes.Register(name, Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + name));
    // The startup work has to run before the first scene is loaded, in the same order as in the
    // app.
    AppStartup::RunBeforeFirstScene();
    ASSERT_EQ(UserDataManagerWrapper::GetUser(), nullptr) << "the data folder starts empty";
    // The title is looked up anew on each call because it is opened twice in this test. A node
    // already queued for destruction counts as gone, so an old title is not taken for the new one.
    auto title = [] {
        Platform::Node* node = Platform::UITestInput::Find("TitleScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<TitleScene>() : nullptr;
    };
    // The node exists before the title has finished starting, so both conditions are needed before
    // its buttons can be trusted to be in place.
    auto titleUp = [&title] { return title() && title()->IsInitialized(); };
    // Reads the names from the buttons the player would see. A missing row gives an empty list,
    // and buttons that are hidden or about to be destroyed are left out so that leftovers are not
    // counted as children.
    auto childNames = [] {
        std::vector<std::string> names;
        Platform::Node* row = Platform::UITestInput::Find("FrontCanvas/PlayerButtonArray");
        for (int i = 0; row && i < row->ChildCount(); ++i) {
            Platform::Node* child = row->GetChild(i);
            if (!child->ActiveSelf() || child->IsDestroyQueued()) continue;
            if (auto* button = child->GetComponent<PlayerButton>()) names.push_back(button->PlayerData()->Name());
        }
        return names;
    };

    scenes.LoadScene("SplashScene");
    ASSERT_TRUE(app.StepUntil(titleUp, 3000)) << "the splash never opened the title";
    EXPECT_TRUE(childNames().empty());
    ASSERT_TRUE(app.Shown("FrontCanvas/StartButton"));
    app.Tap("FrontCanvas/StartButton");
    // Waits for the panel as well as the scene, because the scene's root can be there before its
    // first page is shown.
    ASSERT_TRUE(app.StepUntil([this] { return app.Find("SetupScene") && Shown("WalkThroughPanel1"); }, 600));
    ASSERT_NO_FATAL_FAILURE(CreateChild("はな"));
    ASSERT_NO_FATAL_FAILURE(FinishSetup());
    // Waiting for a name as well as for the title rules out the first title, which had no child.
    // It also allows for buttons that are filled in after the title is ready.
    ASSERT_TRUE(app.StepUntil([&] { return titleUp() && !childNames().empty(); }, 3000)) << "the setup never came back to a title with the child";
    app.Step(30);

    EXPECT_EQ(childNames(), std::vector<std::string>{"はな"});
    EXPECT_FALSE(app.Shown("FrontCanvas/StartButton")) << "a title with a child has no first-run start";
    EXPECT_TRUE(app.Shown("FrontCanvas/ParentPageButton"));
    const auto stored = app.Children();
    ASSERT_EQ(stored.size(), 1u) << "the account holds exactly the new child";
    EXPECT_EQ(stored.front()->Name(), "はな");
    // Reported one by one at the end, so a run that reached the title but logged errors still
    // fails and shows each message.
    for (const auto& e : errors.lines) ADD_FAILURE() << "logged: " << e;
}

// Leaving before anything was made must hand the title no user and no list at all, which is
// different from an empty list of children.
TEST_F(SetupSceneTest, BackOnTheFirstPageReturnsToTheTitleWithAnEmptyRecord) {
    Open();
    app.Tap(std::string(kPanels) + "WalkThroughPanel1/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }, 300));
    const auto& record = *app.titleRecords.back();
    EXPECT_FALSE(record.IsDirect);
    EXPECT_EQ(record.UserData, nullptr);
    EXPECT_FALSE(record.PlayerDatas.has_value());
    EXPECT_TRUE(app.analytics->events.empty());
}

TEST_F(SetupSceneTest, BackFromTheTermsShowsTheLastPageAndANewQuestion) {
    Open();
    WalkThrough("WalkThroughPanel1", 3);
    // Only the panel is needed here and not its answers, since this test leaves by Back without
    // answering.
    ASSERT_TRUE(app.StepUntil([this] { return Shown("TermsOfServicePanel"); }));
    auto* terms = app.Find(std::string(kPanels) + "TermsOfServicePanel")->GetComponent<TermsOfServicePanel>();
    // Kept to compare addresses after the terms are opened again.
    const auto* firstQuestion = terms->Question();
    app.Tap(std::string(kPanels) + "TermsOfServicePanel/BackButton");
    app.Step(5);
    ASSERT_TRUE(Shown("WalkThroughPanel1"));
    EXPECT_FALSE(Shown("TermsOfServicePanel"));
    EXPECT_TRUE(Shown("WalkThroughPanel1/RegisterButton")) << "the walk-through reopens where it was left";
    EXPECT_FALSE(Shown("WalkThroughPanel1/NextButton"));
    EXPECT_FALSE(Shown("WalkThroughPanel1/ScreenButton"));
    app.Tap(std::string(kPanels) + "WalkThroughPanel1/RegisterButton");
    app.Step(5);
    EXPECT_TRUE(Shown("TermsOfServicePanel"));
    EXPECT_NE(terms->Question(), firstQuestion) << "each opening makes a new question";
}

TEST_F(SetupSceneTest, TheTermsAndThePrivacyPolicyAreTheProjectsOwnPages) {
    std::vector<std::string> opened;
    // The replaced opener collects the addresses and reports success, so no browser is started
    // during the test.
    Platform::UrlOpener::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Open(SetupSceneState::TERMS_OF_SERVICE);
    auto* webView = app.Find(std::string(kPanels) + "WebViewDialog")->GetComponent<WebViewDialog>();
    for (const char* button : {"TermsButton", "PrivacyButton"}) {
        app.Tap(std::string(kPanels) + "TermsOfServicePanel/" + button);
        app.Step(20);
        // Both pages use the same dialog, so it is closed before the next button is tapped. The
        // frames around the tap let it open and close.
        Platform::UITestInput::Tap(webView->Close()->GetNode());
        app.Step(20);
    }
    ASSERT_EQ(opened.size(), 2u);
    // Only the scheme and the end of the path are compared, because the folder in between depends
    // on where the project lies on the machine.
    EXPECT_TRUE(opened[0].starts_with("file://") && opened[0].ends_with("/docs/terms.html")) << opened[0];
    EXPECT_TRUE(opened[1].ends_with("/docs/privacy.html")) << opened[1];
    EXPECT_TRUE(Shown("TermsOfServicePanel")) << "closing a page leaves the terms as they were";
    EXPECT_EQ(scene->State(), SetupSceneState::TERMS_OF_SERVICE);
}

TEST_F(SetupSceneTest, AWrongAnswerKeepsTheTermsOpen) {
    Open(SetupSceneState::TERMS_OF_SERVICE);
    auto* terms = app.Find(std::string(kPanels) + "TermsOfServicePanel")->GetComponent<TermsOfServicePanel>();
    auto* answers = app.Find(std::string(kPanels) + "TermsOfServicePanel/Answers");
    Platform::Node* wrong = nullptr;
    // Any active button whose number is not the product will do, so the search stops at the first
    // one.
    for (int i = 0; i < answers->ChildCount() && !wrong; ++i) {
        Platform::Node* button = answers->GetChild(i);
        auto* label = button->GetComponentInChildren<Platform::Text>();
        if (button->ActiveSelf() && label->text() != std::to_string(terms->Question()->Answer())) wrong = button;
    }
    ASSERT_NE(wrong, nullptr);
    // Held for as long as AgreeToTerms holds the right answer, so the number on the button is the
    // only difference between passing and staying.
    app.Hold(wrong, 90);
    EXPECT_TRUE(Shown("TermsOfServicePanel"));
    EXPECT_FALSE(Shown("NameInputPanel"));
    EXPECT_TRUE(app.analytics->events.empty());
}

TEST_F(SetupSceneTest, TheNamePanelGivesAnEmptyFieldTheStandInNameTakesBlanksAndRefusesLatinLetters) {
    Open(SetupSceneState::NAME_INPUT);
    auto* field = app.Find(std::string(kPanels) + "NameInputPanel/NameField")->GetComponent<PlayerNameInputField>();
    EXPECT_TRUE(app.Find(std::string(kPanels) + "NameInputPanel/CreateButton")->GetComponent<Platform::UI::Image>()->raycastTarget())
        << "the create button takes taps on the empty field";

    // Latin letters can be typed into the field, and the check comes with the create button. The
    // panel must then stay open with the text still there to be corrected.
    TypeName("hana");
    app.Tap(std::string(kPanels) + "NameInputPanel/CreateButton");
    app.Step(10);
    EXPECT_EQ(app.LastMessage(), TextIds::COMMON_PLAYER_NAME_VALIDATION().Value());
    EXPECT_TRUE(Shown("NameInputPanel"));
    EXPECT_EQ(field->Text(), "hana") << "the text stays as typed";
    // Closed here so that the loop below starts with no message and its check for an empty list of
    // messages means something.
    app.CloseMessage();

    const std::string standIn = TextIds::SETUP_DUMMY_NAME().Value();
    ASSERT_FALSE(standIn.empty());
    ASSERT_NE(standIn, "SETUP.DUMMY_NAME") << "the stand-in name is the text table's row";
    struct Case {
        const char* typed;
        std::string stored;
    };
    for (const Case& c : {Case{"", standIn}, Case{" ", " "}, Case{"   ", "   "}, Case{"\u3000", "\u3000"}, Case{" \u3000 ", " \u3000 "}}) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // SetText replaces the whole text. Typing would add to it, and from the second round on
        // the field still holds the name of the round before.
        field->SetText(c.typed);
        app.Step(2);
        app.Tap(std::string(kPanels) + "NameInputPanel/CreateButton");
        ASSERT_TRUE(app.StepUntil([this] { return Shown("IconSelectPanel"); }));
        EXPECT_TRUE(app.Messages().empty()) << "blanks pass the character check";
        EXPECT_EQ(scene->InputtedPlayerName(), c.stored);
        app.Tap(std::string(kPanels) + "IconSelectPanel/BackButton");
        ASSERT_TRUE(app.StepUntil([this] { return Shown("NameInputPanel"); }));
        EXPECT_EQ(field->Text(), c.stored) << "the panel opens again with the name it gave";
    }
}

// The whole road with the field left empty: the child is made and shown under the stand-in name.
TEST_F(SetupSceneTest, AChildLeftWithoutANameIsMadeAndShownUnderTheStandInName) {
    const std::string standIn = TextIds::SETUP_DUMMY_NAME().Value();
    Open();
    ASSERT_NO_FATAL_FAILURE(CreateChild(""));
    const auto stored = app.Children();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->Name(), standIn);
    EXPECT_EQ(stored.front()->TitleMaster(), PlayerTitleMasterTable::DefaultMaster());
    const std::string shownName = app.Find(std::string(kPanels) + "CreateCompletePanel/Name")->GetComponent<Platform::Text>()->text();
    EXPECT_EQ(shownName, stored.front()->GetDisplayName(false).Value()) << "the name and its title on one line";
    EXPECT_EQ(shownName.rfind(standIn, 0), 0u) << shownName;
}

// A tap on the card beside the controls must not end the typing, so the child goes on writing the
// name where the caret was.
TEST_F(SetupSceneTest, ATapOnTheCardBesideTheControlsLeavesTheFieldTyping) {
    Open(SetupSceneState::NAME_INPUT);
    Platform::Node* fieldNode = app.Find(std::string(kPanels) + "NameInputPanel/NameField");
    auto* input = fieldNode->GetComponent<Platform::InputField>();
    // One ideographic space takes three bytes in UTF-8, yet the caret must stand at 1 below:
    // positions count characters and not bytes.
    TypeName("\u3000");
    ASSERT_TRUE(input->isFocused());
    ASSERT_EQ(input->caretPosition(), 1);
    // Between the hint line and the field only the card is hit.
    const glm::vec2 beside = (Platform::UITestInput::ScreenPosition(app.Find(std::string(kPanels) + "NameInputPanel/Hint")) +
                              Platform::UITestInput::ScreenPosition(fieldNode)) *
                             0.5f;
    // Tapped by screen position and not by node, so the event system itself decides what is hit,
    // as it does for a real finger.
    Platform::UITestInput::TapAt(beside);
    app.Step(5);
    EXPECT_TRUE(input->isFocused());
    // The focus of the field and the selection of the event system are separate states, and both
    // have to survive the tap for typing to go on.
    EXPECT_EQ(Platform::EventSystem::current()->currentSelectedGameObject(), fieldNode);
    EXPECT_EQ(input->caretPosition(), 1);
    EXPECT_EQ(scene->State(), SetupSceneState::NAME_INPUT);
    // Typed without another tap on the field, so the text can arrive only if the focus was really
    // kept.
    Platform::UITestInput::TypeText("はな");
    app.Step(3);
    EXPECT_EQ(fieldNode->GetComponent<PlayerNameInputField>()->Text(), "\u3000はな") << "typed on at the caret";
    // Elsewhere on the screen the field lets go as before.
    app.Tap(std::string(kPanels) + "NameInputPanel/BackButton");
    app.Step(2);
    EXPECT_FALSE(input->isFocused());
}

TEST_F(SetupSceneTest, ANameLeftWithBackIsNotKept) {
    Open(SetupSceneState::NAME_INPUT);
    TypeName("はな");
    app.Tap(std::string(kPanels) + "NameInputPanel/BackButton");
    ASSERT_TRUE(app.StepUntil([this] { return Shown("TermsOfServicePanel"); }));
    // Back leads to the terms, and the gate has to be answered again before the name panel opens a
    // second time.
    AgreeToTerms();
    ASSERT_TRUE(Shown("NameInputPanel"));
    EXPECT_EQ(app.Find(std::string(kPanels) + "NameInputPanel/NameField")->GetComponent<PlayerNameInputField>()->Text(), "");
}

TEST_F(SetupSceneTest, NextOnTheAvatarsWaitsForAPickAndASecondTapOnItChangesNothing) {
    Open(SetupSceneState::AVATAR_SELECT);
    auto* panel = app.Find(std::string(kPanels) + "IconSelectPanel")->GetComponent<IconSelectPanel>();
    EXPECT_EQ(panel->Selected(), nullptr);
    // Tapped before any pick, so the state must not move on. The same button works once an avatar
    // is chosen.
    app.Tap(std::string(kPanels) + "IconSelectPanel/NextButton");
    EXPECT_EQ(scene->State(), SetupSceneState::AVATAR_SELECT) << "Next takes no taps before a pick";
    PickFirstAvatar();
    EXPECT_EQ(panel->Selected(), &PlayerIconMasterTable::All().front());
    // SetupCount goes up when the icons are laid out. The count is taken after the first pick, so
    // the second tap on the same avatar must add nothing to it.
    const int layouts = panel->SetupCount();
    PickFirstAvatar();
    EXPECT_EQ(panel->SetupCount(), layouts);
}

TEST_F(SetupSceneTest, OfflineAtTheAddStepMakesNothingAndBringsTheAvatarsBack) {
    Open(SetupSceneState::AVATAR_SELECT);
    // Set before Next is tapped, because that tap is the one that asks for the account and adds
    // the child.
    app.isOffline = true;
    PickFirstAvatar();
    app.Tap(std::string(kPanels) + "IconSelectPanel/NextButton");
    app.Step(10);
    EXPECT_EQ(app.LastMessage(), TextIds::ERROR_OFFLINE_DIALOG_MESSAGE().Value());
    app.CloseMessage();
    EXPECT_EQ(scene->State(), SetupSceneState::AVATAR_SELECT);
    EXPECT_TRUE(Shown("IconSelectPanel"));
    auto* panel = app.Find(std::string(kPanels) + "IconSelectPanel")->GetComponent<IconSelectPanel>();
    EXPECT_EQ(panel->Selected(), &PlayerIconMasterTable::All().front()) << "the same avatar stays picked";
    // The connection is checked before the account is made, so an offline try leaves neither a
    // user nor an event behind.
    EXPECT_EQ(UserDataManagerWrapper::GetUser(), nullptr) << "no account was made";
    EXPECT_TRUE(app.analytics->events.empty());
}

TEST_F(SetupSceneTest, AFailedAddAsksForTheAccountAgainAndKeepsItForTheNextTry) {
    // An account that is already full refuses the new child.
    app.layer->SignIn();
    // Five children fill the account, so the sixth, which the setup tries to add, is refused by
    // the account layer itself.
    for (int i = 0; i < 5; ++i) app.layer->AddChild("こ" + std::to_string(i));
    // Kept to show later that the retry did not make a second account.
    const std::string accountId = UserDataManagerWrapper::GetUserId();
    Open(SetupSceneState::AVATAR_SELECT);
    PickFirstAvatar();
    app.Tap(std::string(kPanels) + "IconSelectPanel/NextButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }, 300));
    EXPECT_EQ(app.LastMessage(), TextIds::SETUP_FAILURE_ADD_PLAYER().Value());
    // Closing the message empties the list again, so the second wait below ends on the new message
    // and not on this one.
    app.CloseMessage();
    EXPECT_EQ(scene->State(), SetupSceneState::AVATAR_SELECT);

    // No avatar is picked again here: the pick from the first try still stands, so Next can be
    // tapped at once.
    app.Tap(std::string(kPanels) + "IconSelectPanel/NextButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }, 300));
    app.CloseMessage();
    EXPECT_EQ(UserDataManagerWrapper::GetUserId(), accountId) << "the retry adds to the same account";
    EXPECT_EQ(app.analytics->Count("complete_create_anonymous_user"), 2) << "each attempt asks for the account again";
    EXPECT_EQ(app.analytics->Count("complete_get_user"), 2);
    // Two tries give two of each event, although both used the same account. The events count
    // requests and not accounts made.
    EXPECT_EQ(app.analytics->Count("failed_register_user"), 2);
}

TEST_F(SetupSceneTest, TheFinishedChildPageWithoutAChildShowsTheStandInNameAndAnAvatar) {
    // Starting on this page directly means that no child was made, so the panel has to fill the
    // name and the picture by itself.
    Open(SetupSceneState::CREATE_COMPLETE);
    ASSERT_TRUE(Shown("CreateCompletePanel"));
    auto* name = app.Find(std::string(kPanels) + "CreateCompletePanel/Name")->GetComponentInChildren<Platform::Text>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "ああああああああちゃん");
    auto* picture = app.Find(std::string(kPanels) + "CreateCompletePanel/Icon/Picture")->GetComponent<Platform::UI::Image>();
    ASSERT_NE(picture, nullptr);
    // The sprite is not there at once, so the test waits for it instead of checking in the first
    // frame.
    EXPECT_TRUE(app.StepUntil([&] { return picture->sprite() != nullptr; }, 300)) << "one of the avatars stands in";
}

TEST_F(SetupSceneTest, TheAgeNeedsAPickAndTheCheckMarkFollowsIt) {
    Open(SetupSceneState::AGE_QUESTION);
    auto* panel = app.Find(std::string(kPanels) + "AgeQuestionPanel")->GetComponent<AgeQuestionPanel>();
    // Nothing may be chosen beforehand, otherwise Next would work without an answer from the
    // parent.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(panel->AgeButtonAt(i)->IsChecked()) << i;
    app.Tap(std::string(kPanels) + "AgeQuestionPanel/NextButton");
    EXPECT_TRUE(app.titleRecords.empty()) << "Next is grey until an age is chosen";
    app.Tap(std::string(kPanels) + "AgeQuestionPanel/Ages/Age1");
    EXPECT_TRUE(panel->AgeButtonAt(1)->IsChecked());
    // Choosing a second age has to clear the first, since only one button may carry the check
    // mark. Both are checked right after the tap, without stepping further frames.
    app.Tap(std::string(kPanels) + "AgeQuestionPanel/Ages/Age5");
    EXPECT_FALSE(panel->AgeButtonAt(1)->IsChecked()) << "the first loses its mark at once";
    EXPECT_TRUE(panel->AgeButtonAt(5)->IsChecked());
    app.Tap(std::string(kPanels) + "AgeQuestionPanel/BackButton");
    app.Step(5);
    EXPECT_TRUE(Shown("WalkThroughPanel2")) << "Back on the age leads to the second walk-through";
    EXPECT_FALSE(Shown("AgeQuestionPanel"));
}

// MYPROJECT_SETUP_SHOTS=<folder> keeps the pictures.
TEST_F(SetupSceneTest, TheLastPagesButtonLeavesThePageDotsInSight) {
    // Both walk-throughs are checked by the same steps; they differ in their start state, panel
    // name and number of pages.
    struct Case {
        SetupSceneState state;
        const char* panel;
        int pages;
    };
    for (const Case& c : {Case{SetupSceneState::WALK_THROUGH_1, "WalkThroughPanel1", 3}, Case{SetupSceneState::WALK_THROUGH_2, "WalkThroughPanel2", 2}}) {
        SCOPED_TRACE(c.panel);
        Open(c.state);
        const std::string panel = std::string(kPanels) + c.panel;
        // One tap fewer than there are pages leads to the last page, the one where the register
        // button is shown.
        for (int i = 1; i < c.pages; ++i) app.Tap(panel + "/NextButton");
        app.Step(30);
        ASSERT_TRUE(Shown(std::string(c.panel) + "/RegisterButton"));
        // The corners run from bottom left over top left and top right to bottom right. Corner 0
        // therefore gives the left and lower edges, 1 the upper edge and 2 the right edge.
        const auto button = app.Find(panel + "/RegisterButton")->Rect()->GetWorldCorners();
        Platform::Node* dots = app.Find(panel + "/Dots");
        int shown = 0;
        for (int i = 0; i < dots->ChildCount(); ++i) {
            Platform::Node* dot = dots->GetChild(i);
            if (!dot->ActiveInHierarchy()) continue;
            ++shown;
            const auto corners = dot->Rect()->GetWorldCorners();
            // Two upright rectangles do not overlap when one lies wholly below, above, left or
            // right of the other, and the four comparisons test these cases for the dot in that
            // order.
            const bool apart = corners[1].y < button[0].y || corners[0].y > button[1].y || corners[2].x < button[0].x || corners[0].x > button[2].x;
            EXPECT_TRUE(apart) << "dot " << i << " lies under the button";
        }
        // Also guards the loop: with no dots shown, it would have passed without comparing
        // anything.
        EXPECT_EQ(shown, c.pages);
        ASSERT_TRUE(app.window);
        // The panel's name goes into the file name, so the second round does not overwrite the
        // first picture, as in setup-WalkThroughPanel1-last.png.
        app.window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / (std::string("setup-") + c.panel + "-last.png")).string());
    }
}

// MYPROJECT_SETUP_SHOTS=<folder> keeps the picture.
TEST_F(SetupSceneTest, TheNamePanelIsDrawnOverThePage) {
    Open(SetupSceneState::NAME_INPUT);
    TypeName("はな");
    // Lets the panel and the typed text settle, because the checks below read single pixels.
    app.Step(30);
    ASSERT_TRUE(app.window);
    auto image = app.window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "setup-name-panel.png").string());
    // Rows count from the bottom. The typed name is drawn dark in the left of the field, the card
    // stands out from the warm page around it.
    int dark = 0;
    // The image's rows count from the top, so y is turned over: 470 becomes row 609 and 529
    // becomes row 550. Each comparison adds 1 for a dark pixel, out of 130 x 60 = 7800 in the
    // area.
    for (int y = 470; y < 530; ++y)
        for (int x = 470; x < 600; ++x) dark += image.GetPixel(x, 1079 - y).r < 110;
    EXPECT_GT(dark, 150) << "the typed name";
    // Row 579 at x = 1000 lies at the height of the name but right of the counted area. High blue
    // means the near-white field, while a warm colour has less blue.
    EXPECT_GT(image.GetPixel(1000, 1079 - 500).b, 235) << "the name field, right of the name";
    // Column 60 is near the left edge of the screen, outside the card, and must show the warmer
    // page. Together with the check above it tells a drawn card from a page without one.
    EXPECT_LT(image.GetPixel(60, 540).b, 235) << "the page beside the card";
}

}  // namespace
}  // namespace MyProject
