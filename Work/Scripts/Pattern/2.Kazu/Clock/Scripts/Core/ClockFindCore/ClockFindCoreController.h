#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockFace.h"

namespace MyProject {

class IClockButton;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Find the clock: the title names a time and the child taps the one of three clocks of the template's
// face that shows it. The core fills the row's title with the time, owns the judging, one miss per
// wrong tap and the host's Answer(). The kind ClockFindCore.
class ClockFindCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The times of the row's task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // correct must be one of times, by pointer; as many times as m_clockButtonCount, else
    // InvalidOperationException. The setup task ends once the screen is ready.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct);

    const std::vector<Platform::Component*>& Buttons() const { return m_buttons; }

    ClockFace m_face = ClockFace::Analog;
    // The analog face: the clock copied under m_parent (no parent: beside itself).
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;
    // The digital face: the clock copied beside itself.
    Platform::Ref<DigitalClockButton> m_digitalClockButtonSource;
    int m_clockButtonCount = 3;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    ClockTime m_correct;
    std::vector<Platform::Component*> m_buttons;
    std::vector<IClockButton*> m_clocks;

public:
    PLATFORM_FIELDS(ClockFindCoreController, m_face, m_parent, m_clockButtonSource, m_digitalClockButtonSource, m_clockButtonCount)
};

}  // namespace MyProject
