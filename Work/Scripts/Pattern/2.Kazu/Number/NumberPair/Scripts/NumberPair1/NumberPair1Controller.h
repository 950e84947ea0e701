#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"

namespace MyProject::NumberPair::NumberPair1 {

// Four cards of two digits (each twice) and two panels of a tens and a ones place; the child makes two
// different two-digit numbers, each of two different digits. Every drop is judged on its own.
class NumberPair1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    // The panel's picture; its two drop places are under it, the tens place first.
    Platform::Ref<Platform::SpriteRenderer> m_panelSource;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_panelLayoutSpacing = 5.625f;
    float m_numberCardLayoutSpacing = 2.5f;
    float m_correctNumberTextLayoutSpacing = 0.0f;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberPair1Controller, m_workVoicePlayer, m_panelSource, m_numberCardSource, m_dragTutorial, m_panelLayoutSpacing,
                    m_numberCardLayoutSpacing, m_correctNumberTextLayoutSpacing, m_colorTypes)
};

}  // namespace MyProject::NumberPair::NumberPair1
