// The child's detail page played through its scene file over the real account layer on local services;
// the scenes it opens that other folders build stand in as recorders of their records.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/SceneData/WorkHistorySummarySceneData.h"
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/SceneData/WorkPlayCountCalendarSceneData.h"
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/SceneData/WorkRecordSceneData.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/PlayerDetailScene.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/SceneData/SealCustomSceneData.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/SceneData/WorkBackgroundCustomSceneData.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/SceneData/WorkShowSettingSceneData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scenes/Parent/PlayerDetailScene/DetailPageSteps.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject::PlayerDetail {
namespace {

using AppSceneTest::App;
using AppSceneTest::RecordingScene;
using UserDataTest::Done;

// The scenes the page opens, as recorders.
class PlayerSettingScene final : public RecordingScene<PlayerSettingSceneData> {};
// Each recorder gets its whole behaviour from RecordingScene and differs just in the record type
// it takes. They have to be separate classes because StandIn is told the class as a template
// argument along with the scene name it replaces.
class SealCustomScene final : public RecordingScene<SealCustomSceneData> {};
class WorkBackgroundCustomScene final : public RecordingScene<WorkBackgroundCustomSceneData> {};
class WorkShowSettingScene final : public RecordingScene<WorkShowSettingSceneData> {};
class WorkHistorySummaryScene final : public RecordingScene<WorkHistorySummarySceneData> {};
class WorkPlayCountCalendarScene final : public RecordingScene<WorkPlayCountCalendarSceneData> {};
class WorkRecordScene final : public RecordingScene<WorkRecordSceneData> {};

// Both prefixes end in a slash, so a child path is appended directly. The tests wrap them in
// std::string first, because two C strings cannot be joined with +.
constexpr const char* kTop = "Canvas/TopItem/";
constexpr const char* kPage = "Canvas/Page/";

// GoogleTest builds a new fixture object for each test, so the two children, the counters and the
// record lists start afresh and no test depends on what another one opened or saved.
class PlayerDetailSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.UseSceneFile("PlayerDetailScene");
        app.StandIn<PlayerSettingScene>("PlayerSettingScene", settingRecords);
        app.StandIn<SealCustomScene>("SealCustomScene", sealRecords);
        app.StandIn<WorkBackgroundCustomScene>("WorkBackgroundCustomScene", backgroundRecords);
        app.StandIn<WorkShowSettingScene>("WorkShowSettingScene", showRecords);
        app.StandIn<WorkHistorySummaryScene>("WorkHistorySummaryScene", historyRecords);
        app.StandIn<WorkPlayCountCalendarScene>("WorkPlayCountCalendarScene", calendarRecords);
        app.StandIn<WorkRecordScene>("WorkRecordScene", recordRecords);
        app.layer->SignIn();
        // The two children cover both states of the rest time. The first has a 15 minute limit
        // with 5 minutes of rest; the second has no limit (0) but still carries a rest of 3, which
        // the page shows once a limit is set. The order matters too: an empty record falls back to
        // the first child.
        firstId = app.layer->AddChild("はな", 15, 5);
        secondId = app.layer->AddChild("たろう", 0, 3);
    }
    // The asynchronous account calls take a component as their owner, so a bare one is created on
    // the first call and reused afterwards. The fixture keeps a plain pointer and does not delete
    // it.
    Platform::Component* Owner() {
        if (!m_owner) m_owner = Platform::Node::Create("Owner")->AddComponent<PlayerDataOwner>();
        return m_owner;
    }
    // Opens the page as the hub does: the account, the child, the children and a Back to the hub.
    void OpenFromHub(const std::string& id) {
        // The child handed over is taken from the same list that goes into the record, so both
        // refer to one object. An id that is not in the list leaves the child null, and the page
        // is then opened with that null. The Back callback counts its calls in hubBacks, which is
        // how a test knows that the record's own way back was used.
        auto user = UserDataManagerWrapper::GetUser();
        auto children = Done(user->GetPlayersAsync(Owner()));
        std::shared_ptr<PlayerData> child;
        for (auto& p : children)
            if (p->PlayerId() == id) child = p;
        Open(std::make_shared<PlayerDetailSceneData>(user, child, children, [this] { ++hubBacks; }));
    }
    // Waiting for both the scene node and its top bar makes sure the page is built before a path
    // is looked up, and the further 60 steps let it settle before a tap. An ASSERT in here leaves
    // just this helper; the calling test carries on after the failure is noted.
    void Open(std::shared_ptr<PlayerDetailSceneData> record) {
        PlayerDetailScene::Load(std::move(record));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("PlayerDetailScene") != nullptr && app.Find("Canvas/TopItem") != nullptr; }));
        app.Step(60);
    }
    // A missing node reads as an empty string, so a wrong path shows up as a failed comparison
    // instead of a crash. The node that is found has to carry a Text component.
    std::string TextAt(const std::string& path) {
        auto* node = app.Find(path);
        return node ? node->GetComponent<Platform::Text>()->text() : "";
    }
    // The child as a fresh load of the account reads it from the store.
    std::shared_ptr<IPlayer> Stored(const std::string& id) {
        // Going through LoadPlayers instead of the objects the page holds proves that a value was
        // written and not merely changed on screen. An unknown id gives null, and the tests use
        // the result without checking, so pass the id of a child that still exists.
        for (auto& player : Done(app.layer->Manager().GetUser()->LoadPlayers()))
            if (player->PlayerId() == id) return player;
        return nullptr;
    }
    // The index is the position of a choice in the dialog, not its value. In TimeLimitOnceDialog
    // index 2 gives 30 minutes and index 3 gives 45; in RestTimeDialog index 3 gives 10, and in
    // PlayCountLimitDialog index 2 gives 20 plays.
    template <class TDialog>
    void Choose(const char* dialogName, int index) { Testing::ChooseLimit<TDialog>(app, dialogName, index); }

    class PlayerDataOwner final : public Platform::Component {};
    App app;
    std::string firstId;
    std::string secondId;
    int hubBacks = 0;
    Platform::Component* m_owner = nullptr;
    // SetUp hands each list to its recorder, which adds the record of every opening, so back() is
    // the latest one. The shared pointers keep a record alive after its scene has gone, which lets
    // a test call its OnBack later.
    std::vector<std::shared_ptr<PlayerSettingSceneData>> settingRecords;
    std::vector<std::shared_ptr<SealCustomSceneData>> sealRecords;
    std::vector<std::shared_ptr<WorkBackgroundCustomSceneData>> backgroundRecords;
    std::vector<std::shared_ptr<WorkShowSettingSceneData>> showRecords;
    std::vector<std::shared_ptr<WorkHistorySummarySceneData>> historyRecords;
    std::vector<std::shared_ptr<WorkPlayCountCalendarSceneData>> calendarRecords;
    std::vector<std::shared_ptr<WorkRecordSceneData>> recordRecords;
};

TEST_F(PlayerDetailSceneTest, FromTheHubThePageShowsTheChildsLimitsAndBackReturnsThroughTheRecord) {
    OpenFromHub(firstId);
    EXPECT_EQ(TextAt(std::string(kTop) + "PlayerButton/Name"), "はな");
    EXPECT_EQ(TextAt(std::string(kTop) + "TimeLimitOnceButton/Value"), "15分");
    EXPECT_EQ(TextAt(std::string(kTop) + "RestTimeButton/Value"), "5分");
    EXPECT_FALSE(app.Shown(std::string(kTop) + "RestTimeButton/Invalid"));
    EXPECT_TRUE(app.Shown(std::string(kPage) + "PlayCountLimitButton/Unlimited")) << "a new child has no daily limit";
    EXPECT_FALSE(app.Shown(std::string(kPage) + "PlayCountLimitButton/Value"));
    EXPECT_TRUE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton1"));
    EXPECT_FALSE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton2"));
    EXPECT_TRUE(app.Find(std::string(kTop) + "RightHandedButton")->GetComponent<HandedButton>()->IsSelectedLook());
    app.Shot("player_detail.png");
    // Back has to run the callback in the record. The count of one together with an empty
    // parentalRecords shows that the page did not open a hub by itself as well.
    app.Tap("Canvas/BackButton");
    EXPECT_EQ(hubBacks, 1);
    EXPECT_TRUE(app.parentalRecords.empty());
}

TEST_F(PlayerDetailSceneTest, AnEmptyRecordShowsTheFirstChildAndBackOpensTheHub) {
    // A default record names no child, so the page has to load the account and choose one itself,
    // and it has no callback for Back. Both fallbacks are checked here: the first child's name at
    // the start and the hub at the end.
    Open(std::make_shared<PlayerDetailSceneData>());
    EXPECT_EQ(TextAt(std::string(kTop) + "PlayerButton/Name"), "はな");
    app.Tap(std::string(kTop) + "PlayerButton");
    ASSERT_TRUE(app.StepUntil([&] { return !settingRecords.empty(); }));
    // The reference is to the record itself, which the list keeps alive, so it can still be used
    // for OnBack after the checks.
    const auto& profile = *settingRecords.back();
    EXPECT_TRUE(profile.IsSetting) << "the profile opens in edit mode";
    EXPECT_EQ(profile.PlayerData->PlayerId(), firstId);
    EXPECT_EQ(profile.PlayerDatas.size(), 2u) << "the children, loaded afresh";

    // Calling the callback does what the profile scene would do on leaving. The detail page is
    // then built anew, so its top bar has to be awaited and settled again before the next tap.
    profile.OnBack();
    ASSERT_TRUE(app.StepUntil([&] { return app.Find("Canvas/TopItem") != nullptr; }));
    app.Step(60);
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.parentalRecords.empty(); }));
    EXPECT_FALSE(app.parentalRecords.back()->OnBack) << "the empty hub record";
}

TEST_F(PlayerDetailSceneTest, WithoutAOneTimeLimitThereIsNoRestToSet) {
    OpenFromHub(secondId);
    EXPECT_TRUE(app.Shown(std::string(kTop) + "TimeLimitOnceButton/Unlimited"));
    EXPECT_FALSE(app.Shown(std::string(kTop) + "TimeLimitOnceButton/Value"));
    EXPECT_TRUE(app.Shown(std::string(kTop) + "RestTimeButton/Invalid"));
    // Click() reports whether the button accepted the press, so false proves the refusal directly.
    // The next check makes sure that the dialog did not open in spite of it.
    EXPECT_FALSE(app.Find(std::string(kTop) + "RestTimeButton")->GetComponent<ButtonEvent>()->Click()) << "grayed and untappable";
    EXPECT_FALSE(app.Find("Canvas/RestTimeDialog")->ActiveSelf());

    // Setting a limit makes the rest time tappable again.
    app.Tap(std::string(kTop) + "TimeLimitOnceButton");
    // Index 2 is 30 minutes. The rest time then reads 3, the value the child was created with:
    // having no limit hid the rest time but did not erase it.
    Choose<TimeLimitOnceDialog>("TimeLimitOnceDialog", 2);
    EXPECT_EQ(TextAt(std::string(kTop) + "TimeLimitOnceButton/Value"), "30分");
    EXPECT_EQ(TextAt(std::string(kTop) + "RestTimeButton/Value"), "3分");
    app.Tap(std::string(kTop) + "RestTimeButton");
    app.Step(30);
    EXPECT_TRUE(app.Find("Canvas/RestTimeDialog")->ActiveSelf());
}

TEST_F(PlayerDetailSceneTest, TheLimitsChosenInTheirDialogsAreStored) {
    OpenFromHub(firstId);
    app.Tap(std::string(kTop) + "TimeLimitOnceButton");
    Choose<TimeLimitOnceDialog>("TimeLimitOnceDialog", 3);
    app.Tap(std::string(kTop) + "RestTimeButton");
    Choose<RestTimeDialog>("RestTimeDialog", 3);
    app.Tap(std::string(kPage) + "PlayCountLimitButton");
    Choose<PlayCountLimitDialog>("PlayCountLimitDialog", 2);
    EXPECT_EQ(TextAt(std::string(kPage) + "PlayCountLimitButton/Value"), "20回");
    EXPECT_TRUE(app.Shown(std::string(kPage) + "PlayCountLimitButton/Value"));
    // The log is compared as a whole, so it proves three things at once: one event per choice, the
    // order of the choices, and the chosen value rather than the dialog index after the equals
    // sign.
    EXPECT_EQ(app.analytics->ids, (std::vector<std::string>{"change_time_limit=45", "change_rest_time=10", "change_play_count_limit=20"}));
    // The labels alone could be right without a save, so the three values are read back through a
    // fresh load. They all differ from what SetUp gave the child, for example 45 against 15
    // minutes.
    auto stored = Stored(firstId);
    EXPECT_EQ(stored->Preference().TimeLimitOnce(), 45);
    EXPECT_EQ(stored->Preference().RestTime(), 10);
    EXPECT_EQ(stored->Preference().PlayCountLimit(), 20);
}

TEST_F(PlayerDetailSceneTest, OnlyTheOtherHandSavesAndARefusedSaveKeepsTheOldHand) {
    OpenFromHub(firstId);
    const std::string right = std::string(kTop) + "RightHandedButton";
    const std::string left = std::string(kTop) + "LeftHandedButton";
    auto isChosen = [&](const std::string& hand) { return app.Find(hand)->GetComponent<HandedButton>()->IsSelectedLook(); };
    // Preparing the account may already have committed something, so the count is taken here as a
    // baseline and compared, not expected to be zero.
    const int commits = app.layer->documents->commits;
    // A new child is right-handed, so this tap chooses the hand that is already set. It must cause
    // neither a commit nor an event.
    app.Tap(right);
    app.Step(10);
    EXPECT_EQ(app.layer->documents->commits, commits) << "the chosen hand again saves nothing";
    EXPECT_TRUE(app.analytics->ids.empty());

    app.Tap(left);
    app.Step(20);
    EXPECT_TRUE(isChosen(left));
    EXPECT_FALSE(isChosen(right));
    EXPECT_EQ(app.analytics->ids, std::vector<std::string>{"is_left_handed=1"});
    EXPECT_TRUE(Stored(firstId)->Preference().IsLeftHanded());

    // The store refuses: the page says so and keeps the stored hand (the app-wide storage message opens too).
    app.layer->documents->failCommits = true;
    app.Tap(right);
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    app.Step(20);
    bool told = false;
    // Two messages can be open after a refused save, in an order the test does not rely on, so it
    // looks through all of them for the page's own text instead of taking the last.
    for (auto* message : app.Messages()) told = told || message->MessageText()->text() == TextIds::PLAYER_DETAIL_FAILURE_CHANGE_IS_LEFT_HANDED().Value();
    EXPECT_TRUE(told);
    EXPECT_TRUE(isChosen(left));
    EXPECT_FALSE(isChosen(right));
    // The list still holds the one entry from the successful change, so a refused save logs
    // nothing. Going back to the right hand would otherwise have added a second entry.
    EXPECT_EQ(app.analytics->ids, std::vector<std::string>{"is_left_handed=1"});
    auto child = PlayerData::Create(app.layer->Child(firstId));
    EXPECT_TRUE(child->IsLeftHanded()) << "the page and the menus keep reading the stored hand";
}

TEST_F(PlayerDetailSceneTest, EachButtonOpensItsSceneWithTheChildAndABackThatReturnsHere) {
    // The Back and the child are held as functions because the records do not exist while the
    // table is built. They are called after the tap, when back() of the matching list is the
    // record just handed over. A null event means that the button logs nothing.
    struct Case {
        const char* button;
        std::function<std::function<void()>()> lastBack;  // the Back of the record the button handed over
        std::function<std::string()> lastChild;
        const char* event;
    };
    const std::vector<Case> cases{
        {"SealCustomButton", [&] { return sealRecords.back()->OnBack; }, [&] { return sealRecords.back()->PlayerData->PlayerId(); }, nullptr},
        {"BackgroundCustomButton", [&] { return backgroundRecords.back()->OnBack; }, [&] { return backgroundRecords.back()->PlayerData->PlayerId(); }, nullptr},
        {"WorkShowDetailSettingButton1", [&] { return showRecords.back()->OnBack; }, [&] { return showRecords.back()->PlayerData->PlayerId(); }, nullptr},
        {"RecentStudyButton", [&] { return historyRecords.back()->OnBack; }, [&] { return historyRecords.back()->PlayerData->PlayerId(); },
         "open_work_history_summary_scene"},
        {"StudyCalendarButton", [&] { return calendarRecords.back()->OnBack; }, [&] { return calendarRecords.back()->PlayerData->PlayerId(); },
         "open_work_play_count_calendar_scene"},
        {"TotalStudyButton", [&] { return recordRecords.back()->OnBack; }, [&] { return recordRecords.back()->PlayerData->PlayerId(); },
         "open_work_record_scene"},
    };
    // The second child is used on purpose. If a returning page lost its child and fell back to the
    // first one, the name check at the end of each round would read はな instead of たろう and fail.
    OpenFromHub(secondId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const size_t events = app.analytics->events.size();
        app.Tap(std::string(kPage) + c.button);
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("Canvas/TopItem") == nullptr; }));
        app.Step(5);
        EXPECT_EQ(c.lastChild(), secondId);
        // Events pile up over the rounds, so those before the tap are cut off by the size noted
        // earlier. What remains must be exactly the one expected event, or nothing, so a stray
        // extra event fails too.
        const std::vector<std::string> logged(app.analytics->events.begin() + static_cast<std::ptrdiff_t>(events), app.analytics->events.end());
        EXPECT_EQ(logged, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        std::function<void()> back = c.lastBack();
        ASSERT_TRUE(back);
        back();
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("Canvas/TopItem") != nullptr; }));
        app.Step(60);
        EXPECT_EQ(TextAt(std::string(kTop) + "PlayerButton/Name"), "たろう") << "the same child again";
    }
    EXPECT_EQ(historyRecords.back()->PageIndex, 0);
    ASSERT_TRUE(historyRecords.back()->WorkHistoryDatas);
    ASSERT_TRUE(calendarRecords.back()->WorkPlayCountDatas);
    ASSERT_TRUE(recordRecords.back()->WorkRecordDatas);
    EXPECT_FALSE(sealRecords.back()->IsCheckRestTime);
    // By now the page has been left and reopened six times. The hub's callback has to be passed
    // along on each of those trips, or this Back would not reach hubBacks.
    app.Tap("Canvas/BackButton");
    EXPECT_EQ(hubBacks, 1) << "Back still reaches the hub";
}

TEST_F(PlayerDetailSceneTest, AHiddenWorkListShowsTheSecondDetailButtonUntilTheEasySettingReplacesIt) {
    auto child = PlayerData::Create(app.layer->Child(firstId));
    // One hidden work is saved before the page opens, since the page picks between the two detail
    // buttons from the child's stored list.
    ASSERT_TRUE(Done(child->SaveHideWorkIdsAsync(Owner(), {"hiragana_1"})));
    OpenFromHub(firstId);
    EXPECT_FALSE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton1"));
    EXPECT_TRUE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton2"));
    app.Tap(std::string(kPage) + "WorkShowEasySettingButton");
    app.Step(30);
    app.Tap("Canvas/WorkShowEasySettingDialog/Window/ChangeButton");
    app.Step(30);
    // The yes/no question of the global instance: answered yes.
    std::vector<YesNoDialogInstance*> questions;
    // The question is searched from the root nodes of the active scene because it belongs to a
    // shared instance and not to a path in the page. Requiring exactly one makes sure the right
    // question gets the yes.
    for (Platform::Node* root : app.engine->Scenes().GetActiveScene()->GetRootNodes())
        for (auto* q : root->GetComponentsInChildren<YesNoDialogInstance>(false)) questions.push_back(q);
    ASSERT_EQ(questions.size(), 1u);
    Platform::UITestInput::Tap(questions.back()->YesButton()->GetNode());
    app.Step(40);
    EXPECT_TRUE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton1"));
    EXPECT_FALSE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton2"));
    // The easy setting removes the list altogether: the optional has no value, which is different
    // from holding an empty list.
    EXPECT_FALSE(Stored(firstId)->Preference().HideWorkIds().has_value());
}

}  // namespace
}  // namespace MyProject::PlayerDetail
