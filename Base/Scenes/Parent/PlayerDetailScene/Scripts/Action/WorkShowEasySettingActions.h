#pragma once
#include <functional>
#include <memory>
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/ThemeWorkShowEasySettingDialog.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/WorkShowEasySettingDialog/WorkShowEasySettingDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class PlayerData;
struct WorkShowEasySettingDialogResultData;
}  // namespace MyProject

namespace MyProject::PlayerDetail {

// The playable levels and work types of selection works. Saving them replaces the detailed hidden-work
// list, so a parent who uses that list is asked first; onSetup refreshes the page after a save.
class WorkShowEasySettingAction final : public Sorvel::CacheableBehaviour {
public:
    void Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup);

private:
    Platform::Task<void> OnClickChangeButtonAsync(WorkShowEasySettingDialogResultData result);

    Platform::Ref<WorkShowEasySettingDialog> m_workShowEasySettingDialog;
    Platform::Ref<DialogParent> m_dialogParent;
    std::shared_ptr<PlayerData> m_playerData;
    std::function<void()> m_onSetup;
    // A Change pressed while one is being saved is dropped.
    bool m_isRunning = false;

public:
    PLATFORM_FIELDS(WorkShowEasySettingAction, m_workShowEasySettingDialog, m_dialogParent)
};

// The same for theme works; the page shows nothing of it, so there is nothing to refresh.
class ThemeWorkShowEasySettingAction final : public Sorvel::CacheableBehaviour {
public:
    void Run(std::shared_ptr<PlayerData> playerData);

private:
    Platform::Task<void> OnClickChangeButtonAsync(WorkShowEasySettingDialogResultData result);

    Platform::Ref<ThemeWorkShowEasySettingDialog> m_themeWorkShowEasySettingDialog;
    Platform::Ref<DialogParent> m_dialogParent;
    std::shared_ptr<PlayerData> m_playerData;
    bool m_isRunning = false;

public:
    PLATFORM_FIELDS(ThemeWorkShowEasySettingAction, m_themeWorkShowEasySettingDialog, m_dialogParent)
};

}  // namespace MyProject::PlayerDetail
