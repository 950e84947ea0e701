#pragma once
#include <memory>
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementDetailPanel.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class AchievementMaster;
class PlayerData;

// An unlocked achievement's card, large and turnable, until the child closes it.
class AchievementDetailDialog final : public Sorvel::CacheableBehaviour {
public:
    // Runs until the dialog is closed; the caller does not wait. A failed picture load ends it
    // without opening.
    void Open(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster);
    Platform::Task<void> OpenAsync(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster);
    // Another achievement in the open dialog, keeping the card's side.
    void Setup(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster);

    bool IsOpen() const { return m_isOpen; }
    AchievementDetailPanel* Panel() const { return m_panel.Get(); }
    CloseButton* Close() const { return m_closeButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<AchievementDetailPanel> m_panel;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<CloseButton> m_closeButton;
    bool m_isOpen = false;

public:
    PLATFORM_FIELDS(AchievementDetailDialog, m_dialogAnimation, m_panel, m_dialogFade, m_closeButton)
};

}  // namespace MyProject
