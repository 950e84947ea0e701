#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Find the clock: the title names a time and the child taps the one of three clocks that shows it.
// The core fills the row's title with the time, owns the judging, one miss per wrong tap and the
// host's Answer(). The kind of the find-the-clock rows on analog clocks.
class ClockAnalog2CoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The times of the row's task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // correct must be one of times, by pointer; as many times as m_clockButtonCount, else
    // InvalidOperationException. The setup task ends once the screen is ready.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct);

    const std::vector<ClockWithNumberButton*>& Buttons() const { return m_buttons; }

    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;
    int m_clockButtonCount = 3;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    ClockTime m_correct;
    std::vector<ClockWithNumberButton*> m_buttons;

public:
    PLATFORM_FIELDS(ClockAnalog2CoreController, m_clockButtonSource, m_clockButtonCount)
};

}  // namespace MyProject
