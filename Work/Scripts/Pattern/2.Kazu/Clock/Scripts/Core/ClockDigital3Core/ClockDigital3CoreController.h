#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Analog to digital: one analog clock shows the right time and the child taps the digital clock that
// shows the same. The feedback plays on the analog clock. The kind of the analog-to-digital rows: the
// row's task draws the times and names the title.
class ClockDigital3CoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The times of the row's task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // correct must be one of times, by pointer, and there is one time per digital button, else
    // InvalidOperationException. The setup task ends once the screen is ready.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct);

    std::vector<DigitalClockButton*> DigitalButtons() const;

    Platform::Ref<ClockWithNumberButton> m_clockButton;
    std::vector<Platform::Ref<DigitalClockButton>> m_digitalClockButtons;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    ClockTime m_correct;

public:
    PLATFORM_FIELDS(ClockDigital3CoreController, m_clockButton, m_digitalClockButtons)
};

}  // namespace MyProject
