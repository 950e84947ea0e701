/*
 * Declares a word-problem screen that asks for the result through number buttons. It holds the
 * template's parts and a NumberChoice; setup passes the former to the latter, and no other task
 * state is kept here.
 */
#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/NumberChoice.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The word problem whose formula shows "?" for its result: the child picks the result among number
// buttons, and the whole formula is read out.
class NumberAdditionSubtractSentenceCore6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Both masters come by reference and go on to m_choice, so they must stay alive until the
    // returned task has finished.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster);

    const NumberChoice& Choice() const { return m_choice; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_symbolText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    Platform::Ref<Platform::TextMesh> m_equalText;
    // Serves both as the formula's result text and as the last part of the read-out.
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    // Spacing and column count reach m_choice in one group with the button source; the values here
    // are the defaults.
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    // A part declared above but left out of this list would not be among the serialized fields.
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore6Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_leftNumberText, m_symbolText,
                    m_rightNumberText, m_equalText, m_questionText, m_numberButtonSource, m_numberButtonLayoutSpacing, m_numberButtonColumn)

private:
    // Part of the controller itself, so the reference from Choice() is valid only while the
    // controller exists.
    NumberChoice m_choice;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
