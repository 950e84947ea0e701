#pragma once
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The word problem whose formula shows one operand as "?": the child writes that number by hand. The
// canvas judges the writing and reports the right answer itself, so this screen counts no miss. As a
// kind it draws the task through the row's family, which refuses a task that could hide no operand or
// a number of two digits.
class NumberAdditionSubtractSentenceCore2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // hideIndexes: the operands that may be asked, 0 the left and 1 the right; one is drawn.
    // ArgumentOutOfRangeException for none or another index, InvalidOperationException for a hidden
    // number the canvas cannot read.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster, const std::vector<int>& hideIndexes);

    const SentenceScreen& Screen() const { return m_screen; }
    // The operand asked this task (0 left, 1 right).
    int HideIndex() const { return m_hideIndex; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_symbolText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::Node> m_questionBase;
    Platform::Ref<Platform::TextBase> m_questionText;
    // The part the read-out hops as the symbol; a template that hops the shown symbol refers to the same text.
    Platform::Ref<Platform::TextBase> m_minusText;
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore2Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_drawCharacterComponent,
                    m_leftNumberText, m_symbolText, m_rightNumberText, m_questionBase, m_questionText, m_minusText)

private:
    Platform::Task<> OnPlayCorrectAsync();

    SentenceScreen m_screen;
    int m_hideIndex = 0;
    int m_number = 0;
    // [left text, right text] with the asked one replaced by the question text.
    std::vector<const Platform::Component*> m_displayParts;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
