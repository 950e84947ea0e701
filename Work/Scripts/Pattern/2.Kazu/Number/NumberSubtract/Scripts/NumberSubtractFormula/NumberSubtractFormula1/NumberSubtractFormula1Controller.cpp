/*
 * Asks which of several written formulas matches a subtraction. SetupAsync draws a problem, mixes
 * one right format with random decoys, and gives every button a text built from its format by
 * FormatWith. Each button's callback carries that format along, and AnswerAsync judges the tap by
 * it. A wrong tap reports a miss and leaves the question open; the right one is marked, read aloud
 * and then reported to the scene as answered.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula1/NumberSubtractFormula1Controller.h"
#include <vector>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractFormulaPicks.h"

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula1 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFormula1Controller, NumberSubtractFormula1Controller);

namespace {
// Templates for wrong buttons, with {0} for the left number and {1} for the right. For 5 and 3
// they give 5, 3, 53, 35, 5+3 and 3+5. No entry may equal kRightFormat, because its button would
// then be judged correct.
const std::vector<std::string> kDecoyFormats{"{0}", "{1}", "{0}{1}", "{1}{0}", "{0}+{1}", "{1}+{0}"};

// Replaces each one-character placeholder and copies everything else unchanged. With 5 and 3,
// "{1}+{0}" becomes "3+5".
std::string FormatWith(const std::string& format, int left, int right) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // The length test comes before the read of i + 2, so a brace near the end of the string is
        // copied as plain text instead of being read past.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}') {
            // Only the character 0 selects the left number; any other character between the braces
            // gives the right one.
            out += std::to_string(format[i + 1] == '0' ? left : right);
            // Together with the loop's own increment this steps over all three characters of the
            // placeholder.
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}
}  // namespace

Platform::Task<> NumberSubtractFormula1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkNumberSubtract1PatternMaster row = PickProblem(setupData);
    auto problem = std::make_shared<Problem>();
    problem->leftNumber = row.LeftNumber();
    problem->rightNumber = row.RightNumber();
    problem->scene = setupData.WorkMixScene();

    // The number of buttons depends on the task number. One is reserved for the right format, so
    // count - 1 decoys are drawn; a count of 3 means two decoys.
    const int count = ButtonCount(setupData.TaskNumber());
    std::vector<std::string> formats;
    // Decoys are drawn independently: two buttons may show the same decoy.
    for (int i = 0; i < count - 1; ++i)
        formats.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(kDecoyFormats));
    formats.emplace_back(kRightFormat);
    // The right format was appended last, so without the shuffle its button would always be the
    // last one.
    Sorvel::EnumerableExtensionMethods::Shuffle(formats);

    const std::vector<FormulaButton*> buttons = CloneExtensionMethods::Clone(m_answerButtonSource.Get(), count, 2, m_layoutSpacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        FormulaButton* button = buttons[i];
        // Buttons and formats are paired by index. The format is copied here because the callback
        // keeps it after this loop and the formats list are gone.
        const std::string format = formats[i];
        button->Setup(FormatWith(format, problem->leftNumber, problem->rightNumber),
                      [this, problem, button, format] { AnswerAsync(problem, button, format).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
    co_return;
}

// Problem and format are passed by value, so the coroutine frame holds them across its waits; the
// callback that starts it does not wait for it.
Platform::Task<> NumberSubtractFormula1Controller::AnswerAsync(std::shared_ptr<Problem> problem, FormulaButton* button, std::string format) {
    auto block = TapBlocker::Block("NumberSubtractFormula1.Answer");
    // The format decides, not the text: 1-1's decoys 1 and 11 look alike.
    const bool isCorrect = format == kRightFormat;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*problem->scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // Leaving here also ends the tap block's lifetime, and the buttons stay as they are, so
    // another tap can follow. Nothing below runs for a wrong tap.
    if (!isCorrect) {
        problem->scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2All(button, Sorvel::ColorUtils::FromRGB("#1FBB8C"));
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The read-out needs the button to hold at least three texts, in the order left number, minus,
    // right number; at() throws if one is absent.
    const std::vector<Platform::TextBase*>& texts = button->Texts();
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts.at(0)->AsComponent(), problem->leftNumber);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts.at(1)->AsComponent(), WorkTexts::Shipped("formula.minus").voice);
    // The last jump is not awaited: it runs alongside the delay below, and the scene receives the
    // answer once that delay is over.
    TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(texts.at(2)->AsComponent(), problem->rightNumber).Forget();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await problem->scene->Answer();
}

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula1
