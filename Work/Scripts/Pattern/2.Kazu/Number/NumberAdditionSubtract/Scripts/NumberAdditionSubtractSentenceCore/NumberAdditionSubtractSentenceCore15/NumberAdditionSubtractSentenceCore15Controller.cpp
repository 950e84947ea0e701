/*
 * Sets up a word problem whose result is written by hand, then reads the formula out once the
 * writing is right. The row overload picks a formula and a sentence and hands them to the overload
 * that fills the screen. That one waits for m_screen first, because the operand texts and the
 * canvas take their values from it. OnPlayCorrectAsync is never called directly here: the canvas
 * receives it as a callback.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore15/NumberAdditionSubtractSentenceCore15Controller.h"

#include <utility>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceAnswerShow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore15Controller, NumberAdditionSubtractSentenceCore15Controller);

Platform::Task<> NumberAdditionSubtractSentenceCore15Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Limits limits;
    // A non-empty text refuses the formula, an empty one lets it through. The index list stays
    // unnamed because the hidden part is the result, whatever the row lists.
    limits.formulaFault = [](const IWorkNumberAdditionSubtractPatternMaster& formula, const std::vector<int>&) {
        return SentenceAnswerShow::OneDigitFault(formula.ResultNumber(), "the result");
    };
    const SentenceProblem problem = Pick(setupData, limits);
    // problem stays in this coroutine's frame until the await ends, so what it holds outlives the
    // references passed on.
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore15Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                          const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                          const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster) {
    // This overload can be called without Pick, so the same test runs again, before anything is
    // shown.
    const std::string fault = SentenceAnswerShow::OneDigitFault(formulaMaster.ResultNumber(), "the result");
    if (!fault.empty()) throw Platform::InvalidOperationException(fault);
    // A copy: the canvas keeps the setup data, and the caller's need not outlive the picture load.
    const WorkMixPatternSetupData data = setupData;
    // The template may go while the picture loads; nothing of it is touched then.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<> screen = m_screen.SetupAsync(this, data, formulaMaster, patternMaster, {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()});
    co_await screen;
    if (!alive) co_return;
    // Numbers() runs left, right, result: for 5 + 3 = 8 the two texts get 5 and 3, and index 2
    // gives the canvas 8 to expect.
    Sorvel::TextExtensionMethods::SetText(m_leftNumberText.Get(), m_screen.Numbers()[0]);
    m_symbolText->SetText(m_screen.Symbol());
    Sorvel::TextExtensionMethods::SetText(m_rightNumberText.Get(), m_screen.Numbers()[1]);
    data.SetRowTitle({});
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this] { return OnPlayCorrectAsync(); };
    Platform::Task<> canvas =
        NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), data, m_screen.Numbers()[2], std::move(onPlayCorrect));
    co_await canvas;
}

Platform::Task<> NumberAdditionSubtractSentenceCore15Controller::OnPlayCorrectAsync() {
    // The fade is started and not awaited, so the result text is filled while its cover is still
    // going.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_tweenFadeOutOneShot.Get());
    SentenceAnswerShow::ShowWrittenNumber(this, m_screen, m_resultNumberText.Get(), m_screen.Numbers()[2]);
    // The parts stand in formula order with the result last; ShowWrittenNumber comes first so that
    // this text already holds its number when its turn comes.
    Platform::Task<> read = SentenceAnswerShow::ReadFormulaAsync(this, m_screen, m_screen.Numbers(),
                                                                 {m_leftNumberText->AsComponent(), m_symbolText->AsComponent(), m_rightNumberText->AsComponent(),
                                                                  m_equalText->AsComponent(), m_resultNumberText->AsComponent()});
    co_await read;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
