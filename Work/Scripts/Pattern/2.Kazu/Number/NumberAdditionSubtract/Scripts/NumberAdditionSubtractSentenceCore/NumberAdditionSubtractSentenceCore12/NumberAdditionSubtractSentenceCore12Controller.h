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

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The child builds the whole formula: three cards (both operands and the result) into three boxes. An
// addition takes its operands in either order; a subtraction only as the formula has them.
class NumberAdditionSubtractSentenceCore12Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The kind: the task drawn by the row's family, under this screen's limits.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // What every formula of the row must allow: no operand 0, or a card would fit no box.
    static Limits RowLimits();
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster);

    const std::vector<DraggableNumberCard*>& NumberCards() const { return m_numberCards; }
    const SentenceScreen& Screen() const { return m_screen; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int box, DraggableNumberCard* card);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<Platform::TextMesh> m_symbolText;
    Platform::Ref<Platform::TextMesh> m_equalText;
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore12Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_dropComponents,
                    m_numberCardSource, m_symbolText, m_equalText, m_numberCardLayoutSpacings)

    SentenceScreen m_screen;
    std::vector<DraggableNumberCard*> m_numberCards;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
