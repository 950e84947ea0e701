/*
 * Builds the parent hub from its entry record, then keeps its buttons, sliders and dialogs working
 * until another scene loads. DoStart sets the order: event system, account and children, cells and
 * banners, handlers, stored audio values, scroll position, fade-in, and taps last. Handlers hold
 * the scene through a Ref and do nothing once it is gone. Ways out that come back here save the
 * scroll position first and pass a callback that loads the hub again. The banner index and scroll
 * position are static, so they carry over from one visit to the next.
 */
#include "Base/Scenes/Parent/ParentalScene/Scripts/ParentalScene.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/SceneData/AccountCreateSceneData.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/SceneData/AccountSettingSceneData.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/UI/YesNoQuestionScope.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneLoader.h"
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/PlayerButton.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scenes/Parent/WalkThroughScene/Scripts/SceneData/WalkThroughSceneData.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceHiraganaTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/SilentMode/iOSSilentModePlayAudio.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/ContactPage/ContactPage.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerDataExtensionMethods.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Base/Scripts/System/Store/StoreReview.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"
#include "Base/Scripts/UI/WebView/UrlExtensionMethods.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Platform/Device/UrlOpener.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ParentalScene, ParentalScene);

// Empty until the first SetupAccountCreateButtonBase; later visits find the index here and show
// the same banner instead of drawing a new one.
Platform::EngineLocal<std::optional<int>> ParentalScene::m_accountCreatePanelIndex;
Platform::EngineLocal<bool> ParentalScene::IsIPhone(false);

// Built on first use and shared by the save before leaving and the load in DoStart, which happen
// in different instances of the scene.
ScrollPositionSaver& ParentalScene::ScrollPositionSaverInstance() {
    static Platform::EngineLocal<ScrollPositionSaver> saver;
    return saver.Mutable();
}

Platform::Task<void> ParentalScene::DoStart(Platform::CancellationToken ct) {
    // Everything listed here is used further down without a test. References left out of the list,
    // such as the news texts, the web view dialog and the entries of the button lists, are tested
    // where they are used.
    if (!m_backButton || !m_playerButtonArray || !m_accountBase || !m_accountPanel || !m_accountCreatePanel || !m_mailAddressText ||
        !m_accountSettingButton || !m_walkThroughButton || !m_newsBase || !m_newsButton || !m_belowNewsBase || !m_scrollRect || !m_dialogParent ||
        !m_bgmVolumeSlider || !m_seVolumeSlider || !m_voiceVolumeSlider || !m_silentModeToggle || !m_silentModeBase || !m_audioDetailText ||
        !m_resetRestButton || !m_loginMethodDialog || !m_faqButton || !m_contactButton || !m_creditButton || !m_licenseButton)
        throw Platform::NullReferenceException();
    // The scene can be destroyed during any wait below, so each co_await is followed by a test of
    // this reference before a member is touched.
    Platform::Ref<ParentalScene> self(this);
    const std::shared_ptr<ParentalSceneData> entryData = EntryData();
    m_onBack = entryData->OnBack;

    // The title's event system carried the tap that opened the hub; it goes with the next scene change.
    if (Platform::EventSystem* given = entryData->EventSystem.Get()) {
        // Two event systems would otherwise be present after the load. The scene's own one goes,
        // unless the record names that same one.
        if (Platform::EventSystem* own = m_eventSystem.Get(); own && own != given) Platform::Destroy(own->GetNode());
        m_eventSystem = given;
        Sorvel::NodeExtensionMethods::DestroyOnLoad(given->GetNode());
    }
    if (Platform::EventSystem* eventSystem = m_eventSystem.Get()) eventSystem->SetEnabled(true);
    // Turned off before the first wait, so a tap during loading or the fade cannot open another
    // scene from a half-built page.
    SetTapTargets(false);

    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    co_await std::move(initialize);
    if (!self) co_return;
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    Platform::Task<void> players = InitializeAsync();
    co_await std::move(players);
    if (!self) co_return;

    // Needs the children that InitializeAsync has just stored, as the cells are built from them.
    Setup();
    SetupParentalGateTypeButton();
    // A banner index kept from an earlier visit wins; otherwise one is drawn at random from the
    // bases. An empty list gives 0 and skips the draw, which would have nothing to choose from.
    SetupAccountCreateButtonBase(m_accountCreatePanelIndex.Get().value_or(
        m_accountCreateButtonBases.empty() ? 0 : Sorvel::RandomUtils::Range(static_cast<int>(m_accountCreateButtonBases.size()))));
    // The cell array is not part of SetTapTargets, so it is switched off here and on again at the
    // end by its own calls.
    m_playerButtonArray->SetRaycastTarget(false);

    const bool hasNews = AppRemoteConfig::HasNews();
    const bool isRegisteredMail = UserDataManagerWrapper::IsRegisteredMail();
    SetupNews(hasNews);
    m_mailAddressText->Setup();
    m_accountPanel->SetActive(isRegisteredMail);
    m_accountCreatePanel->SetActive(!isRegisteredMail);
    // Shifts the content below by the height of the hidden news block: a height of 200 adds 200 to
    // its y. The shift is added to the current position, so it must run just once per start.
    if (!hasNews) Sorvel::UIExtensionMethods::AddAnchoredPositionY(m_belowNewsBase.Get(), m_newsBase->sizeDelta().y);
    Wire();
    WireSettings();
    SetupAudio();
    // The page's rects are sized only when the canvases are first drawn; the position needs them now.
    Platform::Canvas::ForceUpdateCanvases();
    ScrollPositionSaverInstance().Load(entryData->IsResetScrollPosition, *m_scrollRect);

    Platform::Task<> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) co_return;
    // Not awaited, so a slow review request holds up neither the Back key nor the taps.
    RequestReviewAsync().Forget();
    AndroidBackKey::Add(this, m_backButton.Get());
    // The cells and links wait two frames, so the tap that ended the fade cannot press one.
    for (int i = 0; i < 2; ++i) {
        co_await Platform::NextFrame(ct);
        if (!self) co_return;
    }
    SetTapTargets(true);
    m_playerButtonArray->SetRaycastTarget(true);
}

// An account in the record is taken together with the record's list of children, even when that
// list is empty, and nothing is fetched. Without one, the current user is taken and its children
// are awaited. If there is no user either, the list stays empty and the hub shows just the add
// cell.
Platform::Task<void> ParentalScene::InitializeAsync() {
    const std::shared_ptr<ParentalSceneData> entryData = EntryData();
    m_userData = entryData->UserData ? entryData->UserData : UserDataManagerWrapper::GetUser();
    if (entryData->UserData) {
        m_playerDatas = entryData->PlayerDatas;
        co_return;
    }
    m_playerDatas.clear();
    if (!m_userData) co_return;
    Platform::Task<UserData::PlayerDataList> players = m_userData->GetPlayersAsync(this);
    m_playerDatas = co_await std::move(players);
}

// Makes one cell per child plus an add cell, so two children give three cells. The add cell goes
// in last because the cut to the maximum drops cells from the end.
void ParentalScene::Setup() {
    Platform::Ref<ParentalScene> self(this);
    std::vector<Parental::PlayerButtonData> cells;
    // Each callback shares ownership of its child, so the record it opens stays valid however long
    // the cell lives.
    for (const auto& player : m_playerDatas)
        cells.push_back(Parental::PlayerButtonData::CreateExist(player, [self, player] {
            if (auto* scene = self.Get()) scene->OnClickDetailButton(player);
        }));
    cells.push_back(Parental::PlayerButtonData::CreateNotExist([self] {
        if (auto* scene = self.Get()) scene->OnClickCreateButton();
    }));
    // With five children the add cell falls off the end: no sixth child starts here.
    if (cells.size() > static_cast<size_t>(MyProjectConst::MAX_PLAYER_COUNT)) cells.resize(MyProjectConst::MAX_PLAYER_COUNT);
    m_playerButtonArray->Setup(cells);
}

// Shows the banner at the index and hides the others; an index outside the list hides them all.
// The account area takes the offset that belongs to the banner, so index 1 uses
// m_accountCreateOffsets[1]. With a registered address, or with no offset for that index, it takes
// m_accountOffset.
void ParentalScene::SetupAccountCreateButtonBase(int index) {
    const bool isRegisteredMail = UserDataManagerWrapper::IsRegisteredMail();
    int offset = m_accountOffset;
    if (!isRegisteredMail && index >= 0 && index < static_cast<int>(m_accountCreateOffsets.size())) offset = m_accountCreateOffsets[index];
    // Kept for later visits, and read by OnClickAccountCreateButton to find the event name of the
    // banner on show.
    m_accountCreatePanelIndex = std::optional<int>(index);
    for (size_t i = 0; i < m_accountCreateButtonBases.size(); ++i)
        if (auto* base = m_accountCreateButtonBases[i].Get()) base->SetActive(static_cast<int>(i) == index);
    Sorvel::UIExtensionMethods::SetAnchoredPositionY(m_accountBase.Get(), static_cast<float>(offset));
}

// Without news the block is hidden and its texts are left as they were. If news is announced but
// no entry is present, both texts become blank.
void ParentalScene::SetupNews(bool hasNews) {
    m_newsBase->GetNode()->SetActive(hasNews);
    if (!hasNews) return;
    const auto& news = AppRemoteConfig::AppNews;
    if (auto* text = m_newsDateText.Get()) text->SetText(news ? news->Date : std::string());
    if (auto* text = m_newsMessageText.Get()) text->SetText(news ? news->Title : std::string());
}

void ParentalScene::Wire() {
    Platform::Ref<ParentalScene> self(this);
    // The opener's callback receives this scene as the calling component; without a callback, Back
    // loads the title.
    m_backButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        if (scene->m_onBack) scene->m_onBack(scene);
        else SceneBaseLoader::LoadWithFade(std::make_shared<TitleSceneData>());
    });
    for (auto& button : m_accountCreateButtons)
        if (auto* b = button.Get()) b->SetOnClick([self] {
                if (auto* scene = self.Get()) scene->OnClickAccountCreateButton();
            });
    m_accountSettingButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        // Must come before the load, while the scroll view still exists. The hub opened by Reopen
        // does not ask for a reset, so it can pick this position up.
        scene->SaveScrollPosition();
        SceneBaseLoader::LoadWithFade(std::make_shared<AccountSettingSceneData>(scene->Reopen()));
    });
    m_walkThroughButton->SetOnClick([self] {
        auto* scene = self.Get();
        if (!scene) return;
        scene->SaveScrollPosition();
        AnalyticsHelperWrapper::LogEventWithLog("open_walk_through_scene");
        SceneBaseLoader::LoadWithFade(std::make_shared<WalkThroughSceneData>(scene->Reopen()));
    });
    // The tap is logged even when there is no news entry; a page opens only if there is one.
    m_newsButton->SetOnClick([self] {
        AnalyticsHelperWrapper::LogEventWithLog("open_news");
        const auto& news = AppRemoteConfig::AppNews;
        if (auto* scene = self.Get(); scene && news) scene->OpenPage(news->URL);
    });
}

// Covers the controls that lead away from the hub and sit outside the cell array. Empty references
// are skipped, so it can be called with a partly filled button list.
void ParentalScene::SetTapTargets(bool raycastTarget) {
    if (auto* button = m_newsButton.Get()) button->SetRaycastTarget(raycastTarget);
    for (auto& button : m_accountCreateButtons)
        if (auto* b = button.Get()) b->SetRaycastTarget(raycastTarget);
    if (auto* button = m_accountSettingButton.Get()) button->SetRaycastTarget(raycastTarget);
}

// Captures copies of the account, children and Back callback and not the scene, since it is called
// from other screens after this one is destroyed. The new record asks for no scroll reset and
// names no event system, so the reopened hub uses its own.
std::function<void()> ParentalScene::Reopen() const {
    return [userData = m_userData, playerDatas = m_playerDatas, onBack = m_onBack] {
        ParentalSceneLoader::LoadWithFadeAsync(std::make_shared<ParentalSceneData>(userData, playerDatas, false, nullptr, onBack)).Forget();
    };
}

// Reopen only builds the function; the second pair of brackets runs it at once.
void ParentalScene::OnBack() { Reopen()(); }

void ParentalScene::SaveScrollPosition() {
    if (auto* scroll = m_scrollRect.Get()) ScrollPositionSaverInstance().Save(*scroll);
}

void ParentalScene::OnClickDetailButton(const std::shared_ptr<PlayerData>& playerData) {
    SaveScrollPosition();
    SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>(m_userData, playerData, m_playerDatas, Reopen()));
}

void ParentalScene::OnClickCreateButton() {
    SaveScrollPosition();
    // Returns with a plain record, unlike the other exits: the hub then takes the current user and
    // fetches the children again instead of reusing this visit's list. The Back callback is not
    // carried over either, so Back on that hub leads to the title.
    auto back = [] { ParentalSceneLoader::LoadWithFadeAsync(std::make_shared<ParentalSceneData>()).Forget(); };
    SceneBaseLoader::LoadWithFade(std::make_shared<PlayerSettingSceneData>(PlayerSettingSceneData::CreateToAddScene(m_userData, m_playerDatas, back)));
}

void ParentalScene::OnClickAccountCreateButton() {
    const std::optional<int> index = m_accountCreatePanelIndex.Get();
    // The names are a separate list from the banners and may be shorter. Index 2 with two names
    // fails the test, and the event is logged with an empty string.
    const bool inList = index && *index >= 0 && *index < static_cast<int>(m_accountCreateEventNames.size());
    AnalyticsHelperWrapper::LogEventWithLog("click_account_create_banner", inList ? m_accountCreateEventNames[*index] : std::string());
    SaveScrollPosition();
    SceneBaseLoader::LoadWithFade(std::make_shared<AccountCreateSceneData>(Reopen()));
}

// Ties buttons to types by position: the first button gets the enum value 1, the second 2, and so
// on. Reordering the buttons in the scene or the values of the enum therefore changes what a tap
// stores. The button that matches the stored type is marked as chosen.
void ParentalScene::SetupParentalGateTypeButton() {
    const ParentalGateDialogType saved = OptionSaveDataManager::ParentalGateDialogType();
    Platform::Ref<ParentalScene> self(this);
    for (size_t i = 0; i < m_parentalGateTypeButtons.size(); ++i) {
        const auto type = static_cast<ParentalGateDialogType>(i + 1);
        if (auto* button = m_parentalGateTypeButtons[i].Get()) button->Setup(type, type == saved, [self, type] {
                if (auto* scene = self.Get()) scene->OnClickParentalGateTypeButton(type);
            });
    }
}

void ParentalScene::OnClickParentalGateTypeButton(ParentalGateDialogType type) {
    // A tap on the type already in force ends here, with no event and no write.
    if (type == OptionSaveDataManager::ParentalGateDialogType()) return;
    AnalyticsHelperWrapper::LogEventWithLog("click_parental_gate_type_button", type);
    OptionSaveDataManager::SaveParentalGateDialogType(type);
    // Runs after the save because it reads the stored type back to move the mark to the new
    // button.
    SetupParentalGateTypeButton();
}

// Reads all four values from the controls, so a change to one also writes the other three as they
// are shown. SetupAudio must have filled the controls before the first save, or their initial
// values would replace the stored ones.
void ParentalScene::SaveOptionSaveData() {
    OptionSaveDataManager::Save(m_bgmVolumeSlider->IntValue(), m_seVolumeSlider->IntValue(), m_voiceVolumeSlider->IntValue(),
                                m_silentModeToggle->Value());
}

void ParentalScene::OnClickLoginMethodButton() {
    AnalyticsHelperWrapper::LogEventWithLog("open_login_method_dialog");
    if (auto* dialog = m_loginMethodDialog.Get()) dialog->OpenAsync().Forget();
}

// Fills the controls from the stored options. The handlers are already attached at this point, so
// the sliders are set without notifying them.
void ParentalScene::SetupAudio() {
    m_bgmVolumeSlider->SetValueWithoutNotify(OptionSaveDataManager::BgmVolume());
    m_seVolumeSlider->SetValueWithoutNotify(OptionSaveDataManager::SeVolume());
    m_voiceVolumeSlider->SetValueWithoutNotify(OptionSaveDataManager::VoiceVolume());
    m_silentModeToggle->Setup(OptionSaveDataManager::IsPlayAudioOnSilentMode());
    // Exactly one of the two shows: the switch on an iPhone, the note elsewhere.
    m_silentModeBase->SetActive(IsIPhone.Get());
    m_audioDetailText->SetActive(!IsIPhone.Get());
}

// Splits each slider's work in two: every movement changes the player's volume at once, while the
// options are written only when the finger lifts. A drag across the whole range therefore ends in
// a single write.
void ParentalScene::WireSettings() {
    Platform::Ref<ParentalScene> self(this);
    auto save = [self] {
        if (auto* scene = self.Get()) scene->SaveOptionSaveData();
    };
    m_bgmVolumeSlider->OnChange() = [](float value) { BgmPlayer::SetOptionVolume(OptionSaveDataManager::GetVolumeAmount(value)); };
    m_bgmVolumeSlider->OnPointerUp() = save;
    m_seVolumeSlider->OnChange() = [](float value) { SePlayer::SetOptionVolume(OptionSaveDataManager::GetVolumeAmount(value)); };
    // Plays a sample on release, so the parent hears the level just chosen.
    m_seVolumeSlider->OnPointerUp() = [save] {
        SeTypeExtensionMethods::Play(SeType::CORRECT);
        save();
    };
    m_voiceVolumeSlider->OnChange() = [](float value) { VoicePlayer::SetOptionVolume(OptionSaveDataManager::GetVolumeAmount(value)); };
    // The voice sample needs a living scene to play through; save makes its own test for that.
    m_voiceVolumeSlider->OnPointerUp() = [self, save] {
        if (auto* scene = self.Get()) VoiceHiraganaTypeExtensionMethods::Play(scene, "あ");
        save();
    };
    // Has no release step like the sliders, so one change logs the event, applies the audio
    // category and writes the options together.
    m_silentModeToggle->OnChange() = [self, save] {
        auto* scene = self.Get();
        if (!scene) return;
        const bool isOn = scene->m_silentModeToggle->Value();
        AnalyticsHelperWrapper::LogEventWithLog("change_is_play_audio_on_silent_mode", isOn ? "1" : "0");
        iOSSilentModePlayAudio::SetCategory(isOn);
        save();
    };
    m_resetRestButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->ResetRestAsync().Forget();
    });
    // Every login method button opens the same dialog.
    for (auto& button : m_loginMethodButtons)
        if (auto* b = button.Get()) b->SetOnClick([self] {
                if (auto* scene = self.Get()) scene->OnClickLoginMethodButton();
            });
    // The text id is turned into an address at the tap, not when the handlers are attached.
    auto openPage = [self](const Sorvel::TextId& page) {
        if (auto* scene = self.Get()) scene->OpenPage(page.Value());
    };
    m_faqButton->SetOnClick([openPage] {
        AnalyticsHelperWrapper::LogEventWithLog("open_faq");
        openPage(Sorvel::TextId("URL.FAQ"));
    });
    // Without a form of this build's own, the contact page that ships with the app.
    m_contactButton->SetOnClick([openPage] {
        if (!ContactPage::Open()) openPage(Sorvel::TextId("URL.CONTACT"));
    });
    m_creditButton->SetOnClick([openPage] { openPage(Sorvel::TextId("URL.CREDIT")); });
    m_licenseButton->SetOnClick([openPage] { openPage(Sorvel::TextId("URL.LICENSE")); });
}

// Tries the browser first and stops if it takes the address. The page inside the app needs the
// dialog to be present, the address to be an app page and ShowPage to succeed; if any of these
// fails, the message opens.
void ParentalScene::OpenPage(const std::string& url) {
    if (UrlExtensionMethods::OpenURL(url)) return;
    // No browser: a page that ships with the app shows inside it; of any other the parent is told.
    if (auto* dialog = m_webViewDialog.Get(); dialog && Platform::UrlOpener::IsAppPage(url) && dialog->ShowPage(url)) return;
    TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PARENTAL_PAGE_NOT_OPENED(), m_dialogParent.Get()).Forget();
}

Platform::Task<void> ParentalScene::ResetRestAsync() {
    Platform::Ref<ParentalScene> self(this);
    // Closed on every path, an error included, before the error goes on.
    YesNoQuestionScope question(TextIdExtensionMethods::OpenYesNoDialog(Sorvel::TextId("PARENTAL.RESET_REST_DIALOG"), m_dialogParent.Get()));
    Platform::Task<bool> answer = question.AnswerAsync();
    const bool isYes = co_await std::move(answer);
    // A "no" leaves the children as they are, and a scene destroyed during the question has no
    // list left to read.
    if (!self || !isYes) co_return;
    PlayerDataExtensionMethods::ForceIdle(m_playerDatas);
}

// Ends at once unless the save data says a review is due. Nothing after the wait touches the
// scene, so no test of a reference is needed there. The count restarts whatever result the request
// returns, while an exception skips the restart.
Platform::Task<void> ParentalScene::RequestReviewAsync() {
    if (!PlayerSaveDataManager::IsStoreReview()) co_return;
    Platform::Task<StoreReviewResultPtr> request = StoreReview::RequestReviewAsync(this);
    co_await std::move(request);
    PlayerSaveDataManager::ResetWorkPlayCountAndSave();
}

}  // namespace MyProject
