#pragma once
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceScreen.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

// The word problem whose formula hides its result: the child writes the result by hand. The canvas
// judges the writing and reports the right answer itself, so this screen counts no miss. As a kind it
// draws the task through the row's family, which refuses a task whose result could have two digits.
class NumberAdditionSubtractSentenceCore15Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // InvalidOperationException for a result the canvas cannot read.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster);

    const SentenceScreen& Screen() const { return m_screen; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_symbolText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_resultNumberText;
    // Fades what hides the result when the right number is written.
    Platform::Ref<TweenFadeOutOneShot> m_tweenFadeOutOneShot;
    PLATFORM_FIELDS(NumberAdditionSubtractSentenceCore15Controller, m_spriteRenderer, m_sentenceText, m_sentenceButton, m_drawCharacterComponent,
                    m_leftNumberText, m_symbolText, m_rightNumberText, m_equalText, m_resultNumberText, m_tweenFadeOutOneShot)

private:
    Platform::Task<> OnPlayCorrectAsync();

    SentenceScreen m_screen;
};

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
