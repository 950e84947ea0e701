#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockFace.h"

namespace MyProject {

class IClockButton;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Tap to check: two or three clocks of the template's face, every one right; the child taps each to hear
// its time (its label pops) and the task ends after the last clock not yet tapped. The kind
// ClockTapCheckCore: the row's task draws the times and names the title.
class ClockTapCheckCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // One copy of the face's source clock per time. Other than 2 or 3 times: ArgumentOutOfRangeException.
    // The setup task ends once the screen is ready.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times);

    const std::vector<Platform::Component*>& Buttons() const { return m_buttons; }

    ClockFace m_face = ClockFace::Analog;
    // The analog face: the clock copied under m_parent.
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;
    // The digital face: the clock copied beside itself.
    Platform::Ref<DigitalClockButton> m_digitalClockButtonSource;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    std::vector<Platform::Component*> m_buttons;
    std::vector<IClockButton*> m_clocks;
    std::optional<CorrectIndices> m_toFind;

public:
    PLATFORM_FIELDS(ClockTapCheckCoreController, m_face, m_parent, m_clockButtonSource, m_digitalClockButtonSource)
};

}  // namespace MyProject
