#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// Both operands stand with their dots, one of them under a box: the child drags the card of that
// number there, out of two cards (the other shows another number of the formula).
class NumberAdditionSubtractSentenceCore7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The kind: the task drawn by the row's family, under this screen's limits.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // What every formula of the row must allow: two different numbers, for the second card.
    static Limits RowLimits();
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster, const std::vector<int>& hideIndexes);

    const std::vector<DraggableNumberCard*>& NumberCards() const { return m_numberCards; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<Platform::TextMesh> m_symbolText;
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    Platform::Ref<NumberDotLayout> m_leftNumberDotLayout;
    Platform::Ref<NumberDotLayout> m_rightNumberDotLayout;
    float m_numberCardLayoutSpacings = 3.75f;
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore7Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_dropComponents,
                    m_numberCardSource, m_symbolText, m_leftNumberText, m_rightNumberText, m_leftNumberDotLayout, m_rightNumberDotLayout,
                    m_numberCardLayoutSpacings)

    SentenceScreen m_screen;
    std::vector<DraggableNumberCard*> m_numberCards;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
