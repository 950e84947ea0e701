#pragma once
#include <functional>
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/Work/BackCheckDialog/BackCheckDialog.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class IHasWorkStatus;
class WorkId;
class MissionNumber;
}  // namespace MyProject

namespace MyProject {

// The header's back button (and the Back key): leaves the work, from the second task on only after
// the child has confirmed in the leave-work dialog; after the last task's answer it does nothing.
class WorkHeaderBackButton final : public Sorvel::CacheableBehaviour {
public:
    using OnClickBackButton = std::function<void(Platform::Component*)>;

    // onClickBackButton: the opener's back action; none opens mission select on the same work and
    // mission. The host must outlive the button.
    void Setup(bool isEnableBackCheckDialog, IHasWorkStatus* workStatus, OnClickBackButton onClickBackButton);
    // Off until the host's first entrance has ended.
    void SetRaycastTarget(bool raycastTarget);
    // The clear effect has started: the button takes no more taps and gives up the Back key, which the
    // clear effect's own button takes.
    void EndWithClear();
    Platform::Task<> Back();

    // The return to mission select without a back action of the opener: that work, that mission to come
    // back to, no spoken work name and no entrance; its own Back opens work select on the same work.
    static void OpenMissionSelect(const WorkId& workId, MissionNumber missionNumber);

    Platform::Ref<WorkHeaderTitleText> m_workHeaderTitleText;
    Platform::Ref<BackButton> m_backButton;
    Platform::Ref<WorkCommon::BackCheckDialog> m_backCheckDialog;

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();
    void PushBackKey();
    bool m_isInitialized = false;
    bool m_isEnableBackCheckDialog = false;
    OnClickBackButton m_onClickBackButton;
    IHasWorkStatus* m_workStatus = nullptr;
    PLATFORM_FIELDS(WorkHeaderBackButton, m_workHeaderTitleText, m_backButton, m_backCheckDialog)
};

}  // namespace MyProject
