// The parent hub played through its scene file: the children's row, where its buttons lead and how it
// comes back, the account area and the news.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/ParentalScene/Scripts/ParentalScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/ScrollRect.h"
#include "Tests/Base/Scenes/Parent/ParentHubTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using ParentHubTest::kContent;
using UserDataTest::Done;

class ParentalSceneTest : public ParentHubTest::ParentHubFixture {
protected:
    float AnchoredY(const std::string& path) { return app.Find(path)->GetComponent<Platform::RectTransform>()->anchoredPosition().y; }
    Platform::ScrollRect* Scroll() { return app.Find("Canvas/Scroll")->GetComponent<Platform::ScrollRect>(); }
};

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
    record->OnBack();
    WaitForHub();
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }));
    EXPECT_EQ(backs, 0) << "the profile's Back leads to a hub without the title's way back";
    EXPECT_EQ(app.titleRecords.back()->UserData, nullptr);
}

TEST_F(ParentalSceneTest, ADetailPageAndBackKeepTheScrollTheChildrenAndTheWayBack) {
    app.layer->AddChild("はな");
    app.layer->AddChild("けん");
    std::vector<Platform::Component*> backs;
    auto user = UserDataManagerWrapper::GetUser();
    auto children = Children();
    OpenHub(std::make_shared<ParentalSceneData>(user, children, true, nullptr, [&backs](Platform::Component* c) { backs.push_back(c); }));
    EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), 1.0f) << "the title's entry starts at the top";
    Scroll()->SetVerticalNormalizedPosition(0.8f);
    app.Step(2);

    TapCell("けん");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    const auto record = app.playerDetailRecords.back();
    EXPECT_EQ(record->UserData, user);
    EXPECT_EQ(record->PlayerData, children[1]);
    EXPECT_EQ(record->PlayerDatas, children);
    ASSERT_TRUE(record->OnBack);

    record->OnBack();
    WaitForHub();
    EXPECT_NEAR(Scroll()->verticalNormalizedPosition(), 0.8f, 0.01f);
    EXPECT_EQ(Hub()->PlayerDatas(), children) << "the same children, not read again";
    EXPECT_EQ(Hub()->UserData(), user);
    app.Tap("Canvas/BackButton");
    ASSERT_EQ(backs.size(), 1u) << "Back does what it did on the first visit";
    EXPECT_EQ(backs.front(), Hub());

    OpenHub(std::make_shared<ParentalSceneData>(user, children, true, nullptr, nullptr));
    EXPECT_FLOAT_EQ(Scroll()->verticalNormalizedPosition(), 1.0f) << "a reset entry ignores the saved position";
}

TEST_F(ParentalSceneTest, AHubWithoutAWayBackOpensTheTitleWithAnEmptyRecord) {
    app.layer->AddChild("はな");
    OpenHub(std::make_shared<ParentalSceneData>(UserDataManagerWrapper::GetUser(), Children(), false, nullptr, nullptr));
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); }));
    EXPECT_EQ(app.titleRecords.back()->UserData, nullptr);
    EXPECT_FALSE(app.titleRecords.back()->PlayerDatas.has_value());
}

// The account screens are reached only from here, and their Back comes back with this visit's record.
TEST_F(ParentalSceneTest, TheAccountScreensComeBackToTheSameHub) {
    app.layer->AddChild("はな");
    int backs = 0;
    auto children = Children();
    OpenHub(std::make_shared<ParentalSceneData>(UserDataManagerWrapper::GetUser(), children, true, nullptr,
                                                [&backs](Platform::Component*) { ++backs; }));
    const std::optional<int> index = MyProject::ParentalScene::m_accountCreatePanelIndex.Get();
    ASSERT_TRUE(index.has_value());
    struct Case {
        std::string button;
        const char* scene;
        std::string event;
    };
    const std::string banner = std::string(kContent) + "Below/Account/CreatePanel/Variant" + std::to_string(*index) + "/CreateButton";
    const std::vector<std::string> names = {"banner_transfer", "banner_other_device"};
    for (const Case& c : {Case{banner, "AccountCreateScene", "click_account_create_banner=" + names.at(*index)},
                          Case{std::string(kContent) + "Below/WalkThroughButton", "WalkThroughScene", "open_walk_through_scene"}}) {
        SCOPED_TRACE(c.scene);
        Platform::Ref<MyProject::ParentalScene> hub(Hub());
        Scroll()->SetVerticalNormalizedPosition(0.0f);
        app.Step(2);
        app.Tap(c.button);
        ASSERT_TRUE(app.StepUntil([&] { return app.Find(c.scene) != nullptr; }, 600)) << c.scene;
        app.Step(60);
        Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
        WaitForHub(hub);
        EXPECT_EQ(Hub()->PlayerDatas(), children) << c.scene;
        const auto& a = *app.analytics;
        EXPECT_EQ(std::count(a.ids.begin(), a.ids.end(), c.event) + std::count(a.events.begin(), a.events.end(), c.event), 1) << c.event;
    }
    ASSERT_TRUE(Done(app.layer->Manager().RegisterMailAndPassword("parent@example.com", "himitsu123")));
    OpenHub(std::make_shared<ParentalSceneData>(UserDataManagerWrapper::GetUser(), children, true, nullptr,
                                                [&backs](Platform::Component*) { ++backs; }));
    Scroll()->SetVerticalNormalizedPosition(0.0f);
    app.Step(2);
    app.Tap(std::string(kContent) + "Below/Account/MailPanel/AccountSettingButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.accountSettingRecords.empty(); }));
    ASSERT_TRUE(app.accountSettingRecords.back()->OnBack);
    app.accountSettingRecords.back()->OnBack();
    WaitForHub();
    EXPECT_EQ(Hub()->PlayerDatas(), children);
    app.Tap("Canvas/BackButton");
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(app.parentalRecords.empty()) << "nothing here opens the hub stand-in";
}

TEST_F(ParentalSceneTest, TheBannerStaysTheSameForTheRunAndARegisteredMailShowsTheAccountPanel) {
    const std::string account = std::string(kContent) + "Below/Account";
    const std::vector<float> offsets = {0.0f, -20.0f};
    OpenHub();
    const std::optional<int> first = MyProject::ParentalScene::m_accountCreatePanelIndex.Get();
    ASSERT_TRUE(first.has_value());
    for (int visit = 0; visit < 3; ++visit) {
        OpenHub();
        EXPECT_EQ(MyProject::ParentalScene::m_accountCreatePanelIndex.Get(), first);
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
    Platform::UrlOpener::SetOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::string below = std::string(kContent) + "Below";
    OpenHub();
    const float height = app.Find(std::string(kContent) + "News")->GetComponent<Platform::RectTransform>()->sizeDelta().y;
    EXPECT_FALSE(app.Shown(std::string(kContent) + "News"));
    const float withoutNews = AnchoredY(below);

    AppRemoteConfig::SetAppNews(R"({"Id":"n1","Date":"2020.01.01","Until":"2099.12.31","Title":"あたらしい ワークが ふえました","URL":"https://example.com/news"})");
    OpenHub();
    ASSERT_TRUE(app.Shown(std::string(kContent) + "News"));
    EXPECT_FLOAT_EQ(withoutNews - AnchoredY(below), height);
    EXPECT_EQ(app.Find(std::string(kContent) + "News/Date")->GetComponent<Platform::Text>()->text(), "2020.01.01");
    EXPECT_EQ(app.Find(std::string(kContent) + "News/Message")->GetComponent<Platform::Text>()->text(), "あたらしい ワークが ふえました");
    Shot("parental-scene-news.png");
    app.Tap(std::string(kContent) + "News/NewsButton");
    EXPECT_EQ(app.analytics->Count("open_news"), 1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/news"});
}

}  // namespace
}  // namespace MyProject
