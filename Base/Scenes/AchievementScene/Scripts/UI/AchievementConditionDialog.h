#pragma once
#include <memory>
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementEmptyPanel.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {
class StoppableAudioHandle;
}

namespace MyProject {

class AchievementMaster;
class PlayerData;

// A locked achievement's title and progress, spoken, with the question whether to go and earn it.
class AchievementConditionDialog final : public Sorvel::CacheableBehaviour {
public:
    // True: the child chose to go; false: closed (backdrop, close button or the Back key). The
    // dialog stays open after the answer.
    Platform::Task<bool> OpenAsync(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster);
    void Setup(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster);
    Platform::Task<void> CloseAsync();

    AchievementEmptyPanel* Panel() const { return m_panel.Get(); }
    CloseButton* Close() const { return m_closeButton.Get(); }
    ButtonEvent* CollectButton() const { return m_collectButton.Get(); }

protected:
    void OnDestroy() override { StopVoice(); }

private:
    void StopVoice();
    Platform::Task<void> PlayVoiceAsync(const AchievementMaster& achievementMaster);

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<AchievementEmptyPanel> m_panel;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    Platform::Ref<ButtonEvent> m_collectButton;
    std::shared_ptr<Sorvel::StoppableAudioHandle> m_stoppableAudioHandle;
    int m_voiceRequest = 0;

public:
    PLATFORM_FIELDS(AchievementConditionDialog, m_dialogAnimation, m_panel, m_dialogFade, m_closeButton, m_collectButton)
};

}  // namespace MyProject
