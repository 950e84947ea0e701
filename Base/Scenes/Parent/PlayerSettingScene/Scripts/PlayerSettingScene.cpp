/*
 * Runs the profile scene in its two modes, adding a child and editing one. DoStart resolves the
 * user, the children and the starting values, connects the controls, draws once and fades in. From
 * then on a change of name, title or avatar calls Setup, which redraws everything that depends on
 * the choices. Leaving goes through Back, which hands an edit to the save action, while the add
 * and delete buttons start actions of their own.
 */
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/PlayerSettingScene.h"
#include <utility>
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneLoader.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IntExtensionMethods.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerSettingScene, PlayerSettingScene);

Platform::Task<void> PlayerSettingScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    // Checked before the first wait, so the rest of the scene can use these refs without testing
    // them.
    if (!m_backButton || !m_settingHeading || !m_createHeading || !m_playerNameInputField || !m_titleSelectButton || !m_playerIconButtonArray ||
        !m_playerCreateButton || !m_deleteButton || !m_titleSelectDialog || !m_addPlayerAction || !m_deletePlayerAction ||
        !m_changePlayerPreferenceAction)
        throw Platform::NullReferenceException();
    // DoStart waits several times and the scene may be destroyed meanwhile, so self is tested
    // before members are touched again.
    Platform::Ref<PlayerSettingScene> self(this);
    const std::shared_ptr<PlayerSettingSceneData> entryData = EntryData();
    Platform::Task<void> initialize = SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    co_await std::move(initialize);
    if (!self) co_return;
    BgmTypeExtensionMethods::Play(BgmType::TITLE);

    // The entry's list of children is used only together with the entry's own user. Otherwise the
    // list is fetched for the user found here, so that the two belong together; with no user at
    // all it stays empty.
    m_userData = entryData->UserData ? entryData->UserData : UserDataManagerWrapper::GetUser();
    if (entryData->UserData) {
        m_playerDatas = entryData->PlayerDatas;
    } else if (m_userData) {
        Platform::Task<UserData::PlayerDataList> players = m_userData->GetPlayersAsync(this);
        m_playerDatas = co_await std::move(players);
        if (!self) co_return;
    }
    // Must be set before m_onBack, whose choice depends on it. A given OnBack wins in both modes;
    // without one, edit mode leaves m_onBack empty and add mode gets a jump to the hub.
    m_isSetting = entryData->IsSetting;
    // Without a Back an edit ends on the child's detail page (the save does that), an add on the hub.
    m_onBack = entryData->OnBack || m_isSetting
                   ? entryData->OnBack
                   : [] { ParentalSceneLoader::LoadWithFadeAsync(std::make_shared<ParentalSceneData>()).Forget(); };
    m_isCreate = !m_isSetting;
    // This flag overrides any PlayerData in the entry.
    if (entryData->IsGetFirstPlayer) {
        Platform::Task<std::shared_ptr<PlayerData>> first = UserDataManagerWrapper::GetFirstPlayer(this);
        m_playerData = co_await std::move(first);
        if (!self) co_return;
    } else {
        m_playerData = entryData->PlayerData;
    }

    // A loaded child's name wins over the entry's, even when it is empty.
    const std::string name = m_playerData ? m_playerData->Name() : entryData->PlayerName;
    // The title is sought in three steps: the child's, the entry's, then the default. The avatar
    // has only the first two, so it can stay null with nothing selected.
    const PlayerTitleMaster* title = m_playerData && m_playerData->TitleMaster() ? m_playerData->TitleMaster() : entryData->PlayerTitleMaster;
    // Set without a callback because the controls aren't ready; the explicit Setup below does the
    // first draw.
    m_selectedTitleMaster.SetValueWithoutCallback(title ? title : PlayerTitleMasterTable::DefaultMaster());
    m_selectedPlayerIconMaster.SetValueWithoutCallback(m_playerData && m_playerData->IconMaster() ? m_playerData->IconMaster()
                                                                                                 : entryData->PlayerIconMaster);
    // The callback holds a Ref rather than a raw pointer, so a late change after the scene is gone
    // does nothing.
    auto refresh = [self] {
        if (auto* scene = self.Get()) scene->Setup();
    };
    m_selectedTitleMaster.OnChange() = refresh;
    m_selectedPlayerIconMaster.OnChange() = refresh;
    Wire();
    m_playerNameInputField->SetText(name);
    // Add mode never shows the delete button, whatever the count.
    m_deleteButton->GetNode()->SetActive(m_isSetting && Sorvel::IntExtensionMethods::IsMultiple(static_cast<int>(m_playerDatas.size())));
    m_playerCreateButton->GetNode()->SetActive(m_isCreate);
    Setup();
    // Connected after SetText and the first Setup, so filling in the starting name doesn't trigger
    // a redraw.
    m_playerNameInputField->SetOnChanged(refresh);

    Platform::Task<> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) co_return;
    // Registered last, so the back key can't leave the scene before loading and the fade are done.
    AndroidBackKey::Add(this, m_backButton.Get());
}

void PlayerSettingScene::OnDestroy() {
    m_selectedTitleMaster.Dispose();
    m_selectedPlayerIconMaster.Dispose();
    // Tested for null because the scene can be destroyed even if DoStart threw over a missing ref.
    if (auto* buttons = m_playerIconButtonArray.Get()) buttons->Dispose();
}

void PlayerSettingScene::Wire() {
    Platform::Ref<PlayerSettingScene> self(this);
    m_backButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->Back();
    });
    m_titleSelectButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickTitleSelectButtonAsync().Forget();
    });
    // The members are read at the time of the tap, so the action gets the name, title and avatar
    // as they are then.
    m_playerCreateButton->SetOnClick([self] {
        if (auto* scene = self.Get())
            scene->m_addPlayerAction->Run(scene->m_userData, scene->m_playerDatas, scene->InputtedPlayerName(), scene->SelectedTitleMaster(),
                                          scene->SelectedPlayerIconMaster());
    });
    m_deleteButton->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->m_deletePlayerAction->Run(scene->m_userData, scene->m_playerData);
    });
}

// Safe to call repeatedly: each pass rebuilds the avatar list from the master table instead of
// changing the last one.
void PlayerSettingScene::Setup() {
    ++m_setupCount;
    const PlayerTitleMaster* title = m_selectedTitleMaster.Value();
    const PlayerIconMaster* selected = m_selectedPlayerIconMaster.Value();
    if (title) m_titleSelectButton->Setup(*title);
    m_playerCreateButton->Setup(m_playerNameInputField.Get(), selected);
    m_settingHeading->SetActive(m_isSetting);
    m_createHeading->SetActive(m_isCreate);
    Platform::Ref<PlayerSettingScene> self(this);
    std::vector<PlayerIconButtonData> list;
    for (const PlayerIconMaster& row : PlayerIconMasterTable::All()) {
        const PlayerIconMaster* rowPtr = &row;
        // Tapping row B while A is selected stores B, which fires OnChange and runs Setup again;
        // that pass builds A with false and B with true. Tapping B once more changes nothing, as
        // the value is equal.
        list.emplace_back(rowPtr, rowPtr == selected, [self, rowPtr] {
            if (auto* scene = self.Get()) scene->m_selectedPlayerIconMaster.SetValueIfNotEqual(rowPtr);
        });
    }
    m_playerIconButtonArray->Setup(list);
}

Platform::Task<void> PlayerSettingScene::OnClickTitleSelectButtonAsync() {
    Platform::Ref<PlayerSettingScene> self(this);
    Platform::Task<const PlayerTitleMaster*> open = m_titleSelectDialog->OpenAsync(InputtedPlayerName(), m_selectedTitleMaster.Value());
    const PlayerTitleMaster* chosen = co_await std::move(open);
    // A null choice keeps the title that was selected before.
    if (!self || !chosen) co_return;
    m_selectedTitleMaster.SetValueIfNotEqual(chosen);
}

void PlayerSettingScene::Back() {
    // Edit mode without a child has nothing to save.
    if (m_isCreate || !m_playerData) {
        if (m_onBack) m_onBack();
        else SceneBaseLoader::LoadWithFade(std::make_shared<PlayerDetailSceneData>());
        return;
    }
    // m_onBack goes along with the save, so the action calls it only after the child has been
    // stored.
    m_changePlayerPreferenceAction->Run(m_playerData, InputtedPlayerName(), SelectedTitleMaster(), SelectedPlayerIconMaster(), m_onBack);
}

const std::string& PlayerSettingScene::InputtedPlayerName() { return m_playerNameInputField->Text(); }

}  // namespace MyProject
