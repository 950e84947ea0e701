#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"

namespace MyProject::NumberPair::NumberPair2 {

// Three digit cards and a row of three places; the child builds the largest number on tasks 1, 3 and 5
// of a mission and the smallest on the others. A card only goes to the place of its digit.
class NumberPair2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int slot, DraggableNumberCard* card);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<Platform::Node> m_correctParent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_dropComponentLayoutSpacing = 5.625f;
    float m_numberCardLayoutSpacing = 2.5f;
    float m_correctNumberTextLayoutSpacing = 0.0f;
    PLATFORM_FIELDS(NumberPair2Controller, m_workVoicePlayer, m_dropComponentSource, m_numberCardSource, m_correctParent, m_dragTutorial,
                    m_dropComponentLayoutSpacing, m_numberCardLayoutSpacing, m_correctNumberTextLayoutSpacing)
};

}  // namespace MyProject::NumberPair::NumberPair2
