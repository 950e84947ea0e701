// The parent hub played through its scene file: the children's row, where its buttons lead and how it
// comes back, the account area and the news.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/ParentalScene/Scripts/ParentalScene.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"
#include "Base/Scripts/UI/Slider/SliderEvent.h"
#include "Base/Scripts/UI/WebView/AppPageText.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Device/StoreReview.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Tests/Base/Scenes/Parent/ParentHubTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using ParentHubTest::kContent;
using UserDataTest::Done;

// Each test opens the hub through OpenHub, acts on nodes found by their path and then checks
// records, logs or nodes. The two helpers look their node up afresh on every call, because OpenHub
// replaces the scene and a pointer kept from the earlier hub would dangle. They use the result
// without a null check, so a hub must be on screen first.
class ParentalSceneTest : public ParentHubTest::ParentHubFixture {
protected:
    float AnchoredY(const std::string& path) { return app.Find(path)->GetComponent<Platform::RectTransform>()->anchoredPosition().y; }
    Platform::ScrollRect* Scroll() { return app.Find("Canvas/Scroll")->GetComponent<Platform::ScrollRect>(); }
};

// The cases build on one another, since a child added in one pass stays on the account for the
// next. The row therefore grows from 0 to 1, to 1 + 3 = 4, then to 4 + 1 = 5 children, and with
// the fifth the add cell is gone. Reordering the cases changes the expected cells.
TEST_F(ParentalSceneTest, TheRowShowsEachChildThenTheAddCellAndNoAddCellWithFive) {
    struct Case {
        std::vector<const char*> added;
        std::vector<std::string> cells;
    };
    for (const Case& c : {Case{{}, {"+"}}, Case{{"はな"}, {"はな", "+"}}, Case{{"けん", "ゆい", "そら"}, {"はな", "けん", "ゆい", "そら", "+"}},
                          Case{{"りく"}, {"はな", "けん", "ゆい", "そら", "りく"}}}) {
        for (const char* name : c.added) app.layer->AddChild(name);
        OpenHub();
        EXPECT_EQ(Cells(), c.cells) << "the hub opened with the empty record reads the account's children itself";
    }
}

// This hub gets its own way back, the counting callback, so the test can tell whether the hub
// reached from the profile inherits it. It must not: the count stays 0 and Back opens the title
// with an empty record instead.
TEST_F(ParentalSceneTest, TheAddCellOpensTheProfileInAddModeWhoseBackOpensThePlainHub) {
    app.layer->AddChild("はな");
    int backs = 0;
    auto user = UserDataManagerWrapper::GetUser();
    auto children = Children();
    OpenHub(std::make_shared<ParentalSceneData>(user, children, true, nullptr, [&backs](Platform::Component*) { ++backs; }));
    TapCell("+");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerSettingRecords.empty(); }));
    const auto record = app.playerSettingRecords.back();
    EXPECT_FALSE(record->IsSetting);
    EXPECT_EQ(record->UserData, user);
    EXPECT_EQ(record->PlayerDatas, children);
    EXPECT_EQ(record->PlayerData, nullptr);
    ASSERT_TRUE(record->OnBack);
    // Calling the recorded callback plays the part of the profile's Back button; the test needs no
    // profile page for it.
    record->OnBack();
    WaitForHub();
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }));
    EXPECT_EQ(backs, 0) << "the profile's Back leads to a hub without the title's way back";
    EXPECT_EQ(app.titleRecords.back()->UserData, nullptr);
}

// Follows one visit's state through a detail page and back: the scroll position, the list of
// children and the callback given by the title all have to survive the change of scene.
TEST_F(ParentalSceneTest, ADetailPageAndBackKeepTheScrollTheChildrenAndTheWayBack) {
    app.layer->AddChild("はな");
    app.layer->AddChild("けん");
    std::vector<Platform::Component*> backs;
    auto user = UserDataManagerWrapper::GetUser();
    auto children = Children();
    OpenHub(std::make_shared<ParentalSceneData>(user, children, true, nullptr, [&backs](Platform::Component* c) { backs.push_back(c); }));
    EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), 1.0f) << "the title's entry starts at the top";
    // The position has to differ from 1.0, where a fresh entry starts, by more than the 0.01
    // tolerance used below; otherwise a hub that forgot it would pass as well.
    Scroll()->SetVerticalNormalizedPosition(0.92f);
    app.Step(2);

    TapCell("けん");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    const auto record = app.playerDetailRecords.back();
    EXPECT_EQ(record->UserData, user);
    // Children come in the order they were added, so index 1 is けん, the cell that was tapped.
    EXPECT_EQ(record->PlayerData, children[1]);
    EXPECT_EQ(record->PlayerDatas, children);
    ASSERT_TRUE(record->OnBack);

    record->OnBack();
    WaitForHub();
    EXPECT_NEAR(Scroll()->verticalNormalizedPosition(), 0.92f, 0.01f);
    // The vectors hold shared pointers, so this compares object identity. A hub that read the
    // account again and got equal children in new objects would fail.
    EXPECT_EQ(Hub()->PlayerDatas(), children) << "the same children, not read again";
    EXPECT_EQ(Hub()->UserData(), user);
    app.Tap("Canvas/BackButton");
    ASSERT_EQ(backs.size(), 1u) << "Back does what it did on the first visit";
    // The callback receives the hub itself. It merely records the pointer and loads nothing, so
    // the hub is still on screen to be compared with it.
    EXPECT_EQ(backs.front(), Hub());

    // The third argument decides about the saved scroll position: true starts at the top, although
    // 0.92 was kept from the visit before.
    OpenHub(std::make_shared<ParentalSceneData>(user, children, true, nullptr, nullptr));
    EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), 1.0f) << "a reset entry ignores the saved position";
}

// With no callback in the record the hub falls back to loading the title. The Escape key stands
// for the Back key here, so this also covers the route that doesn't use the on-screen button.
TEST_F(ParentalSceneTest, AHubWithoutAWayBackOpensTheTitleWithAnEmptyRecord) {
    app.layer->AddChild("はな");
    OpenHub(std::make_shared<ParentalSceneData>(UserDataManagerWrapper::GetUser(), Children(), false, nullptr, nullptr));
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }));
    EXPECT_EQ(app.titleRecords.back()->UserData, nullptr);
    // The list is optional, and no value is different from an empty list: the title is told
    // nothing about the children rather than that there are none.
    EXPECT_FALSE(app.titleRecords.back()->PlayerDatas.has_value());
}

// The account screens are reached only from here, and their Back comes back with this visit's record.
TEST_F(ParentalSceneTest, TheAccountScreensComeBackToTheSameHub) {
    app.layer->AddChild("はな");
    int backs = 0;
    auto children = Children();
    OpenHub(std::make_shared<ParentalSceneData>(UserDataManagerWrapper::GetUser(), children, true, nullptr,
                                                [&backs](Platform::Component*) { ++backs; }));
    // The index has to be read after OpenHub, because it may hold no value until a hub has been
    // opened. It picks both the node to tap and the name expected in the log.
    const std::optional<int> index = MyProject::ParentalScene::m_accountCreatePanelIndex.Get();
    ASSERT_TRUE(index.has_value());
    struct Case {
        std::string button;
        const char* scene;
        std::string event;
    };
    // With index 1, for example, the button lies under Variant1 and the event is
    // click_account_create_banner=banner_other_device. Using at() makes an index without a name
    // throw instead of reading past the list.
    const std::string banner = std::string(kContent) + "Below/Account/CreatePanel/Variant" + std::to_string(*index) + "/CreateButton";
    const std::vector<std::string> names = {"banner_transfer", "banner_other_device"};
    for (const Case& c : {Case{banner, "AccountCreateScene", "click_account_create_banner=" + names.at(*index)},
                          Case{std::string(kContent) + "Below/Links/WalkThroughButton", "WalkThroughScene", "open_walk_through_scene"}}) {
        SCOPED_TRACE(c.scene);
        // The old hub is remembered before leaving it, so the wait after Escape accepts a
        // different hub and can't be met by the one this visit started from.
        Platform::Ref<MyProject::ParentalScene> hub(Hub());
        ScrollTo(c.button);
        app.Tap(c.button);
        ASSERT_TRUE(app.StepUntil([&] { return app.Find(c.scene) != nullptr; }, 600)) << c.scene;
        app.Step(60);
        Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
        WaitForHub(hub);
        EXPECT_EQ(Hub()->PlayerDatas(), children) << c.scene;
        const auto& a = *app.analytics;
        // Events that carry a value are recorded in ids as name=value, plain ones in events. The
        // banner belongs to the first kind and the walk-through to the second, so adding both
        // counts lets one check serve both cases; the sum must be exactly 1.
        EXPECT_EQ(std::count(a.ids.begin(), a.ids.end(), c.event) + std::count(a.events.begin(), a.events.end(), c.event), 1) << c.event;
    }
    // A registered mail address swaps the create panel for the mail panel, which holds the
    // settings button needed next. The hub is opened again with the user as read after the
    // registration.
    ASSERT_TRUE(Done(app.layer->Manager().RegisterMailAndPassword("parent@example.com", "himitsu123")));
    OpenHub(std::make_shared<ParentalSceneData>(UserDataManagerWrapper::GetUser(), children, true, nullptr,
                                                [&backs](Platform::Component*) { ++backs; }));
    ScrollTo(std::string(kContent) + "Below/Account/MailPanel/AccountSettingButton");
    app.Tap(std::string(kContent) + "Below/Account/MailPanel/AccountSettingButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.accountSettingRecords.empty(); }));
    ASSERT_TRUE(app.accountSettingRecords.back()->OnBack);
    app.accountSettingRecords.back()->OnBack();
    WaitForHub();
    EXPECT_EQ(Hub()->PlayerDatas(), children);
    app.Tap("Canvas/BackButton");
    // Both hubs opened here count into the same variable, so 1 also shows that the trips to the
    // account screens never ran the title's callback by themselves.
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(app.parentalRecords.empty()) << "nothing here opens the hub stand-in";
}

// The chosen banner lives in a static member, so it outlasts each hub. Three further visits must
// show the same variant, until a registered mail address replaces the banner altogether.
TEST_F(ParentalSceneTest, TheBannerStaysTheSameForTheRunAndARegisteredMailShowsTheAccountPanel) {
    const std::string account = std::string(kContent) + "Below/Account";
    // Indexed by variant: the account area sits at 0 with variant 0 and at -20 with variant 1.
    const std::vector<float> offsets = {0.0f, -20.0f};
    OpenHub();
    const std::optional<int> first = MyProject::ParentalScene::m_accountCreatePanelIndex.Get();
    ASSERT_TRUE(first.has_value());
    for (int visit = 0; visit < 3; ++visit) {
        OpenHub();
        EXPECT_EQ(MyProject::ParentalScene::m_accountCreatePanelIndex.Get(), first);
        // Exactly one of the two variants may be visible, the one at the chosen index.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(app.Shown(account + "/CreatePanel/Variant" + std::to_string(i)), i == *first);
        EXPECT_FLOAT_EQ(AnchoredY(account), offsets.at(*first));
        EXPECT_FALSE(app.Shown(account + "/MailPanel"));
    }
    ASSERT_TRUE(Done(app.layer->Manager().RegisterMailAndPassword("parent@example.com", "himitsu123")));
    OpenHub();
    EXPECT_TRUE(app.Shown(account + "/MailPanel"));
    EXPECT_FALSE(app.Shown(account + "/CreatePanel"));
    EXPECT_EQ(app.Find(account + "/MailPanel/MailAddressText")->GetComponent<Platform::Text>()->text(), "parent@example.com");
    EXPECT_FLOAT_EQ(AnchoredY(account), -40.0f) << "the mail panel's own offset, not the banner's";
}

TEST_F(ParentalSceneTest, WithoutNewsThePanelHidesAndTheRestMovesUpByItsHeight) {
    std::vector<std::string> opened;
    // Returning true reports the address as opened, so the hub has no reason to show the page
    // itself or a message.
    Platform::UrlOpener::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::string below = std::string(kContent) + "Below";
    OpenHub();
    // The size can be read while the panel is hidden, as the node stays in the scene and is merely
    // inactive.
    const float height = app.Find(std::string(kContent) + "News")->GetComponent<Platform::RectTransform>()->sizeDelta().y;
    EXPECT_FALSE(app.Shown(std::string(kContent) + "News"));
    const float withoutNews = AnchoredY(below);

    AppRemoteConfig::SetAppNews(R"({"Id":"n1","Date":"2020.01.01","Until":"2099.12.31","Title":"あたらしい ワークが ふえました","URL":"https://example.com/news"})");
    OpenHub();
    ASSERT_TRUE(app.Shown(std::string(kContent) + "News"));
    // Anchored y grows upwards, so the area below the news lies lower when the panel shows. With a
    // height of 100 and a y of -300 without news, it would be at -400 with news, and -300 - (-400)
    // = 100.
    EXPECT_FLOAT_EQ(withoutNews - AnchoredY(below), height);
    EXPECT_EQ(app.Find(std::string(kContent) + "News/Date")->GetComponent<Platform::Text>()->text(), "2020.01.01");
    EXPECT_EQ(app.Find(std::string(kContent) + "News/Message")->GetComponent<Platform::Text>()->text(), "あたらしい ワークが ふえました");
    Shot("parental-scene-news.png");
    ScrollTo(std::string(kContent) + "News/NewsButton");
    app.Tap(std::string(kContent) + "News/NewsButton");
    EXPECT_EQ(app.analytics->Count("open_news"), 1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/news"});
}

// --- settings and links ---------------------------------------------------------------------------------

constexpr const char* kSettings = "Canvas/Scroll/Content/Below/Settings/";
// Like kSettings, this ends in a slash, because the tests append a node's name directly.
constexpr const char* kLinks = "Canvas/Scroll/Content/Below/Links/";

// Replaces the platform's review request, finishes without waiting for anything and counts how
// often it ran, which is what the test reads.
class ScriptedStoreReview final : public Platform::IStoreReview {
public:
    Platform::Task<Platform::StoreReviewResult> RequestReviewAsync(Platform::CancellationToken ct) override {
        // Counted before the cancellation check, so a request that is cancelled on arrival still
        // shows up in the count.
        ++calls;
        ct.ThrowIfCancellationRequested();
        co_return Platform::StoreReviewResult{"", true, true, ""};
    }
    int calls = 0;
};

// Adds what the settings and links need: an opener that records addresses instead of starting a
// browser, and access to the option file. The hub isn't opened in SetUp, because some tests first
// set a platform flag or the news.
class ParentalSettingsTest : public ParentalSceneTest {
protected:
    void SetUp() override {
        ParentalSceneTest::SetUp();
        // The opener reads browserOpens at the moment of each call, so a test can change the
        // answer after SetUp.
        Platform::UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return browserOpens;
        });
    }
    Platform::Slider* SliderOf(const char* name) {
        return app.Find(std::string(kSettings) + "Sound/" + name + "/Slider")->GetComponent<Platform::Slider>();
    }
    // SetValue moves the slider without any pointer, so the end of the drag has to be raised by
    // hand. OnPointerUp() returns the event, and the second pair of parentheses fires it.
    void Release(const char* name) {
        auto* slider = app.Find(std::string(kSettings) + "Sound/" + name + "/Slider")->GetComponent<SliderEvent>();
        slider->OnPointerUp()();
        app.Step(2);
    }
    bool GateSelected(const char* name) {
        return app.Find(std::string(kSettings) + "Gate/" + name)->GetComponent<ParentalGateTypeButton>()->IsSelected();
    }
    // Steps until the option file, read afresh as the next run reads it, passes the check: its write
    // runs on a worker thread.
    bool StoredOptions(const std::function<bool()>& check) {
        // Each step replaces the values in memory with those from the file. Once this has
        // returned, the getters of OptionSaveDataManager therefore report what was stored, and
        // later checks in a test rely on that.
        return app.StepUntil(
            [&] {
                OptionSaveDataManager::Reinitialize();
                OptionSaveDataManager::Load();
                return check();
            },
            20000);
    }
    // For nodes inside the scrolling page. Dialogs and the Back button lie outside Canvas/Scroll
    // and are tapped directly.
    void TapOnPage(const std::string& path) {
        ScrollTo(path);
        app.Tap(path);
    }
    std::vector<std::string> opened;
    // False makes the opener refuse every address, as on a device with no program for it.
    bool browserOpens = true;
};

// Walks a volume through its two stages: moving the slider changes the sound and the slider's own
// value at once, and letting go is what writes it to the options.
TEST_F(ParentalSettingsTest, AVolumeMovesInWholeStepsIsHeardAtOnceAndIsKeptOnRelease) {
    OpenHub();
    EXPECT_FLOAT_EQ(SliderOf("Bgm")->value(), 50.0f) << "the saved defaults";
    EXPECT_FLOAT_EQ(SliderOf("Se")->value(), 100.0f);
    SliderOf("Bgm")->SetValue(73.6f);
    app.Step(2);
    // The fraction is dropped, not rounded: 73.6 becomes 73, which the player hears as 73 / 100 =
    // 0.73.
    EXPECT_FLOAT_EQ(SliderOf("Bgm")->value(), 73.0f);
    EXPECT_FLOAT_EQ(BgmPlayer::Instance()->OptionVolume(), 0.73f);
    EXPECT_EQ(OptionSaveDataManager::BgmVolume(), 50) << "nothing is kept while the finger is down";
    Release("Bgm");
    // 12.9 has to end as 12; rounding to the nearest step would give 13.
    SliderOf("Voice")->SetValue(12.9f);
    Release("Voice");
    EXPECT_TRUE(StoredOptions([] { return OptionSaveDataManager::BgmVolume() == 73 && OptionSaveDataManager::VoiceVolume() == 12; }));
    // This volume was never touched, so writing the other two must leave its default in the file.
    EXPECT_EQ(OptionSaveDataManager::SeVolume(), 100);
    OpenHub();
    EXPECT_FLOAT_EQ(SliderOf("Bgm")->value(), 73.0f) << "the next visit shows what was kept";
}

TEST_F(ParentalSettingsTest, OnlyAnotherGateTypeIsLoggedAndWritten) {
    OpenHub();
    ScrollTo(std::string(kSettings) + "Gate");
    Shot("parental-scene-settings.png");
    EXPECT_TRUE(GateSelected("Normal"));
    EXPECT_FALSE(GateSelected("Hard"));
    EXPECT_EQ(app.Find(std::string(kSettings) + "Gate/Hard/Selected/Label")->GetComponent<Platform::Text>()->text(), "むずかしい");
    struct Case {
        const char* button;
        ParentalGateDialogType saved;
        std::vector<std::string> ids;
    };
    // The ids are the whole log so far, not just the entry of one tap. The second tap on Hard
    // therefore expects the same single entry as the first, and going back to Normal adds a second
    // one, with value 1.
    for (const Case& c : {Case{"Normal", ParentalGateDialogType::NORMAL, {}},
                          Case{"Hard", ParentalGateDialogType::HARD, {"click_parental_gate_type_button=2"}},
                          Case{"Hard", ParentalGateDialogType::HARD, {"click_parental_gate_type_button=2"}},
                          Case{"Normal", ParentalGateDialogType::NORMAL, {"click_parental_gate_type_button=2", "click_parental_gate_type_button=1"}}}) {
        TapOnPage(std::string(kSettings) + "Gate/" + c.button);
        EXPECT_TRUE(StoredOptions([&] { return OptionSaveDataManager::ParentalGateDialogType() == c.saved; })) << c.button;
        EXPECT_EQ(app.analytics->ids, c.ids) << c.button;
        EXPECT_TRUE(GateSelected(c.button));
    }
    // NONE isn't a choice on the page and has no label, so asking for one throws rather than
    // returning an empty text.
    EXPECT_THROW(ParentalGateDialogTypeExtensionMethods::GetText(ParentalGateDialogType::NONE), Platform::ArgumentOutOfRangeException);
}

TEST_F(ParentalSettingsTest, TheSilentModeSwitchShowsOnlyOnIPhoneAndIsKeptWithTheVolumes) {
    OpenHub();
    EXPECT_FALSE(app.Shown(std::string(kSettings) + "Sound/SilentMode"));
    EXPECT_TRUE(app.Shown(std::string(kSettings) + "Sound/AudioNote"));
    // The flag is static and is set before the hub is opened again, so that the new hub starts
    // with it. The switch and the note then trade places.
    MyProject::ParentalScene::IsIPhone = true;
    OpenHub();
    EXPECT_TRUE(app.Shown(std::string(kSettings) + "Sound/SilentMode"));
    EXPECT_FALSE(app.Shown(std::string(kSettings) + "Sound/AudioNote"));
    TapOnPage(std::string(kSettings) + "Sound/SilentMode/Toggle");
    EXPECT_EQ(app.analytics->ids, std::vector<std::string>{"change_is_play_audio_on_silent_mode=1"});
    EXPECT_TRUE(StoredOptions([] { return OptionSaveDataManager::IsPlayAudioOnSilentMode(); }));
    // The switch shares its file with the volumes, so its write must carry the default of 50
    // along.
    EXPECT_EQ(OptionSaveDataManager::BgmVolume(), 50);
}

TEST_F(ParentalSettingsTest, ResettingTheRestEndsItOnlyOnYes) {
    app.layer->AddChild("はな", 10, 5);
    OpenHub();
    // The child is taken from the hub's own list, so the rest begins on the very object that the
    // reset button will act on.
    auto child = Hub()->PlayerDatas().front();
    child->StartPlay(false);
    // Eleven minutes on the test's play clock go past the 10 the child was added with, so the
    // update that follows puts it into its rest.
    app.layer->playTime.Advance(std::chrono::minutes(11));
    child->UpdatePlayTime();
    ASSERT_TRUE(child->IsRestTime());
    // No comes first and leaves the rest running, so the same child can serve for Yes. The other
    // way round, nothing would be left to end in the second pass.
    for (bool yes : {false, true}) {
        TapOnPage(std::string(kSettings) + "ResetRestButton");
        Answer(yes);
        app.Step(30);
        EXPECT_TRUE(Questions().empty()) << "the question closes either way";
        EXPECT_EQ(child->IsRestTime(), !yes);
    }
}

TEST_F(ParentalSettingsTest, TheLoginMethodDialogShowsItsPictureAndItsMessageOpensOnTop) {
    const std::string dialog = "Canvas/LoginMethodDialog/";
    LoginMethodDialog::IsAndroid = true;
    OpenHub();
    TapOnPage(std::string(kLinks) + "LoginMethodButton");
    app.Step(30);
    EXPECT_EQ(app.analytics->Count("open_login_method_dialog"), 1);
    ASSERT_TRUE(app.Shown(dialog + "Window"));
    // The picture is there while the dialog is open and is dropped on closing, so the sprite is
    // checked on both sides.
    EXPECT_NE(app.Find(dialog + "Window/Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr);
    Shot("parental-scene-login-method.png");
    app.Tap(dialog + "Window/AndroidButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), Sorvel::TextId("PARENTAL.LOGIN_METHOD_DIALOG_ANDROID_MESSAGE").Value());
    app.CloseMessage();
    EXPECT_TRUE(app.Shown(dialog + "Window")) << "the dialog stays under its message";
    // The key goes to the newest holder, which is the dialog now that its message is closed. The
    // hub beneath must not react to the same press.
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    app.Step(40);
    EXPECT_FALSE(app.Shown(dialog + "Window"));
    EXPECT_EQ(app.Find(dialog + "Window/Picture")->GetComponent<Platform::UI::Image>()->sprite(), nullptr) << "the picture goes on close";
    EXPECT_TRUE(Hub()) << "Back closed only the dialog";
}

// The dialog holds its Back-key entry until its close animation has ended, on every way of closing.
TEST_F(ParentalSettingsTest, TheLoginMethodDialogHoldsTheBackKeyUntilItIsHidden) {
    const std::string dialog = "Canvas/LoginMethodDialog/";
    OpenHub();
    auto* loginDialog = app.Find("Canvas/LoginMethodDialog")->GetComponent<LoginMethodDialog>();
    ASSERT_NE(loginDialog, nullptr);
    // Looks for the dialog by address among the current holders, wherever it stands in the list.
    auto holds = [&] {
        const auto keys = AndroidBackKey::Keys();
        return std::find(keys.begin(), keys.end(), loginDialog) != keys.end();
    };
    // Each way of closing just starts the animation and steps very few frames. Stepping longer
    // here could hide the window before the checks that need it still visible.
    const std::function<void()> closes[] = {
        [&] { app.Tap(dialog + "Window/CloseButton"); },
        [&] {
            Platform::UITestInput::TapAt({5.0f, 5.0f});  // the backdrop, beside the window
            app.Step(2);
        },
    };
    for (const auto& close : closes) {
        TapOnPage(std::string(kLinks) + "LoginMethodButton");
        app.Step(30);
        ASSERT_TRUE(app.Shown(dialog + "Window"));
        ASSERT_TRUE(holds());
        // Taken while the dialog is open, so its own entry is included. With the hub and the
        // dialog as the two holders, 2 stays 2 during the animation and becomes 1 afterwards.
        const int before = AndroidBackKey::Count();
        close();
        ASSERT_TRUE(app.Shown(dialog + "Window")) << "the close animation is running";
        EXPECT_TRUE(holds()) << "held through the close animation";
        EXPECT_EQ(AndroidBackKey::Count(), before);
        ASSERT_TRUE(app.StepUntil([&] { return !app.Shown(dialog + "Window"); }));
        // One more frame after the window has vanished gives the dialog time to let go of its
        // entry.
        app.Step(1);
        EXPECT_FALSE(holds()) << "let go once hidden";
        EXPECT_EQ(AndroidBackKey::Count(), before - 1);
        EXPECT_EQ(AndroidBackKey::Keys().back(), Hub()) << "the hub's Back is the newest again";
    }
}

TEST_F(ParentalSettingsTest, TheLinksOpenTheirPagesThroughThePlatformAndOnlyTheFaqIsLogged) {
    OpenHub();
    for (const char* button : {"FaqButton", "CreditButton", "LicenseButton"}) TapOnPage(std::string(kLinks) + button);
    ASSERT_EQ(opened.size(), 3u) << "the pages ship beside the program";
    const std::vector<std::string> pages = {"docs/faq.html", "docs/credits.html", "docs/licenses.html"};
    // Just the end of each address is compared, because the part before it depends on where the
    // program is installed.
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(opened[i].substr(opened[i].size() - pages[i].size()), pages[i]) << opened[i];
    // Comparing the whole list also proves that the credit and license pages left no plain event
    // behind.
    EXPECT_EQ(app.analytics->events, std::vector<std::string>{"open_faq"});
}

// With no program to open an address, a page that ships with the app shows inside it, and any other
// address tells the parent that it could not be opened.
TEST_F(ParentalSettingsTest, WithoutABrowserAnAppPageShowsInsideAndAnyOtherAddressSaysItCouldNotOpen) {
    browserOpens = false;
    AppRemoteConfig::SetAppNews(R"({"Id":"n1","Date":"2020.01.01","Until":"2099.12.31","Title":"おしらせ","URL":"https://example.com/news"})");
    const std::string web = "Canvas/WebViewDialog";
    struct Case {
        std::string button;
        const char* page;  // shown inside; none: the message
    };
    const Case cases[] = {
        {std::string(kLinks) + "FaqButton", "docs/faq.html"},
        {std::string(kLinks) + "CreditButton", "docs/credits.html"},
        {std::string(kLinks) + "LicenseButton", "docs/licenses.html"},
        {std::string(kLinks) + "ContactButton", "docs/contact.html"},
        {std::string(kContent) + "News/NewsButton", nullptr},
    };
    OpenHub();
    // All cases run on one hub, so each has to leave the page as it found it: the web view or the
    // message is closed before the next tap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Platform::Node* label = app.Find(c.button);
        ASSERT_NE(label, nullptr);
        // Cleared for each case, so the check after the tap can't be met by an address from the
        // one before.
        opened.clear();
        TapOnPage(c.button);
        ASSERT_FALSE(opened.empty()) << "the browser is asked first";
        if (c.page) {
            ASSERT_TRUE(app.StepUntil([&] { return app.Shown(web + "/Window/Page/PageView"); }));
            EXPECT_TRUE(app.Shown(web + "/Window/Page/FailedNote"));
            EXPECT_TRUE(app.Messages().empty());
            // The expected text comes from the shipped file through the same conversion the dialog
            // uses, so editing a page's wording doesn't break the test.
            const auto file = Platform::UrlOpener::AppPageFile(c.page);
            ASSERT_TRUE(file);
            std::ifstream in(*file);
            // The extra parentheses around the first iterator are needed: without them the line
            // could be parsed as the declaration of a function.
            const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(app.Find(web + "/Window/Page/PageView/Viewport/Content/Text")->GetComponent<Platform::Text>()->text(), AppPageText::ToRichText(html));
            app.Step(40);  // the dialog's opening
            Shot(std::string("parental-scene-page-inside-") + label->Name() + ".png");
            app.Tap(web + "/Window/CloseButton");
            // Waits for the dialog's root to be inactive, not just its window, so that it can't
            // cover the next button.
            ASSERT_TRUE(app.StepUntil([&] { return !app.Find(web)->ActiveSelf(); }));
        } else {
            ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
            EXPECT_EQ(app.LastMessage(), TextIds::PARENTAL_PAGE_NOT_OPENED().Value());
            EXPECT_FALSE(app.Find(web)->ActiveSelf());
            Shot("parental-scene-page-not-opened.png");
            app.CloseMessage();
        }
        EXPECT_TRUE(Hub());
    }
}

// Three visits around the threshold: after 9 plays nothing is asked, the tenth leads to one
// request and sets the count back to 0, and a visit right after that finds 0 and stays silent.
TEST_F(ParentalSettingsTest, AReviewIsAskedOnlyFromTheTenthPlayedWorkAndStartsTheCountAgain) {
    auto store = std::make_shared<ScriptedStoreReview>();
    Platform::StoreReview::Set(store);
    for (int i = 0; i < 9; ++i) PlayerSaveDataManager::AddWorkPlayCountAndSave();
    OpenHub();
    EXPECT_EQ(store->calls, 0);
    EXPECT_EQ(PlayerSaveDataManager::WorkPlayCount(), 9);
    PlayerSaveDataManager::AddWorkPlayCountAndSave();
    OpenHub();
    EXPECT_EQ(store->calls, 1);
    EXPECT_EQ(PlayerSaveDataManager::WorkPlayCount(), 0);
    OpenHub();
    EXPECT_EQ(store->calls, 1);
}

}  // namespace
}  // namespace MyProject
