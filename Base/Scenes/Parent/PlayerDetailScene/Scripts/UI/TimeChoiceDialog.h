#pragma once
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TimeButton.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {
class PlayCountLimitMaster;
class PlayerRestTimeMaster;
class PlayerTimeLimitOnceMaster;
}  // namespace MyProject

namespace MyProject::PlayerDetail {

// A row of choices from one limit table; the parent highlights one and confirms it with Change. It does
// not close itself: the action closes it once the choice is saved (or refused).
template <class TMaster>
class TimeChoiceDialog : public Sorvel::CacheableBehaviour {
public:
    // The chosen row (a row of the table), or nullptr when closed by the backdrop, the close button or Back.
    Platform::Task<const TMaster*> OpenAsync(const TMaster* oldMaster);
    Platform::Task<void> CloseAsync();

    TimeButtonArray* Buttons() const { return m_timeButtonArray.Get(); }
    ButtonEvent* ChangeButton() const { return m_changeButton.Get(); }
    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }
    DialogFade* Fade() const { return m_dialogFade.Get(); }

private:
    void Rebuild();

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<ButtonEvent> m_changeButton;
    Platform::Ref<TimeButtonArray> m_timeButtonArray;
    Sorvel::Selectable<const TMaster*> m_selectedMaster{nullptr};

public:
    PLATFORM_FIELDS(TimeChoiceDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_changeButton, m_timeButtonArray)
};

class PlayCountLimitDialog final : public TimeChoiceDialog<PlayCountLimitMaster> {};
class RestTimeDialog final : public TimeChoiceDialog<PlayerRestTimeMaster> {};
class TimeLimitOnceDialog final : public TimeChoiceDialog<PlayerTimeLimitOnceMaster> {};

extern template class TimeChoiceDialog<PlayCountLimitMaster>;
extern template class TimeChoiceDialog<PlayerRestTimeMaster>;
extern template class TimeChoiceDialog<PlayerTimeLimitOnceMaster>;

}  // namespace MyProject::PlayerDetail
