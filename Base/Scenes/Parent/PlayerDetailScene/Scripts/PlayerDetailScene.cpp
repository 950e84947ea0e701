/*
 * Runs one child's page in the parent area. DoStart settles which account, child and list of
 * children to work on, wires the buttons, draws the page and then fades in. From then on control
 * comes from clicks: a limit action redraws through Setup, the hand is saved here, and the other
 * buttons leave for another scene carrying the callback from Reopen as the way back. The handlers
 * and drawing methods read m_currentPlayerData without a null check, so DoStart must fill it
 * before Bind and Setup run. Work that outlives an await goes through a Ref or local copies,
 * because the page may be destroyed meanwhile.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/PlayerDetailScene.h"
#include <utility>
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/SceneData/WorkHistorySummarySceneData.h"
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/SceneData/WorkPlayCountCalendarSceneData.h"
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/SceneData/WorkRecordSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/SceneData/SealCustomSceneData.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/SceneData/WorkBackgroundCustomSceneData.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/SceneData/WorkShowSettingSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Data/WorkHistoryData.h"
#include "Base/Scripts/System/Data/WorkRecordData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(PlayerDetailScene, PlayerDetailScene);

// Each co_await is followed by a check of self, since the scene can be destroyed during the wait
// and its members must not be touched after that.
Platform::Task<void> PlayerDetailScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    // One unassigned reference stops the start here, before any loading, so the code below can use
    // these fields without checks of its own.
    if (!m_backButton || !m_changeTimeLimitOnceAction || !m_changeRestTimeAction || !m_changePlayCountLimitAction || !m_workShowEasySettingAction ||
        !m_themeWorkShowEasySettingAction || !m_dialogParent || !m_topItem || !m_recentStudyButton || !m_studyCalendarButton || !m_totalStudyButton ||
        !m_playCountLimitButton || !m_sealCustomButton || !m_backgroundCustomButton || !m_workShowEasySettingButton || !m_workShowDetailSettingButton1 ||
        !m_workShowDetailSettingButton2 || !m_themeWorkShowEasySettingButton || !m_playCountLimitText || !m_playCountLimitUnlimitedText)
        throw Platform::NullReferenceException();
    Platform::Ref<PlayerDetailScene> self(this);
    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    co_await std::move(initialize);
    if (!self) co_return;
    BgmTypeExtensionMethods::Play(BgmType::TITLE);

    const std::shared_ptr<PlayerDetailSceneData> entry = EntryData();
    // An account in the entry record wins; the current one is only the fallback.
    m_userData = entry->UserData ? entry->UserData : UserDataManagerWrapper::GetUser();
    m_currentPlayerData = entry->PlayerData;
    // A record without a child opens the page on the first player of the account.
    if (!m_currentPlayerData) {
        Platform::Task<std::shared_ptr<PlayerData>> first = UserDataManagerWrapper::GetFirstPlayer(this);
        m_currentPlayerData = co_await std::move(first);
        if (!self) co_return;
    }
    m_playerDatas = entry->PlayerDatas;
    // An empty list counts as not given and is loaded. A record that names a child but has no list
    // therefore keeps its child and still triggers this load.
    if (m_playerDatas.empty()) {
        std::shared_ptr<UserData> user = UserDataManagerWrapper::GetUser();
        Platform::Task<UserData::PlayerDataList> load = user->LoadPlayersAsync(this);
        m_playerDatas = co_await std::move(load);
        if (!self) co_return;
    }
    m_onBack = entry->OnBack;

    // The order matters: the handlers and both drawing methods work on m_currentPlayerData, and
    // the top item gets Initialize once before Setup, which later changes call again.
    Bind();
    m_topItem->Initialize(*m_currentPlayerData);
    Setup();
    SetupWorkShowDetailSettingButton();

    Platform::Task<> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) co_return;
    // The back key is registered last, so it is not tied to the back button while the page is
    // still fading in.
    AndroidBackKey::Add(this, m_backButton.Get());
}

// Connects every button to its action. Handlers hold a Ref to the scene instead of a bare this, so
// a click or callback that arrives after the scene is destroyed does nothing.
void PlayerDetailScene::Bind() {
    Platform::Ref<PlayerDetailScene> self(this);
    // Wraps an action on the scene into a callback without arguments; the Ref is resolved at each
    // call, not when the handler is made.
    auto with = [self](auto action) {
        return [self, action] {
            if (auto* scene = self.Get()) action(*scene);
        };
    };
    m_backButton->SetOnClick(with([](PlayerDetailScene& s) { s.OnClickBackButton(); }));
    m_recentStudyButton->SetOnClick(with([](PlayerDetailScene& s) { s.LoadWorkHistorySummarySceneAsync().Forget(); }));
    m_studyCalendarButton->SetOnClick(with([](PlayerDetailScene& s) { s.LoadWorkCalendarSceneAsync().Forget(); }));
    m_totalStudyButton->SetOnClick(with([](PlayerDetailScene& s) { s.LoadWorkRecordSceneAsync().Forget(); }));
    // Shared by the three limit actions as their refresh callback. It is wrapped as well, because
    // an action may call it long after the click, when the page could already be gone.
    auto setup = with([](PlayerDetailScene& s) { s.Setup(); });
    m_playCountLimitButton->SetOnClick(with([setup](PlayerDetailScene& s) { s.m_changePlayCountLimitAction->Run(s.m_currentPlayerData, setup); }));
    m_sealCustomButton->SetOnClick(with([](PlayerDetailScene& s) { s.LoadSealCustomSceneAsync().Forget(); }));
    m_backgroundCustomButton->SetOnClick(with([](PlayerDetailScene& s) { s.LoadBackgroundCustomSceneAsync().Forget(); }));
    // The callback redraws only the detail buttons: saving the easy settings can change which of
    // the two applies, but not the top item or the play-count line.
    m_workShowEasySettingButton->SetOnClick(with([self](PlayerDetailScene& s) {
        s.m_workShowEasySettingAction->Run(s.m_currentPlayerData, [self] {
            if (auto* scene = self.Get()) scene->SetupWorkShowDetailSettingButton();
        });
    }));
    // Both detail buttons open the same scene; they differ only in when they are visible.
    auto detail = with([](PlayerDetailScene& s) { s.LoadWorkShowSettingSceneAsync().Forget(); });
    m_workShowDetailSettingButton1->SetOnClick(detail);
    m_workShowDetailSettingButton2->SetOnClick(detail);
    m_themeWorkShowEasySettingButton->SetOnClick(with([](PlayerDetailScene& s) { s.m_themeWorkShowEasySettingAction->Run(s.m_currentPlayerData); }));

    // These events are reached through the TopItem class and not through m_topItem, so each
    // handler is added together with this scene as its owner.
    TopItem::OnClickPlayerButton().Add(this, with([](PlayerDetailScene& s) { s.OnClickPlayerButton(); }));
    TopItem::OnClickTimeLimitOnceButton().Add(this, with([setup](PlayerDetailScene& s) { s.m_changeTimeLimitOnceAction->Run(s.m_currentPlayerData, setup); }));
    TopItem::OnClickRestTimeButton().Add(this, with([setup](PlayerDetailScene& s) { s.m_changeRestTimeAction->Run(s.m_currentPlayerData, setup); }));
    TopItem::OnClickLeftHandedButton().Add(this, with([](PlayerDetailScene& s) { s.OnClickHandedButtonAsync(true).Forget(); }));
    TopItem::OnClickRightHandedButton().Add(this, with([](PlayerDetailScene& s) { s.OnClickHandedButtonAsync(false).Forget(); }));
}

// Reads everything afresh from the current player, so it can be called again after any change. It
// needs m_currentPlayerData to be set.
void PlayerDetailScene::Setup() {
    m_topItem->Setup(*m_currentPlayerData);
    // The row can be null, when the stored limit matches none. Then 0 means unlimited and another
    // value is shown as it is: a stored 7 without a row displays 7, a stored 0 displays the
    // unlimited label.
    const PlayCountLimitMaster* row = m_currentPlayerData->PlayCountLimitMaster();
    // A stored limit of no row (nothing here writes one) shows its number.
    const bool unlimited = row ? row->IsUnlimited() : m_currentPlayerData->PlayCountLimit() == 0;
    m_playCountLimitText->SetText(row ? row->Value() : static_cast<int>(m_currentPlayerData->PlayCountLimit()));
    // Number and label exclude each other. The text is set even when hidden, which is harmless as
    // the label replaces it.
    m_playCountLimitText->GetNode()->SetActive(!unlimited);
    m_playCountLimitUnlimitedText->SetActive(unlimited);
}

// Shows exactly one of the two detail buttons, chosen by whether the player uses the detailed
// setting.
void PlayerDetailScene::SetupWorkShowDetailSettingButton() {
    const bool detail = m_currentPlayerData->IsWorkShowDetailSetting();
    m_workShowDetailSettingButton1->GetNode()->SetActive(!detail);
    m_workShowDetailSettingButton2->GetNode()->SetActive(detail);
}

// Holds the record's values by value: it runs after this scene is gone.
std::function<void()> PlayerDetailScene::Reopen() const {
    // The shared pointers in the capture keep the account and the children alive between scenes.
    // As the record then names a child, the reopened page does not fall back to the first player,
    // and onBack travels along so that its Back still leads where this one did.
    return [userData = m_userData, playerData = m_currentPlayerData, playerDatas = m_playerDatas, onBack = m_onBack] {
        SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>(userData, playerData, playerDatas, onBack));
    };
}

void PlayerDetailScene::OnBack() { Reopen()(); }

// The opener's callback decides where Back leads; without one it is the parental scene.
void PlayerDetailScene::OnClickBackButton() {
    if (m_onBack) m_onBack();
    else SceneBaseLoader::LoadWithFade(std::make_shared<ParentalSceneData>());
}

// The setting scene receives the account, the whole list and the current child, plus the way back
// here.
void PlayerDetailScene::OnClickPlayerButton() {
    SceneBaseLoader::LoadWithFade(
        std::make_shared<PlayerSettingSceneData>(PlayerSettingSceneData::CreateToSettingScene(m_userData, m_playerDatas, m_currentPlayerData, Reopen())));
}

// Saves the hand, then redraws on success or opens a message on failure. Pressing the hand already
// in use returns at once, with no save and no event.
Platform::Task<void> PlayerDetailScene::OnClickHandedButtonAsync(bool isLeftHanded) {
    if (m_currentPlayerData->IsLeftHanded() == isLeftHanded) co_return;
    Platform::Ref<PlayerDetailScene> self(this);
    // Copied before the wait, because m_dialogParent is a member and could not be read if the
    // scene were gone when the save ends.
    Platform::Ref<DialogParent> dialogParent(m_dialogParent);
    Platform::Task<bool> save = m_currentPlayerData->SaveIsLeftHandedAsync(this, isLeftHanded);
    const bool saved = co_await std::move(save);
    if (saved) {
        // Logged for every successful save, even if the page has closed meanwhile; only the redraw
        // needs the scene.
        AnalyticsHelperWrapper::LogEventWithLog("is_left_handed", isLeftHanded ? 1 : 0);
        if (auto* scene = self.Get()) scene->Setup();
    } else if (auto* parent = dialogParent.Get()) {
        Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_DETAIL_FAILURE_CHANGE_IS_LEFT_HANDED(), parent);
        co_await std::move(message);
    }
}

// Not a coroutine: it hands on the loader's task, and Reopen copies the page's values before the
// load starts.
Platform::Task<void> PlayerDetailScene::LoadSealCustomSceneAsync() {
    return SceneBaseLoader::LoadWithFadeAsync(std::make_shared<SealCustomSceneData>(m_currentPlayerData, false, Reopen()));
}

Platform::Task<void> PlayerDetailScene::LoadBackgroundCustomSceneAsync() {
    return SceneBaseLoader::LoadWithFadeAsync(std::make_shared<WorkBackgroundCustomSceneData>(m_currentPlayerData, Reopen()));
}

Platform::Task<void> PlayerDetailScene::LoadWorkShowSettingSceneAsync() {
    return SceneBaseLoader::LoadWithFadeAsync(std::make_shared<WorkShowSettingSceneData>(m_currentPlayerData, Reopen()));
}

// The three notebook scenes: the event first, then the fade-out and the data load together; the screen is
// dark by then, so the scene loads without a second fade.
Platform::Task<void> PlayerDetailScene::LoadWorkHistorySummarySceneAsync() {
    AnalyticsHelperWrapper::LogEventWithLog("open_work_history_summary_scene");
    // Player and callback are taken into locals before the first wait, so that the lines after it
    // read no member of the scene.
    std::shared_ptr<PlayerData> playerData = m_currentPlayerData;
    std::function<void()> onBack = Reopen();
    Platform::Task<> fadeOut = Fade::FadeOutAsync();
    Platform::Task<std::shared_ptr<const std::vector<WorkHistoryData>>> load = playerData->LoadSelectionWorkPlayLog(this);
    // Awaiting the load before the fade costs no extra time, since both are already under way: the
    // next scene opens when the slower one is done.
    auto logs = co_await std::move(load);
    co_await std::move(fadeOut);
    SceneBaseLoader::Load(std::make_shared<WorkHistorySummarySceneData>(playerData, std::move(logs), 0, std::move(onBack)));
}

Platform::Task<void> PlayerDetailScene::LoadWorkCalendarSceneAsync() {
    AnalyticsHelperWrapper::LogEventWithLog("open_work_play_count_calendar_scene");
    std::shared_ptr<PlayerData> playerData = m_currentPlayerData;
    std::function<void()> onBack = Reopen();
    Platform::Task<> fadeOut = Fade::FadeOutAsync();
    Platform::Task<std::vector<WorkPlayCountData>> load = playerData->LoadWorkPlayCounts(this);
    // This load yields a plain vector, unlike the other two, so it is moved into a shared constant
    // one for the scene data.
    auto counts = std::make_shared<const std::vector<WorkPlayCountData>>(co_await std::move(load));
    co_await std::move(fadeOut);
    SceneBaseLoader::Load(std::make_shared<WorkPlayCountCalendarSceneData>(playerData, std::move(counts), std::move(onBack)));
}

Platform::Task<void> PlayerDetailScene::LoadWorkRecordSceneAsync() {
    AnalyticsHelperWrapper::LogEventWithLog("open_work_record_scene");
    std::shared_ptr<PlayerData> playerData = m_currentPlayerData;
    std::function<void()> onBack = Reopen();
    Platform::Task<> fadeOut = Fade::FadeOutAsync();
    Platform::Task<std::shared_ptr<const std::vector<WorkRecordData>>> load = playerData->LoadSelectionWorkRecords(this);
    // Same order as in the two methods above: the scene is loaded only when both the records and
    // the dark screen are ready.
    auto records = co_await std::move(load);
    co_await std::move(fadeOut);
    SceneBaseLoader::Load(std::make_shared<WorkRecordSceneData>(playerData, std::move(records), std::move(onBack)));
}

}  // namespace MyProject::PlayerDetail
