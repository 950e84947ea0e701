#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Look and listen on digital clocks: two or three clocks, every one right; a tap pops its written time
// and reads it, and the task ends after the last clock not yet tapped. The kind of the tap-to-check
// rows on digital clocks: the row's task draws the times and names the title.
class ClockDigital1CoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // One copy of m_digitalClockButtonSource per time, beside it. Other than 2 or 3 times:
    // ArgumentOutOfRangeException. The setup task ends once the screen is ready.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times);

    const std::vector<DigitalClockButton*>& Buttons() const { return m_buttons; }

    Platform::Ref<DigitalClockButton> m_digitalClockButtonSource;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    std::vector<DigitalClockButton*> m_buttons;
    std::optional<CorrectIndices> m_toFind;

public:
    PLATFORM_FIELDS(ClockDigital1CoreController, m_digitalClockButtonSource)
};

}  // namespace MyProject
