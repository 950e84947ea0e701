#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/FormulaChoice.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The word problem answered by picking the formula without its result ("3+2") that fits the sentence among two buttons. As a kind
// it draws the task through the row's family and offers one of the family's wrong formulas that does
// not show as the right one.
class NumberAdditionSubtractSentenceCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster, int incorrectLeftNumber, int incorrectRightNumber);

    const FormulaChoice& Choice() const { return m_choice; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<ClickableCharacterText> m_answerButtonSource;
    float m_textButtonLayoutSpacing = 0;
    int m_textButtonColumn = 2;
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore1Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_answerButtonSource,
                    m_textButtonLayoutSpacing, m_textButtonColumn)

private:
    FormulaChoice m_choice;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
