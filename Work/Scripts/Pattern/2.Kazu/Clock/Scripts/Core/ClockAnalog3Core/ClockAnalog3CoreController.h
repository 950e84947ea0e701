#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace MyProject {

class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Find the time: one clock and three time texts; the child taps the text the clock shows. The core
// owns the judging, one miss per wrong tap and the host's Answer(). The kind of the find-the-time rows:
// the row's task draws the times and names the title, and the row may cap the texts' font size.
class ClockAnalog3CoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The times of the row's task.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // correct must be one of times, by pointer; as many times as text buttons, else
    // InvalidOperationException. The setup task ends once the screen is ready.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct,
                                std::optional<float> textButtonFontSizeMax = std::nullopt);

    // "1じ  はん" reads "1じ はん" on a button.
    static std::string ChoiceText(const ClockMaster& time);

    const std::vector<Platform::Ref<ClickableCharacterText>>& TextButtons() const { return m_textButtons; }

    Platform::Ref<ClockWithNumberButton> m_clockButton;
    std::vector<Platform::Ref<ClickableCharacterText>> m_textButtons;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    std::vector<ClockTime> m_times;
    ClockTime m_correct;

public:
    PLATFORM_FIELDS(ClockAnalog3CoreController, m_clockButton, m_textButtons)
};

}  // namespace MyProject
