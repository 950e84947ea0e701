#pragma once
#include <functional>
#include <memory>
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TimeChoiceDialog.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {
class PlayerData;
}

namespace MyProject::PlayerDetail {

// The three limit changes of the detail page. Run starts the flow and returns: the dialog offers the
// table's choices, a new choice is saved for the child, logged once, and onSetup refreshes the page; a
// refused save is told in a close dialog and the page keeps the stored value. The dialog closes last.
class ChangePlayCountLimitAction final : public Sorvel::CacheableBehaviour {
public:
    void Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup);

private:
    Platform::Ref<PlayCountLimitDialog> m_playCountLimitDialog;
    Platform::Ref<DialogParent> m_dialogParent;

public:
    PLATFORM_FIELDS(ChangePlayCountLimitAction, m_playCountLimitDialog, m_dialogParent)
};

class ChangeRestTimeAction final : public Sorvel::CacheableBehaviour {
public:
    void Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup);

private:
    Platform::Ref<RestTimeDialog> m_restTimeDialog;
    Platform::Ref<DialogParent> m_dialogParent;

public:
    PLATFORM_FIELDS(ChangeRestTimeAction, m_restTimeDialog, m_dialogParent)
};

class ChangeTimeLimitOnceAction final : public Sorvel::CacheableBehaviour {
public:
    void Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup);

private:
    Platform::Ref<TimeLimitOnceDialog> m_timeLimitOnceDialog;
    Platform::Ref<DialogParent> m_dialogParent;

public:
    PLATFORM_FIELDS(ChangeTimeLimitOnceAction, m_timeLimitOnceDialog, m_dialogParent)
};

}  // namespace MyProject::PlayerDetail
