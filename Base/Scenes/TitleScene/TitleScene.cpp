/*
 * Takes the title from entry to exit: start-up settles the account and its children, sets the
 * panels and buttons from them, and button presses then lead to dialogs, outside pages or other
 * scenes. The children's rest state, worked out once they are loaded, picks the panels and the
 * music and decides whether the frame update watches for the end of rest. One flag admits a single
 * button road at a time, another holds the rest-end panel back while a dialog is up. Waits can
 * outlast the scene, so the button roads test a Ref to it before going on, and callbacks given to
 * other scenes carry the account instead of the title.
 */
#include "Base/Scenes/TitleScene/TitleScene.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/SceneData/LoginSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneLoader.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/SceneData/SetupSceneData.h"
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
// The music player's fields need the audio source complete.
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AgingTest/NewInstallationChecker.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/System/ContactPage/ContactPage.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Device/DeprecatedDeviceChecker.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/NotificationPermission/NotificationPermissionRequest.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeCollectionsExtensionMethods.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeExtensionMethods.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveDataManager.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/Store/NeedUpdateChecker.h"
#include "Base/Scripts/System/Store/OpenStorePage.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/WebView/UrlExtensionMethods.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Base/Scripts/UserData/Interface/UseCloudSetting.h"
#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/App/StartupMarks.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/SystemInfo.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TitleScene, TitleScene);

// The order matters: the account service comes first, then the account, its children and their
// rest state, since Setup, CheckNeedUpdate and PlayBgm read what the earlier steps stored. Panels,
// buttons and the update or news message are in place before the fade-in starts.
Platform::Task<void> TitleScene::DoStart(Platform::CancellationToken ct) {
    Platform::Ref<TitleScene> self(this);
    std::shared_ptr<TitleSceneData> data = EntryData();
    // Without the effect the rainbow is completed before the first wait; with it, rainbow and
    // stars are played only after the fades.
    if (!data->IsPlayBackgroundEffect) {
        if (auto* rainbow = m_tweenRainbow.Get()) rainbow->Complete();
    }

    Platform::Task<void> direct = InitializeDirectAsync(ct);
    co_await std::move(direct);

    // Checked only after a direct start has initialised the account service. The throw ends
    // start-up before children are loaded or buttons wired.
    if (!AppIdUtils::IsValidAppId(UserDataManagerWrapper::AppId())) throw UnintendedServerException();

    // An account in the entry record wins over the manager's own. It may still be null, which
    // LoadPlayersAsync and Setup treat as having no children.
    m_userData = data->UserData ? data->UserData : UserDataManagerWrapper::GetUser();
    std::shared_ptr<PlayerData> current = data->CurrentPlayerData;
    // The manager is asked only when the record names no child, as after a return from the parent
    // area. The result serves just to unselect that child; the title does not keep it.
    if (!current) {
        Platform::Task<std::shared_ptr<PlayerData>> currentTask = UserDataManagerWrapper::GetCurrentPlayer(this, false);
        current = co_await std::move(currentTask);
    }
    UserDataManagerWrapper::UnselectCurrentPlayer(m_userData, current);

    Platform::Task<void> load = LoadPlayersAsync(ct);
    co_await std::move(load);
    // Has to follow the load and come before Setup and PlayBgm, which both read the flag set here.
    UpdateIsRestAny();

    co_await Platform::DelayFrame(2, Platform::PlayerLoopTiming::Update, ct);
    Setup();
    SetupButtons();
    CheckNeedUpdate();

    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    Platform::Task<void> whiteFadeIn = WhiteFade::FadeInAsync();
    // Both fades run side by side. They take no token of their own, so it is attached to the pair,
    // and a cancelled scene stops waiting for them.
    Platform::Task<void> fades = Platform::AttachExternalCancellation(Platform::WhenAll(std::move(fadeIn), std::move(whiteFadeIn)), ct);
    co_await std::move(fades);
    // The scene may have been destroyed during the fades; throwing here keeps the lines below from
    // touching its members.
    if (!self) throw Platform::OperationCanceledException();

    PlayBgm();
    if (data->IsPlayBackgroundEffect) {
        if (auto* rainbow = m_tweenRainbow.Get()) rainbow->Play(true);
        if (auto* star = m_particleStar1.Get()) star->Play(true);
        if (auto* star = m_particleStar2.Get()) star->Play(true);
    }
    // Registered only after the fade-in, so Back cannot quit through this handler while the title
    // is still appearing.
    AndroidBackKey::Add(this, [] { Sorvel::QuitApplication::Quit("Back on the title"); });
    if (auto* parent = m_dialogParent.Get()) parent->SetActive(true);
    Platform::StartupMarks::Mark(Platform::StartupMarks::READY);
}

// Does nothing unless the record asks for a direct start. Account data, asset bundles and the
// notification request run together, and the installation check starts once all three have ended.
// IsInitialized is set last, so an exception or a cancel on the way leaves it untouched.
Platform::Task<void> TitleScene::InitializeDirectAsync(Platform::CancellationToken ct) {
    if (!EntryData()->IsDirect) co_return;
    Platform::Task<void> userData = UserDataManagerWrapper::Initialize(this, UseCloudSetting::IsLocal);
    Platform::Task<void> bundles = AssetBundleManager::InitializeAsync(this);
    Platform::Task<void> permission = RequestNotificationPermissionAsync();
    Platform::Task<void> all = Platform::WhenAll(std::move(userData), std::move(bundles), std::move(permission));
    co_await std::move(all);
    // None of the three tasks receives the token, so a cancel that came meanwhile is noticed only
    // here.
    if (ct.IsCancellationRequested()) throw Platform::OperationCanceledException();
    Platform::Task<void> check = NewInstallationChecker::CheckAsync(this);
    co_await std::move(check);
    SceneInitializer::IsInitialized = true;
}

// The blocker is a local of the coroutine, so it lasts until the request has ended, also by an
// exception. The answer is dropped: granted or refused, start-up goes on.
Platform::Task<void> TitleScene::RequestNotificationPermissionAsync() {
    auto block = TapBlocker::Block("TitleScene.RequestNotificationPermission");
    Platform::Task<NotificationPermissionResultPtr> request = NotificationPermissionRequest::RequestAsync(this);
    co_await std::move(request);
}

// A non-empty list in the record is taken as it is, without a load. An empty list counts as none
// given and is loaded from the account; without an account the list stays empty and Setup shows
// the first-run buttons.
Platform::Task<void> TitleScene::LoadPlayersAsync(Platform::CancellationToken ct) {
    const auto& given = EntryData()->PlayerDatas;
    if (given && !given->empty()) {
        m_playerDatas = *given;
        co_return;
    }
    if (!m_userData) co_return;
    Platform::Task<UserData::PlayerDataList> load = m_userData->LoadPlayersAsync(this);
    UserData::PlayerDataList players = co_await std::move(load);
    // Tested before the member is written, so a cancelled load leaves the scene's list alone.
    if (ct.IsCancellationRequested()) throw Platform::OperationCanceledException();
    m_playerDatas = std::move(players);
}

// One resting child is enough; null entries are skipped and an empty list gives false. Only the
// flag changes: panels and music follow when Setup and PlayBgm run next.
void TitleScene::UpdateIsRestAny() {
    m_isRestAny = std::any_of(m_playerDatas.begin(), m_playerDatas.end(), [](const auto& p) { return p && p->IsRestTime(); });
}

void TitleScene::PlayBgm() { BgmTypeExtensionMethods::Play(m_isRestAny ? BgmType::TITLE_REST : BgmType::TITLE_WITH_INTRO); }

OpenStorePage TitleScene::CreateOpenStorePage() {
    return OpenStorePage(Sorvel::TextId("OPEN_STORE.IOS_ID"), Sorvel::TextId("OPEN_STORE.ANDROID_ID"));
}

// Default and rest panels are exact opposites. With three children of whom one rests, the default
// panels go off and the rest panels on for the whole title, and the version text turns white in
// place of its serialized colour.
void TitleScene::Setup() {
    for (const auto& panel : m_defaultPanels)
        if (auto* node = panel.Get()) node->SetActive(!m_isRestAny);
    for (const auto& panel : m_restPanels)
        if (auto* node = panel.Get()) node->SetActive(m_isRestAny);

    if (auto* version = m_versionText.Get()) {
        version->SetText(Platform::SystemInfo::AppVersion() + AppIdUtils::GetVersionPrefix(UserDataManagerWrapper::AppId()));
        version->SetColor(m_isRestAny ? Platform::Color(1, 1, 1, 1) : m_versionTextColor);
    }

    // Takes both an account and at least one child. An account with an empty list therefore gets
    // the contact, start and have-account buttons, and the parent button is hidden.
    const bool hasChildren = m_userData && !m_playerDatas.empty();
    if (auto* b = m_parentPageButton.Get()) b->GetNode()->SetActive(hasChildren);
    if (auto* b = m_contactButton.Get()) b->GetNode()->SetActive(!hasChildren);
    if (auto* b = m_startButton.Get()) b->GetNode()->SetActive(!hasChildren);
    if (auto* b = m_haveAccountButton.Get()) b->GetNode()->SetActive(!hasChildren);

    SetupPlayerButtons();
    if (auto* b = m_deprecatedDeviceButton.Get()) b->GetNode()->SetActive(DeprecatedDeviceChecker::IsDeprecated());
}

// Gives the array one entry per child, in list order. The callbacks skip RunRoad, whose roads take
// no argument, so OnClickPlayerButtonAsync does its own busy check. They hold a Ref, so a press
// arriving after the title has gone does nothing.
void TitleScene::SetupPlayerButtons() {
    auto* array = m_playerButtonArray.Get();
    if (!array) return;
    std::vector<PlayerButtonData> buttons;
    buttons.reserve(m_playerDatas.size());
    Platform::Ref<TitleScene> self(this);
    for (const auto& player : m_playerDatas) {
        buttons.emplace_back(player, [self, player] {
            if (auto* title = self.Get()) title->OnClickPlayerButtonAsync(player).Forget();
        });
    }
    array->Setup(buttons);
}

void TitleScene::SetupButtons() {
    // Binds a button to a member coroutine by way of RunRoad, which gives these buttons one shared
    // busy flag. A button that is not set is passed over.
    auto wire = [this](const Platform::Ref<ButtonEvent>& button, Platform::Task<void> (TitleScene::*road)()) {
        Platform::Ref<TitleScene> self(this);
        if (auto* b = button.Get()) b->SetOnClick([self, road] {
            if (auto* title = self.Get()) title->RunRoad(road);
        });
    };
    wire(m_startButton, &TitleScene::OnClickStartButtonAsync);
    wire(m_haveAccountButton, &TitleScene::OnClickHaveAccountButtonAsync);
    wire(m_parentPageButton, &TitleScene::OnClickParentPageButtonAsync);
    wire(m_contactButton, &TitleScene::OnClickContactButtonAsync);
    wire(m_xButton, &TitleScene::OnClickXButtonAsync);
    wire(m_instagramButton, &TitleScene::OnClickInstagramButtonAsync);
    // Not a road: it neither looks at the busy flag nor sets it, and only opens a text dialog.
    if (auto* b = m_deprecatedDeviceButton.Get()) {
        Platform::Ref<TitleScene> self(this);
        b->SetOnClick([self] {
            auto* title = self.Get();
            if (!title) return;
            AnalyticsHelperWrapper::LogEventWithLog("click_deprecated_device_button");
            Platform::Node* parent = title->m_dialogParent.Get();
            DialogParent* dialogParent = parent ? parent->GetComponent<DialogParent>() : nullptr;
            TextIdExtensionMethods::OpenCloseDialogAsync(Sorvel::TextId("TITLE.DEPRECATED_DEVICE_DIALOG"), dialogParent).Forget();
        });
    }
}

// Falling below either minimum, the remote one or the saved one, is enough to ask for an update.
// The early return means the news is not run when an update is due, so the two messages do not
// compete.
void TitleScene::CheckNeedUpdate() {
    const std::string version = Platform::SystemInfo::AppVersion();
    const bool isNeedUpdate = NeedUpdateChecker::IsNeedUpdate(std::optional<std::string>(version), AppRemoteConfig::MinimumAppVersion) ||
                              NeedUpdateChecker::IsNeedUpdate(std::optional<std::string>(version), NeedUpdateSaveDataManager::MinimumAppVersion());
    if (isNeedUpdate) {
        if (auto* dialog = m_needUpdateDialog.Get()) dialog->Open(CreateOpenStorePage(), AppIdUtils::IsAndroid());
        return;
    }
    if (auto* news = m_importantNewsAction.Get()) news->Run(m_userData, m_playerDatas);
}

void TitleScene::RunRoad(Platform::Task<void> (TitleScene::*road)()) { RunRoadAsync(road).Forget(); }

// The flag is tested and set before the first wait, so a second press finds it set. If start is
// pressed and X follows during the fade-out, X is dropped.
Platform::Task<void> TitleScene::RunRoadAsync(Platform::Task<void> (TitleScene::*road)()) {
    if (m_isRunningRoad) co_return;
    m_isRunningRoad = true;
    Platform::Ref<TitleScene> self(this);
    // Clears the flag on a normal end and on an exception alike, or the buttons would stay dead.
    // It goes through the Ref because a road may end after its scene has been destroyed.
    ScopeExit done([self] {
        if (auto* title = self.Get()) title->m_isRunningRoad = false;
    });
    Platform::Task<void> run = (this->*road)();
    co_await std::move(run);
}

// A resting child gets the dialog and nothing else: the child is not selected and the busy flag
// stays clear, since OpenRestTimeDialogAsync has its own guard. Any other child is selected, its
// play counts are loaded, and mode select opens with them.
Platform::Task<void> TitleScene::OnClickPlayerButtonAsync(std::shared_ptr<PlayerData> playerData) {
    if (m_isRunningRoad) co_return;
    if (playerData->IsRestTime()) {
        Platform::Task<void> rest = OpenRestTimeDialogAsync();
        co_await std::move(rest);
        co_return;
    }
    m_isRunningRoad = true;
    Platform::Ref<TitleScene> self(this);
    ScopeExit done([self] {
        if (auto* title = self.Get()) title->m_isRunningRoad = false;
    });
    // Lives as long as the coroutine, so taps stay blocked until the counts are loaded and the
    // scene change has been requested.
    auto block = TapBlocker::Block("プレイヤー選択");
    UserDataManagerWrapper::SelectCurrentPlayer(playerData, false);
    AnalyticsHelperWrapper::LogEventWithLog("select_player");
    Platform::Task<WorkPlayCountData> countTask = PlayerDataWithFadeExtensionMethods::LoadWorkPlayCountWithFadeAsync(playerData, this);
    WorkPlayCountData count = co_await std::move(countTask);
    // With the title gone the scene change must not be started from here; the exception also
    // releases the blocker and runs the scope exit.
    if (!self) throw Platform::OperationCanceledException();
    // Mode select calls it once this title is gone: it carries what the way back needs.
    std::shared_ptr<UserData> userData = m_userData;
    auto onBack = [userData, playerData](Platform::Component* component) { BackToTitleAsync(component, userData, playerData).Forget(); };
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, playerData, count, onBack));
}

// Takes the account from the living title, unlike the callbacks below and above, which captured it
// beforehand; from there on the road is the same.
void TitleScene::OnBack(Platform::Component* component, std::shared_ptr<PlayerData> playerData) {
    BackToTitleAsync(component, m_userData, std::move(playerData)).Forget();
}

// Static, because the title that handed out the callback may be gone: it works from its arguments
// alone, and the load runs on the caller's component. Without an account an empty list is passed
// on, which the next title treats as not given. The two false values skip the direct start and the
// background effect.
Platform::Task<void> TitleScene::BackToTitleAsync(Platform::Component* component, std::shared_ptr<UserData> userData,
                                                  std::shared_ptr<PlayerData> playerData) {
    UserData::PlayerDataList players;
    if (userData) {
        Platform::Task<UserData::PlayerDataList> load = PlayerDataWithFadeExtensionMethods::LoadPlayersWithFadeAsync(userData, component);
        players = co_await std::move(load);
    }
    Platform::Task<void> open = SceneBaseLoader::LoadWithFadeAsync(std::make_shared<TitleSceneData>(
        std::move(playerData), std::move(userData), false, false, std::optional<std::vector<std::shared_ptr<PlayerData>>>(std::move(players))));
    co_await std::move(open);
}

// The screen is faded out before the scene is requested, so the fade has to end first; if the
// title is gone by then, no scene is loaded.
Platform::Task<void> TitleScene::OnClickStartButtonAsync() {
    AnalyticsHelperWrapper::LogEventWithLog("push_start");
    Platform::Ref<TitleScene> self(this);
    Platform::Task<void> fade = Fade::FadeOutAsync();
    co_await std::move(fade);
    if (!self) co_return;
    SceneBaseLoader::Load(std::make_shared<SetupSceneData>());
}

// Login lies behind the parental gate. After a pass the gate is left as it is while the screen
// fades out.
Platform::Task<void> TitleScene::OnClickHaveAccountButtonAsync() {
    AnalyticsHelperWrapper::LogEventWithLog("push_have_account");
    Platform::Ref<TitleScene> self(this);
    Platform::Task<bool> gate = PassGateAsync();
    const bool passed = co_await std::move(gate);
    if (!self) co_return;
    if (!passed) {
        Platform::Task<void> close = CloseGateAsync();
        co_await std::move(close);
        co_return;
    }
    Platform::Task<void> fade = Fade::FadeOutAsync();
    co_await std::move(fade);
    if (!self) co_return;
    SceneBaseLoader::Load(std::make_shared<LoginSceneData>());
}

// The dialog flag goes up before the gate opens and is lowered only when the gate is not passed.
// After a pass it stays up, so Update cannot start the rest-end panel while the parent area loads.
Platform::Task<void> TitleScene::OnClickParentPageButtonAsync() {
    m_isOpenAnyDialog = true;
    Platform::Ref<TitleScene> self(this);
    Platform::Task<bool> gate = PassGateAsync();
    const bool passed = co_await std::move(gate);
    if (!self) co_return;
    if (!passed) {
        m_isOpenAnyDialog = false;
        co_return;
    }
    Platform::EventSystem* eventSystem = m_eventSystem.Get();
    if (eventSystem) {
        // Moved to the root and kept across scene loads, because the parent area receives this
        // same event system and it would otherwise be destroyed with the title.
        eventSystem->GetNode()->SetParent(nullptr);
        Platform::DontDestroyOnLoad(eventSystem->GetNode());
    }
    std::shared_ptr<UserData> userData = m_userData;
    // No child is named for the way back, so the next title asks the manager for the current one
    // before unselecting it.
    auto onBack = [userData](Platform::Component* component) { BackToTitleAsync(component, userData, nullptr).Forget(); };
    Platform::Task<void> load = ParentalSceneLoader::LoadWithFadeAsync(std::make_shared<ParentalSceneData>(m_userData, m_playerDatas, true, eventSystem, onBack));
    co_await std::move(load);
    // Logged once the load has ended, when the title may already be gone; nothing after the wait
    // touches a member.
    AnalyticsHelperWrapper::LogEventWithLog("open_parent");
}

// The dialog flag covers the gate from opening to closing, so the rest-end panel waits until the
// gate has closed, passed or not.
Platform::Task<void> TitleScene::OnClickContactButtonAsync() {
    m_isOpenAnyDialog = true;
    Platform::Ref<TitleScene> self(this);
    Platform::Task<bool> gate = PassGateAsync();
    const bool passed = co_await std::move(gate);
    if (!self) co_return;
    if (passed) {
        ContactPage::Open();
        Platform::Task<void> close = CloseGateAsync();
        co_await std::move(close);
        if (!self) co_return;
    }
    m_isOpenAnyDialog = false;
}

Platform::Task<void> TitleScene::OnClickXButtonAsync() { return OpenSnsAsync(X_URL, "X"); }

Platform::Task<void> TitleScene::OnClickInstagramButtonAsync() { return OpenSnsAsync(INSTAGRAM_URL, "Instagram"); }

// The strings are taken by value so that the coroutine owns them across its waits. Only a pass
// logs the event and opens the page.
Platform::Task<void> TitleScene::OpenSnsAsync(std::string url, std::string snsName) {
    Platform::Ref<TitleScene> self(this);
    Platform::Task<bool> gate = PassGateAsync();
    const bool passed = co_await std::move(gate);
    if (!self) co_return;
    if (passed) {
        AnalyticsHelperWrapper::LogEventWithLog("open_sns", snsName);
        UrlExtensionMethods::OpenURL(url);
    }
    Platform::Task<void> close = CloseGateAsync();
    co_await std::move(close);
}

// A title without a gate counts as not passed, so what lies behind the gate stays shut rather than
// opening unguarded.
Platform::Task<bool> TitleScene::PassGateAsync() {
    auto* gate = m_parentalGateDialog.Get();
    if (!gate) co_return false;
    Platform::Task<bool> open = gate->OpenAsync();
    co_return co_await std::move(open);
}

Platform::Task<void> TitleScene::CloseGateAsync() {
    if (auto* gate = m_parentalGateDialog.Get()) {
        Platform::Task<void> close = gate->CloseAsync();
        co_await std::move(close);
    }
}

// Refuses when any dialog has the flag, which also stops a second press from opening this one
// twice. The wait lasts until the dialog has closed, so the flag covers its whole showing and
// Update holds the rest-end panel back until then.
Platform::Task<void> TitleScene::OpenRestTimeDialogAsync() {
    auto* dialog = m_restTimeDialog.Get();
    if (!dialog || m_isOpenAnyDialog) co_return;
    m_isOpenAnyDialog = true;
    Platform::Ref<TitleScene> self(this);
    Platform::Task<void> open = dialog->OpenAsync();
    co_await std::move(open);
    if (self) m_isOpenAnyDialog = false;
}

// Play time is updated each frame, even before start-up has ended or while a dialog is open. The
// rest-end panel starts when the last resting child is done: with two resting, the first to finish
// changes nothing, the second triggers it. A title that began with no resting child never gets
// that far.
void TitleScene::Update() {
    for (const auto& player : m_playerDatas)
        if (player) player->UpdatePlayTime();
    if (!IsInitialized() || m_isOpenRestEndPanel || m_isOpenAnyDialog || !m_isRestAny) return;
    if (std::any_of(m_playerDatas.begin(), m_playerDatas.end(), [](const auto& p) { return p && p->IsRestTime(); })) return;
    // Set before the panel starts and not cleared again in this class, so later frames cannot
    // start it twice; the reload brings a fresh title.
    m_isOpenRestEndPanel = true;
    PlayRestEndPanelAsync().Forget();
}

// Account and children are copied into the callback, so it does not depend on the title still
// being there. The new title gets the same child objects and need not load them, and it plays the
// background effect. Without a panel the reload happens at once.
Platform::Task<void> TitleScene::PlayRestEndPanelAsync() {
    auto* panel = m_restEndPanel.Get();
    std::shared_ptr<UserData> userData = m_userData;
    std::vector<std::shared_ptr<PlayerData>> players = m_playerDatas;
    auto reload = [userData, players] {
        SceneBaseLoader::Load(std::make_shared<TitleSceneData>(nullptr, userData, false, true, std::optional<std::vector<std::shared_ptr<PlayerData>>>(players)));
    };
    if (!panel) {
        reload();
        co_return;
    }
    Platform::Task<void> play = panel->PlayAsync(reload);
    co_await std::move(play);
}

}  // namespace MyProject
