/*
 * Shows buttons with formulas made from one problem's two numbers, exactly one of them written in
 * the right format. SetupAsync picks the problem, mixes the formats and gives each button its text
 * and a callback into AnswerAsync. MakeFormulaText also records which characters form each term,
 * and AnswerAsync uses those indices to make the right formula hop term by term as it is read out.
 * A wrong tap reports a miss and leaves the buttons as they can be tapped again.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/NumberAdditionFormula1/NumberAdditionFormula1Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"

namespace MyProject::NumberAdditionFormula::NumberAdditionFormula1 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionFormula1Controller, NumberAdditionFormula1Controller);

namespace {
constexpr int kColumns = 2;
constexpr Platform::Color kCorrectColor = Platform::Color::FromBytes(0x1F, 0xBB, 0x8C);

// Hops every character of a term; the first one with the voice, waited for.
Platform::Task<> ReadTermAsync(const std::vector<Platform::TextBase*>& texts, const std::vector<int>& term, int number) {
    // Starts at 1 because the first character is played last and awaited. The term must not be
    // empty, or front() below would be undefined.
    for (size_t i = 1; i < term.size(); ++i) TweenJumpOneShotExtensionMethods::PlayJumpOneShot(texts[static_cast<size_t>(term[i])]->AsComponent());
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts[static_cast<size_t>(term.front())]->AsComponent(), number);
}
}  // namespace

// For "{0}+{1}" with 12 and 5 the text is "12+5" and the terms are {0, 1}, {2} and {3}.
FormulaText MakeFormulaText(const std::string& format, int leftNumber, int rightNumber) {
    FormulaText out;
    // Runs on across terms, so the stored indices are positions in the whole text and not within a
    // term.
    int index = 0;
    auto addTerm = [&](const std::string& part) {
        std::vector<int> term;
        for (size_t i = 0; i < part.size(); ++i) term.push_back(index++);
        out.text += part;
        out.terms.push_back(std::move(term));
    };
    for (size_t i = 0; i < format.size();) {
        // Near the end compare() looks at just the characters left, so a short tail cannot match
        // and is copied as plain characters.
        if (format.compare(i, 3, "{0}") == 0 || format.compare(i, 3, "{1}") == 0) {
            addTerm(std::to_string(format[i + 1] == '0' ? leftNumber : rightNumber));
            i += 3;
        } else {
            addTerm(format.substr(i, 1));
            ++i;
        }
    }
    return out;
}

const std::vector<std::string>& NumberAdditionFormula1Controller::WrongFormats() {
    // None of these may equal RIGHT_FORMAT, because SetupAsync tells the right button by comparing
    // formats.
    static const std::vector<std::string> formats{"{0}", "{1}", "{0}{1}", "{1}{0}", "{0}-{1}", "{1}-{0}"};
    return formats;
}

struct NumberAdditionFormula1Controller::Context {
    IWorkMixScene* scene = nullptr;
    int leftNumber = 0;
    int rightNumber = 0;
};

Platform::Task<> NumberAdditionFormula1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Passes the wider limit of 20 instead of the default 9, as the buttons merely write the
    // numbers.
    const WorkNumberAddition1PatternMaster problem = PickProblem(setupData, MAX_FORMULA_TOTAL);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->leftNumber = problem.FirstNumber();
    context->rightNumber = problem.SecondNumber();

    const int count = ButtonCount(setupData.TaskNumber());
    std::vector<std::string> formats;
    // Leaves one place for the right format: task 3 has four buttons, so three wrong formats are
    // drawn here.
    for (int i = 0; i < count - 1; ++i) formats.push_back(WrongFormats()[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(WrongFormats().size())))]);
    formats.push_back(RIGHT_FORMAT);
    // The right format was added last, so without the shuffle it would always be on the last
    // button.
    Sorvel::EnumerableExtensionMethods::Shuffle(formats);

    m_answerButtons = CloneExtensionMethods::Clone(m_answerButtonSource.Get(), count, kColumns, m_layoutSpacing);
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        FormulaButton* button = m_answerButtons[i];
        FormulaText formula = MakeFormulaText(formats[i], context->leftNumber, context->rightNumber);
        const bool isCorrect = formats[i] == RIGHT_FORMAT;
        // The formula and the shared context are captured by value because a tap comes after this
        // setup has returned. Forget() lets the callback return without waiting for the answer
        // sequence.
        button->Setup(formula.text, [this, context, button, formula, isCorrect] { AnswerAsync(context, button, formula, isCorrect).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_answerButtons);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberAdditionFormula1Controller::AnswerAsync(std::shared_ptr<Context> context, FormulaButton* button, FormulaText formula,
                                                               bool isCorrect) {
    // Stays in the coroutine frame through all the waits below, so it covers the whole reading of
    // the formula.
    auto block = TapBlocker::Block("NumberAdditionFormula1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, kCorrectColor);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The right formula's terms: left number, plus, right number.
    const std::vector<Platform::TextBase*> texts = button->Texts();
    // The indices in the terms address these texts directly, so the button must have one text per
    // character of the formula, in the same order.
    co_await ReadTermAsync(texts, formula.terms.at(0), context->leftNumber);
    // The plus sign is a single character, so front() is the whole term.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts[static_cast<size_t>(formula.terms.at(1).front())]->AsComponent(),
                                                                    std::string(NumberVoiceConst::TASU));
    // All digits of the right number hop together and its voice is started without a wait; the
    // delay below comes before the scene gets the answer.
    for (int i : formula.terms.at(2)) TweenJumpOneShotExtensionMethods::PlayJumpOneShot(texts[static_cast<size_t>(i)]->AsComponent());
    VoiceNumberTypeExtensionMethods::Play(this, context->rightNumber);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionFormula::NumberAdditionFormula1
