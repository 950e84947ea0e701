#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>
#include "Base/Scenes/WorkSearchScene/Scripts/SceneData/WorkSearchSceneData.h"
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonGridView.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/Speaker/TweenSpeaker.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

class PlayerData;
class WorkCategoryMaster;

// The work categories as a grid of buttons, one colour group per row run; a tap opens the works of
// that category, whose Back comes back here with the category marked.
class WorkSearchScene final : public MenuSceneBase<WorkSearchScene, WorkSearchSceneData> {
public:
    static constexpr const char* VOICE_FILE_NAME = "common/108_common.ogg";

    // The listed rows grouped by colour (groups in the order of their first row), each group padded
    // with empty entries (nullptr) to whole rows of cellsPerRow.
    static std::vector<const WorkCategoryMaster*> GetShownEntries(std::span<const WorkCategoryMaster> rows, int cellsPerRow);

    const std::shared_ptr<PlayerData>& CurrentPlayerData() const { return m_currentPlayerData; }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;
    void DoInitializeForDebug() override {}
    void OnDestroy() override { StopVoice(); }

private:
    void OnClickTitleTextButton();
    Platform::Task<void> PlayTitleVoiceAsync();
    Platform::Task<void> LoadTitleVoiceIfAsync(bool isLoad);
    void OnClickWorkCategoryButton(const WorkCategoryMaster& workCategoryMaster);
    void OnClickBackButton();
    void Teardown();
    void StopVoice();
    void PulseSpeaker();

    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<TweenSpeaker> m_tweenSpeaker;
    Platform::Ref<ButtonEvent> m_titleTextButton;
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayTimePanel> m_playTimePanel;
    Platform::Ref<WorkCategoryButtonGridView> m_workCategoryButtonGridView;
    Platform::Ref<RestStartDialog> m_restStartDialog;
    Platform::Ref<PlayerRestTimeChecker> m_playerRestTimeChecker;

    std::shared_ptr<PlayerData> m_currentPlayerData;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_stoppableAudioHandle;
    std::function<void()> m_onBack;

public:
    PLATFORM_FIELDS(WorkSearchScene, m_backButton, m_tweenSpeaker, m_titleTextButton, m_playerIcon, m_playTimePanel, m_workCategoryButtonGridView,
                    m_restStartDialog, m_playerRestTimeChecker)
};

}  // namespace MyProject
