#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockPanelCore/ClockPanels.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkVoicePlayer;

// What both matching screens keep for their lines: the four panels (two clocks, then two partners),
// the time of each, and the right lines drawn so far.
struct ClockPanelMatch {
    Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> player;
    std::vector<Platform::Component*> panels;
    std::vector<ClockTime> times;
    std::vector<ClockAnalog4Core::ClockPanel*> clocks;
    int rightLines = 0;

    // The panel the dot belongs to: the nearest of the four on its node or above; -1 for none.
    int PanelOf(const DragConnectDot* dot) const;
    void Speak(int panel) const;
    // Lines of the whole screen: voices at the start, judged by the times' texts, answered per hit;
    // then the row's title.
    void Arm(DragConnectComponent& lines, const WorkMixPatternSetupData& setupData);
    Platform::Task<> AnswerAsync(int start, int end, DragConnectComponentLine* line, bool isCorrect);
};

// Join two analog clocks to the texts of their times. The kind of the matching rows on time texts: two
// times of the row's task; the row may set the texts' font size.
class ClockAnalog4CoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Exactly two times, else InvalidOperationException. Ends once the panels are filled, the lines
    // armed and the title set; the core reports the answer itself.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, std::optional<float> textPanelFontSize = std::nullopt);

    const ClockPanelMatch& Match() const { return m_match; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<ClockAnalog4Core::ClockPanel>> m_clockPanels;
    std::vector<Platform::Ref<TextClockPanel>> m_textClockPanels;

private:
    ClockPanelMatch m_match;

public:
    PLATFORM_FIELDS(ClockAnalog4CoreController, m_dragConnectComponent, m_clockPanels, m_textClockPanels)
};

// Join two analog clocks to the digital clocks of their times. The kind of the matching rows on digital
// clocks: two times of the row's task.
class ClockDigital4CoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times);

    const ClockPanelMatch& Match() const { return m_match; }

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<ClockAnalog4Core::ClockPanel>> m_clockPanels;
    std::vector<Platform::Ref<DigitalClockPanel>> m_digitalClockPanels;

private:
    ClockPanelMatch m_match;

public:
    PLATFORM_FIELDS(ClockDigital4CoreController, m_dragConnectComponent, m_clockPanels, m_digitalClockPanels)
};

}  // namespace MyProject
