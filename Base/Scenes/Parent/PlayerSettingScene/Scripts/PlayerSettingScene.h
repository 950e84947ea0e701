/*
 * Declares the profile scene, which owns the choices being edited and refers to the controls and
 * the three actions that act on them. The title and avatar live in selectables whose change
 * redraws the scene, while the name stays in the input field and is read from there when needed.
 * The public getters expose this state for reading, and Back is the one public way to act on it.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/AddPlayerAction.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/ChangePlayerPreferenceAction.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/Action/DeletePlayerAction.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayerCreateButton.h"
#include "Base/Scripts/UI/Player/PlayerIconButton.h"
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Base/Scripts/UI/Player/TitleSelectButton.h"
#include "Base/Scripts/UI/TitleSelectDialog/TitleSelectDialog.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerData;
class PlayerIconMaster;
class PlayerTitleMaster;
class UserData;

// A child's profile: add mode makes a new child, edit mode changes the name, title and avatar and
// saves them on the way out, and offers deleting the child while the account has another.
class PlayerSettingScene final : public MenuSceneBase<PlayerSettingScene, PlayerSettingSceneData> {
public:
    // Add mode leaves; edit mode saves first and leaves only once saved.
    void Back();
    // Returns a reference to the input field's own text, so copy it if it has to outlive further
    // typing. The field ref must be set.
    const std::string& InputtedPlayerName();
    bool IsSetting() const { return m_isSetting; }
    const PlayerTitleMaster* SelectedTitleMaster() const { return m_selectedTitleMaster.Value(); }
    // Null while no avatar is chosen, which the add and save actions each handle in their own way.
    const PlayerIconMaster* SelectedPlayerIconMaster() const { return m_selectedPlayerIconMaster.Value(); }
    // Grows by one with each redraw and is never reset.
    int SetupCount() const { return m_setupCount; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void OnDestroy() override;

private:
    // Redraws from the current choices; it needs the refs that DoStart checks.
    void Setup();
    // Connects the buttons, once per start.
    void Wire();
    Platform::Task<void> OnClickTitleSelectButtonAsync();

    std::shared_ptr<UserData> m_userData;
    std::vector<std::shared_ptr<PlayerData>> m_playerDatas;
    // Null in add mode unless the entry supplies a child, and possibly null in edit mode too; Back
    // then leaves without saving.
    std::shared_ptr<PlayerData> m_playerData;
    // Empty only in edit mode when the entry gave no way back; the detail page is opened in that
    // case.
    std::function<void()> m_onBack;
    bool m_isSetting = false;
    // Always the opposite of m_isSetting once DoStart has set both.
    bool m_isCreate = true;
    // Both selectables hold plain pointers to master rows and own none of them. They are disposed
    // in OnDestroy.
    Sorvel::Selectable<const PlayerTitleMaster*> m_selectedTitleMaster{nullptr};
    Sorvel::Selectable<const PlayerIconMaster*> m_selectedPlayerIconMaster{nullptr};
    int m_setupCount = 0;

    // DoStart throws if any ref from here down to the last action is empty.
    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<Platform::Node> m_settingHeading;
    Platform::Ref<Platform::Node> m_createHeading;
    Platform::Ref<PlayerNameInputField> m_playerNameInputField;
    Platform::Ref<TitleSelectButton> m_titleSelectButton;
    Platform::Ref<PlayerIconButtonArray> m_playerIconButtonArray;
    Platform::Ref<PlayerCreateButton> m_playerCreateButton;
    Platform::Ref<ButtonEvent> m_deleteButton;
    Platform::Ref<TitleSelectDialog> m_titleSelectDialog;
    Platform::Ref<AddPlayerAction> m_addPlayerAction;
    Platform::Ref<DeletePlayerAction> m_deletePlayerAction;
    Platform::Ref<ChangePlayerPreferenceAction> m_changePlayerPreferenceAction;

public:
    // Each ref above is listed here, and a new one needs an entry both here and in DoStart's
    // check.
    PLATFORM_FIELDS(PlayerSettingScene, m_backButton, m_settingHeading, m_createHeading, m_playerNameInputField, m_titleSelectButton,
                    m_playerIconButtonArray, m_playerCreateButton, m_deleteButton, m_titleSelectDialog, m_addPlayerAction, m_deletePlayerAction,
                    m_changePlayerPreferenceAction)
};

}  // namespace MyProject
