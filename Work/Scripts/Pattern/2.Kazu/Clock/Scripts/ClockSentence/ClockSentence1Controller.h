#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockSentence/ClockSentenceCreator.h"

namespace MyProject {

template <class Row>
class MasterTableObject;
class IWorkMixScene;
class WorkVoicePlayer;

// A sentence names a time and a difference; tap the one of the clocks that shows the time it comes to.
class ClockSentence1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Both tables are checked together on first use (ClockSentenceCreator::Validate).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const ClockSentenceData& Problem() const { return m_data; }
    const std::vector<ClockWithNumberButton*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ClockWithNumberButton> m_clockButtonSource;
    float m_layoutSpacing = 5.5f;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    ClockSentenceData m_data;
    std::vector<ClockWithNumberButton*> m_buttons;

public:
    PLATFORM_FIELDS(ClockSentence1Controller, m_sentenceText, m_clockButtonSource, m_layoutSpacing)
};

}  // namespace MyProject
