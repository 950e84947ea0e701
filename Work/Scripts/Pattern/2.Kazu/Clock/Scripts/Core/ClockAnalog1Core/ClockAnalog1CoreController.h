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
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Tap to check: two or three clocks, every one right; the child taps each to hear its time and the
// task ends after the last clock not yet tapped. The kind of the tap-to-check rows on analog clocks:
// the row's task draws the times and names the title.
class ClockAnalog1CoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Copies of m_clockButtonSource, the times of the row's task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Copies clockButtonSource under m_parent once per time. Other than 2 or 3 times:
    // ArgumentOutOfRangeException. The setup task ends once the screen is ready.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, ClockWithNumberButton* clockButtonSource, std::vector<ClockTime> times);

    const std::vector<ClockWithNumberButton*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    std::vector<ClockWithNumberButton*> m_buttons;
    std::optional<CorrectIndices> m_toFind;

public:
    PLATFORM_FIELDS(ClockAnalog1CoreController, m_parent, m_clockButtonSource)
};

}  // namespace MyProject
