/*
 * Declares the scene that holds the setup's progress. The panels hand their answers back to
 * SetStateAsync, and the fields at the end carry them from one step to the next, so a step can be
 * entered again with the earlier choices.
 */
#pragma once
#include <memory>
#include <string>
#include "Base/Scenes/Parent/SetupScene/Scripts/SceneData/SetupSceneData.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeQuestionPanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/CreateCompletePanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/IconSelectPanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/NameInputPanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/TermsOfServicePanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/WalkThroughPanel.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerData;
class PlayerIconMaster;
class PlayerTitleMaster;
class UserData;

// The first run: walk-through, terms, the first child's name and avatar, the account and the child,
// a second walk-through and the age, then the title with the new child. One panel answers at a time;
// each state starts the next without waiting for it.
class SetupScene final : public MenuSceneBase<SetupScene, SetupSceneData> {
public:
    void SetState(SetupSceneState state);
    // Completes once the panel has answered and the next state is started, not when the setup
    // ends. Throws on a value outside the enum or a missing panel.
    Platform::Task<void> SetStateAsync(SetupSceneState state);
    void MoveToTitleScene();

    SetupSceneState State() const { return m_state; }
    // Holds the confirmed name, or the aging test's preset.
    const std::string& InputtedPlayerName() const { return m_inputtedPlayerName; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    Platform::Task<void> AddPlayerAsync();

    Platform::Ref<WalkThroughPanel> m_walkThroughPanel1;
    Platform::Ref<TermsOfServicePanel> m_termsOfServicePanel;
    Platform::Ref<NameInputPanel> m_nameInputPanel;
    Platform::Ref<IconSelectPanel> m_iconSelectPanel;
    Platform::Ref<CreateCompletePanel> m_createCompletePanel;
    Platform::Ref<WalkThroughPanel> m_walkThroughPanel2;
    Platform::Ref<AgeQuestionPanel> m_ageQuestionPanel;
    Platform::Ref<DialogParent> m_dialogParent;

public:
    PLATFORM_FIELDS(SetupScene, m_walkThroughPanel1, m_termsOfServicePanel, m_nameInputPanel, m_iconSelectPanel, m_createCompletePanel,
                    m_walkThroughPanel2, m_ageQuestionPanel, m_dialogParent)

private:
    SetupSceneState m_state = SetupSceneState::WALK_THROUGH_1;
    std::string m_inputtedPlayerName;
    // Not owned. Starts as the default title in DoStart and is replaced by the name step's answer.
    const PlayerTitleMaster* m_selectedPlayerTitleMaster = nullptr;
    // Not owned; null until an avatar is picked.
    const PlayerIconMaster* m_selectedPlayerIconMaster = nullptr;
    // Null until an add succeeds; a failed attempt leaves it null.
    std::shared_ptr<PlayerData> m_createdPlayerData;
    // Fetched before the player is added, so it can be set while m_createdPlayerData is still
    // null.
    std::shared_ptr<UserData> m_userData;
};

}  // namespace MyProject
