/*
 * Declares a word-problem screen that asks for one operand through number buttons. The controller
 * itself keeps little: the template's parts, the drawn index and a NumberChoice that runs the
 * task. Setup reads the serialized parts, so they have to be filled in before either overload is
 * called.
 */
#pragma once
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/NumberChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The word problem whose formula hides one operand behind "?": the child picks it among number
// buttons. The task row's hide indexes say which operands may be hidden; a row without one, or with
// another index than 0 (left) or 1 (right), is refused at load.
class NumberAdditionSubtractSentenceCore3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The masters are taken by reference and handed on to m_choice, so the caller keeps them alive
    // until the returned task has finished.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster, const std::vector<int>& hideIndexes);

    const NumberChoice& Choice() const { return m_choice; }
    // 0 for the left operand, 1 for the right; it is 0 before the first setup as well, so it tells
    // nothing until then.
    int HideIndex() const { return m_hideIndex; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<Platform::TextMesh> m_leftNumberText;
    Platform::Ref<Platform::TextMesh> m_symbolText;
    Platform::Ref<Platform::TextMesh> m_rightNumberText;
    // Takes the hidden operand's place in the read-out.
    Platform::Ref<Platform::TextMesh> m_questionText;
    // Moved along x at setup to the hidden operand's position, so its x in the template does not
    // last.
    Platform::Ref<Platform::Node> m_questionBase;
    Platform::Ref<NumberButton> m_numberButtonSource;
    // Handed to m_choice together with the button source and the column count.
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    // A new template part has to be added to this list as well as declared above.
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore3Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_leftNumberText, m_symbolText,
                    m_rightNumberText, m_questionText, m_questionBase, m_numberButtonSource, m_numberButtonLayoutSpacing, m_numberButtonColumn)

private:
    // Held by value, so it lives exactly as long as the controller whose pointer it is given at
    // setup.
    NumberChoice m_choice;
    int m_hideIndex = 0;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
