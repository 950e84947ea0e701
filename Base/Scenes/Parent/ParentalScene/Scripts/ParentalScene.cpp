#include "Base/Scenes/Parent/ParentalScene/Scripts/ParentalScene.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/Parent/AccountCreateScene/Scripts/SceneData/AccountCreateSceneData.h"
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/SceneData/AccountSettingSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneLoader.h"
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/PlayerButton.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scenes/Parent/WalkThroughScene/Scripts/SceneData/WalkThroughSceneData.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/ScreenHelpers/ScrollPositionSaver.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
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

Platform::EngineLocal<std::optional<int>> ParentalScene::m_accountCreatePanelIndex;

ScrollPositionSaver& ParentalScene::ScrollPositionSaverInstance() {
    static Platform::EngineLocal<ScrollPositionSaver> saver;
    return saver.Mutable();
}

Platform::Task<void> ParentalScene::DoStart(Platform::CancellationToken ct) {
    if (!m_backButton || !m_playerButtonArray || !m_accountBase || !m_accountPanel || !m_accountCreatePanel || !m_mailAddressText ||
        !m_accountSettingButton || !m_walkThroughButton || !m_newsBase || !m_newsButton || !m_belowNewsBase || !m_scrollRect || !m_dialogParent)
        throw Platform::NullReferenceException();
    Platform::Ref<ParentalScene> self(this);
    const std::shared_ptr<ParentalSceneData> entryData = EntryData();
    m_onBack = entryData->OnBack;

    // The title's event system carried the tap that opened the hub; it goes with the next scene change.
    if (Platform::EventSystem* given = entryData->EventSystem.Get()) {
        if (Platform::EventSystem* own = m_eventSystem.Get(); own && own != given) Platform::Destroy(own->GetNode());
        m_eventSystem = given;
        Sorvel::NodeExtensionMethods::DestroyOnLoad(given->GetNode());
    }
    if (Platform::EventSystem* eventSystem = m_eventSystem.Get()) eventSystem->SetEnabled(true);
    SetTapTargets(false);

    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    co_await std::move(initialize);
    if (!self) co_return;
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    Platform::Task<void> players = InitializeAsync();
    co_await std::move(players);
    if (!self) co_return;

    Setup();
    SetupAccountCreateButtonBase(m_accountCreatePanelIndex.Get().value_or(
        m_accountCreateButtonBases.empty() ? 0 : Sorvel::RandomUtils::Range(static_cast<int>(m_accountCreateButtonBases.size()))));
    m_playerButtonArray->SetRaycastTarget(false);

    const bool hasNews = AppRemoteConfig::HasNews();
    const bool isRegisteredMail = UserDataManagerWrapper::IsRegisteredMail();
    SetupNews(hasNews);
    m_mailAddressText->Setup();
    m_accountPanel->SetActive(isRegisteredMail);
    m_accountCreatePanel->SetActive(!isRegisteredMail);
    if (!hasNews) Sorvel::UIExtensionMethods::AddAnchoredPositionY(m_belowNewsBase.Get(), m_newsBase->sizeDelta().y);
    Wire();
    // The page's rects are sized only when the canvases are first drawn; the position needs them now.
    Platform::Canvas::ForceUpdateCanvases();
    ScrollPositionSaverInstance().Load(entryData->IsResetScrollPosition, *m_scrollRect);

    Platform::Task<> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) co_return;
    AndroidBackKey::Add(this, m_backButton.Get());
    // The cells and links wait two frames, so the tap that ended the fade cannot press one.
    for (int i = 0; i < 2; ++i) {
        co_await Platform::NextFrame(ct);
        if (!self) co_return;
    }
    SetTapTargets(true);
    m_playerButtonArray->SetRaycastTarget(true);
}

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

void ParentalScene::Setup() {
    Platform::Ref<ParentalScene> self(this);
    std::vector<Parental::PlayerButtonData> cells;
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

void ParentalScene::SetupAccountCreateButtonBase(int index) {
    const bool isRegisteredMail = UserDataManagerWrapper::IsRegisteredMail();
    int offset = m_accountOffset;
    if (!isRegisteredMail && index >= 0 && index < static_cast<int>(m_accountCreateOffsets.size())) offset = m_accountCreateOffsets[index];
    m_accountCreatePanelIndex = std::optional<int>(index);
    for (size_t i = 0; i < m_accountCreateButtonBases.size(); ++i)
        if (auto* base = m_accountCreateButtonBases[i].Get()) base->SetActive(static_cast<int>(i) == index);
    Sorvel::UIExtensionMethods::SetAnchoredPositionY(m_accountBase.Get(), static_cast<float>(offset));
}

void ParentalScene::SetupNews(bool hasNews) {
    m_newsBase->GetNode()->SetActive(hasNews);
    if (!hasNews) return;
    const auto& news = AppRemoteConfig::AppNews;
    if (auto* text = m_newsDateText.Get()) text->SetText(news ? news->Date : std::string());
    if (auto* text = m_newsMessageText.Get()) text->SetText(news ? news->Title : std::string());
}

void ParentalScene::Wire() {
    Platform::Ref<ParentalScene> self(this);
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
    m_newsButton->SetOnClick([] {
        AnalyticsHelperWrapper::LogEventWithLog("open_news");
        if (const auto& news = AppRemoteConfig::AppNews) news->OpenUrl();
    });
}

void ParentalScene::SetTapTargets(bool raycastTarget) {
    if (auto* button = m_newsButton.Get()) button->SetRaycastTarget(raycastTarget);
    for (auto& button : m_accountCreateButtons)
        if (auto* b = button.Get()) b->SetRaycastTarget(raycastTarget);
    if (auto* button = m_accountSettingButton.Get()) button->SetRaycastTarget(raycastTarget);
}

std::function<void()> ParentalScene::Reopen() const {
    return [userData = m_userData, playerDatas = m_playerDatas, onBack = m_onBack] {
        ParentalSceneLoader::LoadWithFadeAsync(std::make_shared<ParentalSceneData>(userData, playerDatas, false, nullptr, onBack)).Forget();
    };
}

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
    auto back = [] { ParentalSceneLoader::LoadWithFadeAsync(std::make_shared<ParentalSceneData>()).Forget(); };
    SceneBaseLoader::LoadWithFade(std::make_shared<PlayerSettingSceneData>(PlayerSettingSceneData::CreateToAddScene(m_userData, m_playerDatas, back)));
}

void ParentalScene::OnClickAccountCreateButton() {
    const std::optional<int> index = m_accountCreatePanelIndex.Get();
    const bool inList = index && *index >= 0 && *index < static_cast<int>(m_accountCreateEventNames.size());
    AnalyticsHelperWrapper::LogEventWithLog("click_account_create_banner", inList ? m_accountCreateEventNames[*index] : std::string());
    SaveScrollPosition();
    SceneBaseLoader::LoadWithFade(std::make_shared<AccountCreateSceneData>(Reopen()));
}

}  // namespace MyProject
