/*
 * Lets the child set all three numbers of a formula with plus and minus buttons. Setup checks the
 * template and the formula, shows the sentence, stores the accepted number triples and only then
 * connects the buttons. Each press runs ChangeAsync, which changes one entry of m_current, reads
 * it aloud and compares the whole triple with m_accepted. There is no confirm button: the press
 * that completes an accepted triple ends the task. Numbers, buttons and triples share one index
 * order: left, right, result.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore13/NumberAdditionSubtractSentenceCore13Controller.h"

#include <algorithm>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceAnswerShow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceProblem.h"

namespace MyProject::NumberAdditionSubtractSentenceCore {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore13Controller, NumberAdditionSubtractSentenceCore13Controller);

Platform::Task<> NumberAdditionSubtractSentenceCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    Limits limits;
    // The fault test looks at the formula alone; the hide indexes have no part here, since the
    // child sets all three numbers.
    limits.formulaFault = [](const IWorkNumberAdditionSubtractPatternMaster& formula, const std::vector<int>&) {
        return SentenceAnswerShow::SpinnerFault(formula);
    };
    const SentenceProblem problem = Pick(setupData, limits);
    Platform::Task<> setup = SetupAsync(setupData, *problem.formula, *problem.pattern);
    co_await setup;
}

Platform::Task<> NumberAdditionSubtractSentenceCore13Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                          const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                          const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster) {
    // The code below indexes all three lists from 0 to 2, so a template with another count must
    // fail before anything is shown.
    if (m_numberTexts.size() != 3 || m_plusButtons.size() != 3 || m_minusButtons.size() != 3)
        throw Platform::InvalidOperationException("the spinner screen needs three numbers, three plus and three minus buttons, in formula order");
    // This overload can also be called directly, without the limits given to Pick, so the same
    // test runs again. An accepted triple has to be within reach of the buttons, or the task could
    // never end.
    const std::string fault = SentenceAnswerShow::SpinnerFault(formulaMaster);
    if (!fault.empty()) throw Platform::InvalidOperationException(fault);
    // The copy lives in the coroutine's own frame, so the row title can still be set after the
    // wait, whatever became of the caller's object.
    const WorkMixPatternSetupData data = setupData;
    // Setup does not judge these starting values; only a press does.
    m_current = {MIN_NUMBER, MIN_NUMBER, MIN_NUMBER};
    // The template may go while the picture loads; nothing of it is touched then.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<> screen = m_screen.SetupAsync(this, data, formulaMaster, patternMaster, {m_spriteRenderer.Get(), m_sentenceText.Get(), m_sentenceButton.Get()});
    co_await screen;
    if (!alive) co_return;
    m_symbolText->SetText(m_screen.Symbol());
    for (size_t k = 0; k < 3; ++k) Sorvel::TextExtensionMethods::SetText(m_numberTexts[k].Get(), m_current[k]);

    const std::vector<int>& numbers = m_screen.Numbers();
    // Assigning replaces the list, so a repeated setup keeps no answers of an earlier task.
    m_accepted = {{numbers[0], numbers[1], numbers[2]}};
    // An addition may be set in either order; a subtraction only as told.
    if (!m_screen.IsSubtract()) m_accepted.push_back({numbers[1], numbers[0], numbers[2]});

    for (int k = 0; k < 3; ++k) {
        // k is captured by value because the handlers run long after the loop; a reference would
        // be dead by then.
        m_plusButtons[static_cast<size_t>(k)]->SetOnClick([this, k] { ChangeAsync(k, +1).Forget(); });
        m_minusButtons[static_cast<size_t>(k)]->SetOnClick([this, k] { ChangeAsync(k, -1).Forget(); });
    }
    data.SetRowTitle({});
    // The order of this list is the order handed to the entrance tween: plus buttons, formula
    // parts, then minus buttons.
    std::vector<const Platform::Component*> entering;
    for (const auto& button : m_plusButtons) entering.push_back(button.Get());
    for (const auto& part : m_formulaComponents) entering.push_back(part.Get());
    for (const auto& button : m_minusButtons) entering.push_back(button.Get());
    TweenSequenceInExtensionMethods::TweenSequenceIn(entering);
}

// All three numbers must match at once. For a story of 3+2=5, setting 1+4=5 is true arithmetic but
// is not accepted.
bool NumberAdditionSubtractSentenceCore13Controller::IsAccepted() const {
    return std::find(m_accepted.begin(), m_accepted.end(), m_current) != m_accepted.end();
}

std::vector<const Platform::Component*> NumberAdditionSubtractSentenceCore13Controller::NumberComponents() const {
    std::vector<const Platform::Component*> out;
    for (const auto& text : m_numberTexts) out.push_back(text->AsComponent());
    return out;
}

// Index picks the number and offset is +1 or -1. The block is held until the coroutine ends: a
// press that leaves the formula unfinished frees the taps straight after its feedback, while the
// last one keeps them blocked until the scene has taken the answer. BeginAnswer comes first
// because it stops the work voices; run after the number's voice had started, it could cut that
// off.
Platform::Task<> NumberAdditionSubtractSentenceCore13Controller::ChangeAsync(int index, int offset) {
    const auto block = m_screen.BeginAnswer("NumberAdditionSubtractSentenceCore13.Change");
    const size_t k = static_cast<size_t>(index);
    // A press past either end keeps the number but is still read and judged.
    m_current[k] = std::clamp(m_current[k] + offset, MIN_NUMBER, MAX_NUMBER);
    Platform::TextBase* text = m_numberTexts[k].Get();
    VoiceUtils::Play(this, m_current[k], m_screen.Scene());
    Sorvel::TextExtensionMethods::SetText(text, m_current[k]);
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(text->AsComponent());
    // An unfinished triple costs no miss, since the child has to pass through many on the way. For
    // 3+2=5 with {3, 2, 4} showing, plus on the last number gives {3, 2, 5} and goes on below.
    if (!IsAccepted()) co_return;

    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_screen.Parts().spriteRenderer);
    m_tweenSpriteCorrect->Play();
    SetColorComponentExtensionMethods::MarkAsRed2(NumberComponents());
    std::vector<const Platform::Component*> parts;
    for (const auto& part : m_formulaComponents) parts.push_back(part.Get());
    // Read in the order the child set it.
    Platform::Task<> read = SentenceAnswerShow::ReadFormulaAsync(this, m_screen, {m_current[0], m_current[1], m_current[2]}, parts);
    co_await read;
    // The answer is reported only after the reading has been awaited, so the scene does not move
    // on in the middle of it.
    Platform::Task<> answer = m_screen.Scene()->Answer();
    co_await answer;
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore
