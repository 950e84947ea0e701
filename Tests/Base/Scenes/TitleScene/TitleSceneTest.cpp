/*
 * Runs the title scene end to end: start-up from the splash, child buttons, the parental gate,
 * rest time, the update dialog, news and the draggable decorations. A typical test opens the title
 * with a TitleSceneData record, waits until it is initialized, then taps or drags and steps the
 * engine until a scene record, a dialog or a position shows the result. TitleFixture supplies the
 * engine and the recorders setup, login and modeSelect for the scenes the title leads to. Tests
 * that restart the app per case declare their own Engine and account layer and step that engine,
 * not the fixture's.
 */
#include "Base/Scenes/TitleScene/TitleScene.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleDraggable.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleMovers.h"
#include "Base/Scripts/System/SaveData/GetMinimumAppVersionSignal.h"
#include "Base/Scripts/System/SaveData/ImportantNewsSaveDataManager.h"
#include "Base/Scripts/UI/ParentalGate/NormalParentalGateDialog.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveDataManager.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/App/StartupMarks.h"
#include "Platform/Device/AppControl.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/ParentalGate/ParentalGateTestSupport.h"

namespace MyProject::TitleTest {
namespace {

using Players = std::optional<std::vector<std::shared_ptr<PlayerData>>>;

// Takes the real road through SplashScene, so the sign-in and the children must be in place before
// LoadScene; no record is built here.
TEST_F(TitleFixture, TheSplashOpensTheTitleWithTheAccountAndChildrenItRead) {
    struct Case {
        const char* name;
        bool account;
        std::vector<std::string> children;
    };
    for (const Case& c : {Case{"no account", false, {}}, Case{"an account without children", true, {}},
                          Case{"two children", true, {"はな", "たろう"}}}) {
        SCOPED_TRACE(c.name);
        Platform::Engine run;  // each case starts the app afresh
        FacadeTest::AccountLayer account;
        // This flag is static and still holds true from the case before. Without the reset, the
        // check that the title completes the start-up would pass on the old value.
        SceneInitializer::IsInitialized = false;
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        RegisterFile("SplashScene");
        RegisterFile("TitleScene");
        if (c.account) {
            account.SignIn();
            for (const auto& name : c.children) account.AddChild(name);
        }
        run.Scenes().LoadScene("SplashScene");
        ASSERT_TRUE(run.RunUntil([&] { return Title() != nullptr; }, 3000)) << "the splash never opened the title";
        // The first wait guarantees that Title() is not null, which this condition relies on.
        ASSERT_TRUE(run.RunUntil([&] { return Title()->IsInitialized(); }, 3000));

        EXPECT_EQ(Errors(), "") << "the start-up logs no error";
        run.Step(30);  // the music loads while the title starts
        EXPECT_EQ(Missing(), "") << "the title's music and sounds are there";
        EXPECT_TRUE(SceneInitializer::IsInitialized) << "the direct title completes the start-up";
        EXPECT_TRUE(Platform::StartupMarks::Get(Platform::StartupMarks::READY).has_value());
        EXPECT_TRUE(Platform::StartupMarks::Get(SplashScene::LOADED_MARK).has_value());
        // The children decide and not the account: an account without children still gets the
        // start, account and contact buttons.
        const bool hasChildren = !c.children.empty();
        EXPECT_EQ(Active("FrontCanvas/StartButton"), !hasChildren);
        EXPECT_EQ(Active("FrontCanvas/HaveAccountButton"), !hasChildren);
        EXPECT_EQ(Active("FrontCanvas/ContactButton"), !hasChildren);
        EXPECT_EQ(Active("FrontCanvas/ParentPageButton"), hasChildren);
        const auto buttons = ChildButtons();
        // The loop below indexes the expected names by button, so a wrong count must end the test
        // here.
        ASSERT_EQ(buttons.size(), c.children.size());
        for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->PlayerData()->Name(), c.children[i]);
        EXPECT_FALSE(TapBlocker::IsBlock()) << "the title takes taps";

        // Back on the title is the app's last step back: it ends the app, without a question.
        EXPECT_FALSE(Platform::AppControl::IsQuitRequested());
        // No quit was requested up to this point, so the reason read below stems from this key
        // press.
        Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
        run.Step(2);
        EXPECT_EQ(Platform::AppControl::QuitReason(), "Back on the title");
    }
}

TEST_F(TitleFixture, StartOpensTheFirstRunSetupOnceHoweverOftenItIsPressed) {
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, false, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    Platform::Node* start = Platform::UITestInput::Find("FrontCanvas/StartButton");
    ASSERT_TRUE(start && start->ActiveInHierarchy());
    Platform::UITestInput::Tap(start);
    engine.Step();
    // The fade is running: a second press must not start a second road.
    Platform::UITestInput::Tap(start);
    ASSERT_TRUE(engine.RunUntil([&] { return !setup.records.empty(); }, 600)) << Errors();
    // Sixty more frames give a second setup scene time to turn up; without them a count of one
    // would prove little.
    engine.Step(60);
    ASSERT_EQ(setup.records.size(), 1u);
    EXPECT_EQ(setup.Last()->State(), SetupSceneState::WALK_THROUGH_1);
}

TEST_F(TitleFixture, AFailedParentalGateBeforeLoginLeavesTheTitleAsItWas) {
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, false, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    Platform::UITestInput::Tap(Platform::UITestInput::Find("FrontCanvas/HaveAccountButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return Active("FrontCanvas/Dialogs/ParentalGateDialog/NormalParentalGateDialog"); }, 120))
        << "the gate comes first";
    engine.Step(30);
    // The gate's close button cancels it; the gate takes it once its question voice has started, which
    // runs on the wall clock, so the finger taps again until it does.
    Platform::Node* close = Platform::UITestInput::Find("FrontCanvas/Dialogs/ParentalGateDialog/NormalParentalGateDialog/Window/CloseButton");
    ASSERT_NE(close, nullptr);
    int frame = 0;
    // The finger taps on polls 0, 20, 40 and so on. The limit is as high as 200000 because engine
    // frames can pass far quicker than the wall clock that the voice follows.
    ASSERT_TRUE(engine.RunUntil([&] {
        if (frame++ % 20 == 0) Platform::UITestInput::Tap(close);
        return !Active("FrontCanvas/Dialogs/ParentalGateDialog/NormalParentalGateDialog");
    }, 200000));
    engine.Step(30);
    EXPECT_TRUE(login.records.empty()) << "no login without the gate";
    EXPECT_FALSE(TapBlocker::IsBlock()) << "taps work again";
    // And the title's buttons answer again.
    Platform::UITestInput::Tap(Platform::UITestInput::Find("FrontCanvas/StartButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return !setup.records.empty(); }, 600));
}

TEST_F(TitleFixture, FiveChildrenGiveFiveButtonsInTheOrderOfTheRecord) {
    auto user = AccountWith({"いち", "に", "さん", "よん", "ご"});
    auto loaded = UserDataTest::Done(user->LoadPlayersAsync(Asker()));
    // The reversed list goes into the record next to the account, so a title that took the
    // account's own order would fail at button 0.
    std::vector<std::shared_ptr<PlayerData>> reversed(loaded.rbegin(), loaded.rend());
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, user, true, false, Players(reversed)));
    ASSERT_TRUE(WaitForTitle());
    const auto buttons = ChildButtons();
    ASSERT_EQ(buttons.size(), 5u);
    // Pointers are compared, so the buttons must hold the very objects passed in and not equal
    // copies.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->PlayerData(), reversed[i]) << "button " << i;
}

TEST_F(TitleFixture, AnAccountServiceOfAnotherBackendStopsTheTitleBeforeItShowsAnything) {
    // These app ids are loaded before the account is made and the title opened, so the title's
    // check meets an account service that does not fit the settings.
    AppSettings::Load(R"({"appIds": {"iPhoneRelease": "1:other", "iPhoneDevelopment": "1:other"}})");
    auto user = AccountWith({"はな"});
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, user, true, false, std::nullopt));
    // WaitForTitle is no use here, because the title never reports itself initialized; a fixed 120
    // frames pass instead.
    engine.Step(120);
    // The scene object does exist: the stop falls between its loading and the end of its
    // initialization.
    ASSERT_NE(Title(), nullptr);
    EXPECT_FALSE(Title()->IsInitialized());
    EXPECT_TRUE(ChildButtons().empty()) << "nothing after the check runs";
    EXPECT_FALSE(Platform::StartupMarks::Get(Platform::StartupMarks::READY).has_value());
}

TEST_F(TitleFixture, AChildButtonOpensModeSelectAndItsBackReturnsWithTheChildrenReadAgain) {
    auto user = AccountWith({"はな", "たろう"});
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, user, true, true, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    auto buttons = ChildButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // The second child is chosen, so a title that simply passed on the first one would fail the
    // comparison with the record.
    const std::shared_ptr<PlayerData> child = buttons[1]->PlayerData();
    Platform::UITestInput::Tap(buttons[1]->GetNode());
    // A second tap while the first road runs is ignored.
    engine.Step();
    // This tap goes to the other child, so a road started by it would show up as a second record
    // or as the wrong child.
    Platform::UITestInput::Tap(buttons[0]->GetNode());
    ASSERT_TRUE(engine.RunUntil([&] { return !modeSelect.records.empty(); }, 600));
    engine.Step(30);
    ASSERT_EQ(modeSelect.records.size(), 1u);
    const auto record = modeSelect.Last();
    EXPECT_EQ(record->PlayerData, child);
    EXPECT_EQ(record->Type, ModeSelectType::NONE);
    EXPECT_TRUE(record->WorkPlayCountData.has_value());
    EXPECT_EQ(UserDataTest::Done(UserDataManagerWrapper::GetCurrentPlayer(false)), child) << "the child became current";
    // The callback is called further down, so an unset one ends the test here.
    ASSERT_TRUE(record->OnBack);

    Platform::Node* caller = Platform::UITestInput::Find("ModeSelectScene");
    ASSERT_NE(caller, nullptr);
    // The title's own callback is called directly, with the mode select scene as its caller, in
    // place of a press on a button there.
    record->OnBack(caller->GetComponent<ModeSelectScene>());
    ASSERT_TRUE(WaitForTitle());
    EXPECT_EQ(ChildButtons().size(), 2u);
    // The child became current on the way to mode select, so the return has to clear it again.
    EXPECT_EQ(UserDataTest::Done(UserDataManagerWrapper::GetCurrentPlayer(false)), nullptr) << "back on the title no child plays";
    Platform::Node* rainbow = Platform::UITestInput::Find("BackCanvas/DefaultScenery/Rainbow");
    ASSERT_NE(rainbow, nullptr);
    EXPECT_FLOAT_EQ(rainbow->LocalScale().x, 1.0f) << "without the effect the rainbow shows at once";
}

TEST_F(TitleFixture, ARestingChildShowsItsMinutesOpensTheRestDialogAndTheRestEndReloadsTheTitle) {
    auto user = AccountWith({"はな"}, 10);
    // The account's own children, which hold the limit just set.
    auto children = UserDataTest::Done(user->GetPlayersAsync(Asker()));
    ASSERT_EQ(children.size(), 1u);
    children[0]->StartPlay(false);
    // Eleven minutes go past the limit of 10 given to AccountWith. UpdatePlayTime follows each
    // advance of the clock, so that the child takes up the new time before its rest state is read.
    layer.playTime.Advance(std::chrono::minutes(11));
    children[0]->UpdatePlayTime();
    ASSERT_TRUE(children[0]->IsRestTime());
    // 61 seconds left show as two minutes.
    layer.playTime.Advance(std::chrono::duration<double>(children[0]->LeftRestTime() - 61.0));
    children[0]->UpdatePlayTime();
    ASSERT_NEAR(children[0]->LeftRestTime(), 61.0, 0.5);

    // The same child objects go into the record, so the title meets the rest state built up above.
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, user, true, false, Players(children)));
    ASSERT_TRUE(WaitForTitle());
    EXPECT_TRUE(Title()->IsRestAny());
    EXPECT_TRUE(Active("BackCanvas/RestScenery"));
    EXPECT_FALSE(Active("BackCanvas/DefaultScenery"));
    auto* version = Platform::UITestInput::Find("FrontCanvas/Version")->GetComponent<Platform::Text>();
    EXPECT_EQ(version->color(), Platform::Color(1, 1, 1, 1)) << "the version line is white on the rest scenery";
    auto buttons = ChildButtons();
    ASSERT_EQ(buttons.size(), 1u);
    Platform::Node* restBase = buttons[0]->GetNode()->Find("RestBase");
    ASSERT_TRUE(restBase && restBase->ActiveSelf());
    EXPECT_EQ(restBase->Find("Text")->GetComponent<Platform::Text>()->text(), "あと 2ふん");

    Platform::UITestInput::Tap(buttons[0]->GetNode());
    engine.Step(40);
    EXPECT_TRUE(Active("FrontCanvas/Dialogs/RestTimeDialog")) << "a resting child gets the rest dialog";
    EXPECT_TRUE(modeSelect.records.empty()) << "and not mode select";
    EXPECT_TRUE(Title()->IsOpenAnyDialog());

    // The rest runs out while the dialog is open: the panel waits for it.
    layer.playTime.Advance(std::chrono::seconds(62));
    // The 62 seconds are more than the 61 that were left, so the rest is over during these frames
    // and only the open dialog holds the panel back.
    engine.Step(30);
    EXPECT_FALSE(Title()->IsOpenRestEndPanel());
    Platform::UITestInput::Tap(Platform::UITestInput::Find("FrontCanvas/Dialogs/RestTimeDialog/Window/CloseButton"));
    engine.Step(30);
    // The reload creates a new TitleScene, so the old address is kept to tell the two apart. Once
    // the reload may have happened it is only compared, not dereferenced.
    TitleScene* resting = Title();
    ASSERT_NE(resting, nullptr);
    EXPECT_TRUE(resting->IsOpenRestEndPanel());

    // Behind the panel the title comes back in its normal look.
    ASSERT_TRUE(engine.RunUntil([&] { return Title() && Title() != resting && Title()->IsInitialized(); }, 2000));
    EXPECT_FALSE(Title()->IsRestAny());
    EXPECT_TRUE(Active("BackCanvas/DefaultScenery"));
    ASSERT_TRUE(engine.RunUntil([] { return Platform::UITestInput::Find("RestEndPanel") == nullptr && !TapBlocker::IsBlock(); }, 2000))
        << "the panel removes itself and gives the taps back";
    EXPECT_EQ(Missing(), "") << "the rest music and the panel's sound are there";
}

TEST_F(TitleFixture, AnOlderAppThanAMinimumOpensTheUpdateDialog) {
    struct Case {
        const char* name;
        // No value means that nothing was fetched, while an empty string is a fetched minimum with
        // nothing in it; the cases cover both.
        std::optional<std::string> remote;
        std::optional<std::string> saved;
        bool opens;
    };
    // The running version must lie between 0.1.0 and 99.0.0 for these cases to hold. An empty text
    // and 1.x open no dialog, so a text that is no version counts as no minimum.
    for (const Case& c : {Case{"remote above", "99.0.0", std::nullopt, true}, Case{"saved above, nothing fetched", std::nullopt, "99.0.0", true},
                          Case{"empty minimum", "", std::nullopt, false}, Case{"not a number", "1.x", std::nullopt, false},
                          Case{"older minimum", "0.1.0", "0.0.1", false}}) {
        SCOPED_TRACE(c.name);
        SaveDataTest::DataFolder saved;  // a saved minimum stays with its case
        Platform::Engine run;
        FacadeTest::AccountLayer account;
        SceneInitializer::IsInitialized = false;
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        RegisterFile("TitleScene");
        AppRemoteConfig::MinimumAppVersion = c.remote;
        // The signal goes out before the title opens, because the dialog is expected as soon as
        // the title is initialized.
        if (c.saved) Sorvel::MessageBroker::Send(GetMinimumAppVersionSignal{*c.saved});
        OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, false, std::nullopt));
        ASSERT_TRUE(run.RunUntil([&] { return Title() && Title()->IsInitialized(); }, 3000)) << Errors();
        EXPECT_EQ(Active("FrontCanvas/Dialogs/NeedUpdateDialog"), c.opens);
        // The remote minimum is static and would otherwise stay set for the tests that run later
        // in the same process.
        AppRemoteConfig::MinimumAppVersion.reset();
    }
}

}  // namespace
}  // namespace MyProject::TitleTest

namespace MyProject::TitleTest {
namespace {

TEST_F(TitleFixture, AHeldFriendGrowsWithAnOvershootAndSpringsBackWhenLetGo) {
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, false, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    Platform::Node* friendNode = Platform::UITestInput::Find("BackCanvas/DefaultScenery/Friends/Friend1");
    ASSERT_NE(friendNode, nullptr);
    const glm::vec3 home = friendNode->LocalPosition();
    const glm::vec2 at = Platform::UITestInput::ScreenPosition(friendNode);
    Platform::UITestInput::Press(at);
    engine.Step();
    float largest = 0.0f;
    // The eight moves end at an offset of (160, 80), the point where the finger is released later,
    // so the release adds no movement of its own.
    for (int i = 0; i < 8; ++i) {
        Platform::UITestInput::MoveTo(at + glm::vec2(20.0f * (i + 1), 10.0f * (i + 1)));
        engine.Step();
    }
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        // The peak must be caught frame by frame, since the overshoot is gone once the scale has
        // settled.
        largest = std::max(largest, friendNode->LocalScale().x);
    }
    EXPECT_GT(largest, TitleDraggable::HELD_SCALE) << "it overshoots";
    EXPECT_NEAR(friendNode->LocalScale().x, TitleDraggable::HELD_SCALE, 0.01f) << "and settles at the held size";
    // The finger travelled hypot(160, 80) = 179 screen pixels, but the position counts in local
    // units, so the check asks only for a clear distance.
    EXPECT_GT(glm::length(friendNode->LocalPosition() - home), 100.0f) << "it followed the finger";

    Platform::UITestInput::Release(at + glm::vec2(160.0f, 80.0f));
    // The spring back takes time, so three seconds of frames pass before size and place are
    // compared with the start.
    engine.Step(180);
    EXPECT_NEAR(friendNode->LocalScale().x, 1.0f, 0.01f);
    EXPECT_LT(glm::length(friendNode->LocalPosition() - home), 2.0f) << "it went back to its place";
}

TEST_F(TitleFixture, AnAirplaneHeldMidFlightStopsAndFliesOnFromWhereItWasDropped) {
    OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, true, false, std::nullopt));
    ASSERT_TRUE(WaitForTitle());
    Platform::Node* plane = Platform::UITestInput::Find("BackCanvas/DefaultScenery/Airplane");
    ASSERT_NE(plane, nullptr);
    auto* mover = plane->GetComponent<TweenAirplane>();
    auto* rect = plane->GetComponent<Platform::RectTransform>();
    // Well inside the screen, after its wait.
    ASSERT_TRUE(engine.RunUntil([&] { return mover->CurrentState() == TitleFlyingMover::State::PLAY && rect->anchoredPosition().x > -500.0f; }, 3000));
    // The finger's events go straight to the plane: in flight it may pass under the buttons in front.
    auto* draggable = plane->GetComponent<TitleDraggable>();
    Platform::PointerEventData finger;
    // One event serves for both press and release, so the pointer id agrees and the finger does
    // not move in between.
    finger.pointerId = 0;
    finger.position = Platform::UITestInput::ScreenPosition(plane);
    draggable->OnPointerDown(finger);
    ASSERT_TRUE(draggable->IsDrag());
    engine.Step();
    // The position is read one frame after the press, so the comparison covers only the time in
    // which the plane should stand still.
    const glm::vec2 held = rect->anchoredPosition();
    engine.Step(30);
    EXPECT_NEAR(glm::length(rect->anchoredPosition() - held), 0.0f, 1.0f) << "held, it does not fly";
    draggable->OnPointerUp(finger);
    engine.Step();
    // The reference is taken after the release, so the distance below is flight alone and holds
    // nothing of the drag.
    const glm::vec2 dropped = rect->anchoredPosition();
    engine.Step(30);
    const glm::vec2 moved = rect->anchoredPosition() - dropped;
    EXPECT_GT(moved.x, 0.0f) << "it flies on to the right";
    EXPECT_GT(moved.y, 0.0f);
    // The upper limit tells a plane that continues its flight from one that was put back to a far
    // starting point.
    EXPECT_LT(glm::length(moved), 400.0f) << "from the drop point, not from a new start";
}

}  // namespace
}  // namespace MyProject::TitleTest

namespace MyProject::TitleTest {
namespace {

// The three paths follow the order in which the dialogs appear: the notice, the gate, then the
// news itself.
constexpr const char* kNotice = "FrontCanvas/Dialogs/ImportantNewsBeforeDialog";
constexpr const char* kNewsGate = "FrontCanvas/Dialogs/ParentalGateDialog/NormalParentalGateDialog";
constexpr const char* kNews = "FrontCanvas/Dialogs/ImportantNewsDialog";

// Every test starts with an important item under the id news-1. The helpers lead from an opened
// title through the notice and the gate.
class ImportantNews : public TitleFixture {
protected:
    // The first date is the one the dialog shows, the flag marks the item as important, and the
    // empty last field is the address, which keeps the open button hidden.
    void SetUp() override { AppRemoteConfig::AppNews = AppNews{"news-1", "2000.01.01", "2099.12.31", "おしらせ", "ほんぶん", true, ""}; }
    // Both flags are false, which makes this a plain return to the title and not a start-up. It
    // can be called again within a test, and what was marked as read stays so between the calls.
    void Open(std::shared_ptr<UserData> user, std::optional<std::vector<std::shared_ptr<PlayerData>>> players = std::nullopt) {
        OpenTitle(std::make_shared<TitleSceneData>(nullptr, std::move(user), false, false, std::move(players)));
        ASSERT_TRUE(WaitForTitle()) << Errors();
    }
    // From the notice on screen: Back does nothing, its close button leads to the gate, which the
    // parent passes or cancels. The gate takes input once its question voice has started, on the wall
    // clock, so the finger tries again until it is taken.
    void ThroughNoticeAndGate(bool pass) {
        ASSERT_TRUE(engine.RunUntil([&] { return Active(kNotice); }, 600)) << "the notice comes first";
        engine.Step(30);
        // On the bare title Escape ends the app, so an unset quit request shows that the open
        // notice kept the key from it.
        Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
        engine.Step(10);
        EXPECT_TRUE(Active(kNotice)) << "Back does nothing while the notice is open";
        EXPECT_FALSE(Platform::AppControl::IsQuitRequested());
        Platform::Node* close = Platform::UITestInput::Find(std::string(kNotice) + "/Window/CloseButton");
        ASSERT_NE(close, nullptr);
        int frame = 0;
        ASSERT_TRUE(engine.RunUntil([&] {
            // The notice may already be gone while the gate is not yet up, so the close button is
            // tapped only as long as the notice is active.
            if (frame++ % 20 == 0 && Active(kNotice)) Platform::UITestInput::Tap(close);
            return Active(kNewsGate);
        }, 600)) << "the gate follows the notice";
        engine.Step(30);
        frame = 0;
        ASSERT_TRUE(engine.RunUntil([&] {
            // A try starts on polls 0, 80, 160 and so on, and only while the gate is up, because
            // the gate node is looked up and used at once.
            if (frame++ % 80 == 0 && Active(kNewsGate)) {
                if (pass) {
                    auto* gate = Platform::UITestInput::Find(kNewsGate)->GetComponent<NormalParentalGateDialog>();
                    // The answer is looked up anew on each try and held only when it is active,
                    // since the gate can be open before its answers are on screen.
                    if (Platform::Node* answer = ParentalGateTest::AnswerButton(*gate, true); answer && answer->ActiveInHierarchy()) Platform::UITestInput::Hold(answer, 64);
                } else {
                    Platform::UITestInput::Tap(Platform::UITestInput::Find(std::string(kNewsGate) + "/Window/CloseButton"));
                }
            }
            // A passed gate shows itself by the news opening. A cancelled one opens nothing, so
            // there the wait ends when the gate is gone.
            return pass ? Active(kNews) : !Active(kNewsGate);
        }, 200000));
        engine.Step(30);
    }
};

// Opens the title three times in one run: the first time the gate is cancelled, the second time it
// is passed, and the third time the item counts as read.
TEST_F(ImportantNews, ShowsAfterTheNoticeAndThePassedGateAndOnlyOnce) {
    std::shared_ptr<UserData> user = AccountWith({"はな"});

    Open(user);
    // An ASSERT that fails inside the helper returns from the helper only; this wrapper makes it
    // end the test as well.
    ASSERT_NO_FATAL_FAILURE(ThroughNoticeAndGate(false));
    EXPECT_FALSE(Active(kNews)) << "a cancelled gate shows no news";
    EXPECT_FALSE(ImportantNewsSaveDataManager::IsAlreadyRead("news-1")) << "and leaves the item unread";

    Open(user);
    ASSERT_NO_FATAL_FAILURE(ThroughNoticeAndGate(true)) << "the next start asks again";
    EXPECT_TRUE(ImportantNewsSaveDataManager::IsAlreadyRead("news-1"));
    // Use this only while the news dialog is open, as the node it finds is read without a check.
    const auto text = [&](const char* part) { return Platform::UITestInput::Find(std::string(kNews) + "/Window/" + part)->GetComponent<Platform::Text>()->text(); };
    EXPECT_EQ(text("Date"), "2000.01.01") << "the date shows as stored";
    EXPECT_EQ(text("Title"), "おしらせ");
    EXPECT_EQ(text("Description"), "ほんぶん");
    EXPECT_FALSE(Active(std::string(kNews) + "/Window/OpenButton")) << "no address, no open button";

    Open(user);
    // Nothing signals that a notice will not come, so a fixed 300 frames, five seconds, pass
    // before its absence is checked.
    engine.Step(300);
    EXPECT_FALSE(Active(kNotice)) << "a news item shows once per device";
}

TEST_F(ImportantNews, StaysAwayForTheRunOnceATitleShowedNoChildrenOrIsNotImportant) {
    struct Case {
        const char* name;
        bool isImportant;
        bool firstWithoutAccount;
    };
    // Each case has a single reason for silence: the first item is not important and no title came
    // before it, the second is important but follows a title without an account.
    for (const Case& c : {Case{"an item that is not important", false, false}, Case{"a title without an account earlier in this run", true, true}}) {
        SCOPED_TRACE(c.name);
        Platform::Engine run;  // the run-wide mark starts afresh
        FacadeTest::AccountLayer account;
        SceneInitializer::IsInitialized = false;
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        RegisterFile("TitleScene");
        // Only the flag changes on the item that SetUp stored, so the id news-1 still fits the
        // check at the end.
        AppRemoteConfig::AppNews->IsImportant = c.isImportant;
        // This title must finish its initialization before the sign-in below, since it has to run
        // without children to leave the run-wide mark.
        if (c.firstWithoutAccount) {
            OpenTitle(std::make_shared<TitleSceneData>(nullptr, nullptr, false, false, std::nullopt));
            ASSERT_TRUE(run.RunUntil([&] { return Title() && Title()->IsInitialized(); }, 3000)) << Errors();
        }
        account.SignIn();
        account.AddChild("はな");
        OpenTitle(std::make_shared<TitleSceneData>(nullptr, UserDataManagerWrapper::GetUser(), false, false, std::nullopt));
        // The first title may still be there and initialized, but it has no child buttons, so
        // waiting for these makes sure that the second title is up.
        ASSERT_TRUE(run.RunUntil([&] { return Title() && Title()->IsInitialized() && !ChildButtons().empty(); }, 3000)) << Errors();
        run.Step(300);
        EXPECT_FALSE(Active(kNotice));
        // An item that was held back must not be marked as read, or it could not show in a later
        // run.
        EXPECT_FALSE(ImportantNewsSaveDataManager::IsAlreadyRead("news-1"));
    }
}

}  // namespace
}  // namespace MyProject::TitleTest
