#pragma once
#include <array>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The word problem whose formula the child sets number by number with a plus and a minus button on
// each, like spinners from 1 to 9. Every press is judged; the task ends as soon as the three numbers
// are the story's formula (an addition in either order). There is no wrong answer and no miss. As a
// kind it draws the task through the row's family, which refuses a formula with a number the
// spinners cannot reach.
class NumberAdditionSubtractSentenceCore13Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int MIN_NUMBER = 1;
    static constexpr int MAX_NUMBER = 9;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // InvalidOperationException for a template without three numbers and buttons, or a formula the
    // spinners cannot set.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster);

    const SentenceScreen& Screen() const { return m_screen; }
    // Left, right and result as set now.
    const std::array<int, 3>& CurrentNumbers() const { return m_current; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<Platform::TextBase> m_symbolText;
    // Left, right, result; button k steps number k.
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    std::vector<Platform::Ref<ButtonEvent>> m_plusButtons;
    std::vector<Platform::Ref<ButtonEvent>> m_minusButtons;
    // The parts the read-out hops, in formula order: left, symbol, right, equal sign, result.
    std::vector<Platform::Ref<Platform::Component>> m_formulaComponents;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore13Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_symbolText, m_numberTexts,
                    m_plusButtons, m_minusButtons, m_formulaComponents, m_tweenSpriteCorrect)

private:
    Platform::Task<> ChangeAsync(int index, int offset);
    bool IsAccepted() const;
    std::vector<const Platform::Component*> NumberComponents() const;

    SentenceScreen m_screen;
    std::array<int, 3> m_current{MIN_NUMBER, MIN_NUMBER, MIN_NUMBER};
    std::vector<std::array<int, 3>> m_accepted;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
