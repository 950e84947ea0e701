#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/Action/ChangeLimitActions.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/Action/WorkShowEasySettingActions.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TopItem.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class PlayerData;
class UserData;
}  // namespace MyProject

namespace MyProject::PlayerDetail {

// One child's page of the parent area: the limits and the hand, the easy show settings, and the ways to
// the child's other settings and notebook. Every scene it opens comes back to a fresh start of it with
// the same record, so Back from any depth still reaches the hub.
class PlayerDetailScene final : public MenuSceneBase<PlayerDetailScene, PlayerDetailSceneData> {
public:
    // The top item and the play-count line, after every saved limit or hand.
    void Setup();
    void SetupWorkShowDetailSettingButton();
    // Opens this page again with its record: the Back of every scene it opens.
    void OnBack();
    void OnClickBackButton();
    void OnClickPlayerButton();
    Platform::Task<void> OnClickHandedButtonAsync(bool isLeftHanded);

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    std::function<void()> Reopen() const;
    void Bind();

    Platform::Task<void> LoadSealCustomSceneAsync();
    Platform::Task<void> LoadBackgroundCustomSceneAsync();
    Platform::Task<void> LoadWorkShowSettingSceneAsync();
    Platform::Task<void> LoadWorkHistorySummarySceneAsync();
    Platform::Task<void> LoadWorkCalendarSceneAsync();
    Platform::Task<void> LoadWorkRecordSceneAsync();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<ChangeTimeLimitOnceAction> m_changeTimeLimitOnceAction;
    Platform::Ref<ChangeRestTimeAction> m_changeRestTimeAction;
    Platform::Ref<ChangePlayCountLimitAction> m_changePlayCountLimitAction;
    Platform::Ref<WorkShowEasySettingAction> m_workShowEasySettingAction;
    Platform::Ref<ThemeWorkShowEasySettingAction> m_themeWorkShowEasySettingAction;
    Platform::Ref<DialogParent> m_dialogParent;
    Platform::Ref<TopItem> m_topItem;
    Platform::Ref<ButtonEvent> m_recentStudyButton;
    Platform::Ref<ButtonEvent> m_studyCalendarButton;
    Platform::Ref<ButtonEvent> m_totalStudyButton;
    Platform::Ref<ButtonEvent> m_playCountLimitButton;
    Platform::Ref<ButtonEvent> m_sealCustomButton;
    Platform::Ref<ButtonEvent> m_backgroundCustomButton;
    Platform::Ref<ButtonEvent> m_workShowEasySettingButton;
    Platform::Ref<ButtonEvent> m_workShowDetailSettingButton1;
    Platform::Ref<ButtonEvent> m_workShowDetailSettingButton2;
    Platform::Ref<ButtonEvent> m_themeWorkShowEasySettingButton;
    Platform::Ref<TextIdComponent> m_playCountLimitText;
    Platform::Ref<Platform::Node> m_playCountLimitUnlimitedText;

public:
    PLATFORM_FIELDS(PlayerDetailScene, m_backButton, m_changeTimeLimitOnceAction, m_changeRestTimeAction, m_changePlayCountLimitAction,
                    m_workShowEasySettingAction, m_themeWorkShowEasySettingAction, m_dialogParent, m_topItem, m_recentStudyButton, m_studyCalendarButton,
                    m_totalStudyButton, m_playCountLimitButton, m_sealCustomButton, m_backgroundCustomButton, m_workShowEasySettingButton,
                    m_workShowDetailSettingButton1, m_workShowDetailSettingButton2, m_themeWorkShowEasySettingButton, m_playCountLimitText,
                    m_playCountLimitUnlimitedText)

private:
    std::shared_ptr<UserData> m_userData;
    std::shared_ptr<PlayerData> m_currentPlayerData;
    std::vector<std::shared_ptr<PlayerData>> m_playerDatas;
    std::function<void()> m_onBack;
};

}  // namespace MyProject::PlayerDetail
