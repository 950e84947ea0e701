#pragma once
#include <memory>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"

namespace MyProject {
class WorkVoicePlayer;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore16 {

// Formulas on the left, their differences in another order on the right; the child joins each formula
// to its own row's difference with a line, and the second right line answers. No title. The kind of the
// rows that draw a pair by NumberSubtractRowPicker::PickPair.
class NumberSubtractTwoDigitCore16Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // At least as many rows as panels on each side; the first rows fill them.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<WorkNumberSubtract1PatternMaster>& patternMasters);

private:
    Platform::Task<> AnswerAsync(Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore16Controller, m_dragConnectComponent, m_leftPanels, m_rightPanels, m_dragTutorial)

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    int m_rightLines = 0;
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore16
