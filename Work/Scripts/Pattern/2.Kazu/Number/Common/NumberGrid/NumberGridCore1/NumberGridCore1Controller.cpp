/*
 * Runs a tap quiz on a number table: one inner cell shows "?" and a column of number buttons
 * offers its value among nearby wrong ones. The public SetupAsync picks the task and passes it to
 * the overload that builds the table, draws the choices and wires the buttons. Each button calls
 * AnswerAsync with its index, which judges the tap against the shared Context. A wrong tap ends
 * there, while the right one reveals the number, reads the formula and then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore1/NumberGridCore1Controller.h"
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"

namespace MyProject::NumberGrid::NumberGridCore1 {

PLATFORM_REGISTER_COMPONENT(NumberGridCore1Controller, NumberGridCore1Controller);


// State of one task, kept alive by the button callbacks. numbers[i] is the value on button i, and
// questionIndex finds the asked cell in both answerNumbers and texts.inner.
struct NumberGridCore1Controller::Context {
    GridTable::Built<Platform::TextMesh> grid;
    int correctNumber = 0;
    int questionIndex = 0;
    std::vector<int> numbers;
    IWorkMixScene* scene = nullptr;
};

// With maxNumber 20, a correct 5 gives 3, 4, 6, 7, a correct 1 gives 2, 3, and a correct 19 gives
// 17, 18. Near either end fewer than four remain, which limits how many buttons a row can fill.
std::vector<int> NumberGridCore1Controller::WrongCandidates(int correctNumber, int maxNumber) {
    std::vector<int> out;
    for (int n = correctNumber - 2; n < correctNumber + 3; ++n)
        if (n != correctNumber && n >= 1 && n < maxNumber) out.push_back(n);
    return out;
}

Platform::Task<> NumberGridCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const GridProblem problem = Pick(setupData, Screen::Tap);
    // The overload takes problem by reference; awaiting it here keeps this local alive until the
    // setup has finished.
    co_await SetupAsync(setupData, problem, setupData.Row().Int("max_number"));
}

Platform::Task<> NumberGridCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const GridProblem& problem, int maxNumber) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const Shape& shape = problem.shape;
    context->grid = GridTable::Build(problem.table,
                                     {m_squareSource.Get(), m_signText.Get(), SignTextOf(setupData), m_numberTextLayoutSpacing,
                                      {m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor}},
                                     m_numberTextSource.Get());
    const GridTable::Table& table = context->grid.table;

    const std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(m_numberButtonSource.Get(), shape.choiceCount, 1, m_numberButtonLayoutSpacing);
    context->questionIndex = AskedIndexOf(problem);
    context->correctNumber = table.answerNumbers[static_cast<size_t>(context->questionIndex)];
    Platform::TextMesh* question = context->grid.texts.inner[static_cast<size_t>(context->questionIndex)];
    question->SetText("?");
    SetColorComponentExtensionMethods::SetColor2(question, CommonSpriteColorType::AQUA);

    // Shuffled before the cut below, so that chance decides which candidates stay; otherwise the
    // smallest would always be kept.
    std::vector<int> wrongs = Sorvel::EnumerableExtensionMethods::ShuffleSafe(WrongCandidates(context->correctNumber, maxNumber));
    // With choiceCount 4 and answerCount 1, four candidates are cut to three. The cut only
    // shortens the list; too few candidates show up in the size check further down.
    if (static_cast<int>(wrongs.size()) > shape.choiceCount - shape.answerCount) wrongs.resize(static_cast<size_t>(shape.choiceCount - shape.answerCount));
    context->numbers = wrongs;
    // Added after the cut so that it cannot be dropped, then shuffled in so that it is not always
    // on the last button.
    context->numbers.push_back(context->correctNumber);
    Sorvel::EnumerableExtensionMethods::Shuffle(context->numbers);
    // A button without a number would leave the child a blank to tap.
    if (context->numbers.size() != buttons.size())
        throw Platform::InvalidOperationException("number grid: " + std::to_string(context->numbers.size()) + " numbers for " +
                                                  std::to_string(buttons.size()) + " buttons");
    for (size_t i = 0; i < buttons.size(); ++i) {
        NumberButton* button = buttons[i];
        const int index = static_cast<int>(i);
        // A tap handler cannot wait for a coroutine, so the task is started and left to run. The
        // captured context keeps the numbers alive for later taps.
        button->Setup(context->numbers[i], [this, context, index, button] { AnswerAsync(context, index, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberGridCore1Controller::AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button) {
    // The guard lives in the coroutine frame, so it lasts across the waits until the scene has
    // taken the answer, or until the early return after a miss.
    auto block = TapBlocker::Block("NumberGridCore1.Answer");
    const int number = context->numbers.at(static_cast<size_t>(index));
    VoiceUtils::Play(this, number, context->scene);
    // Comparing values is enough, since WrongCandidates leaves out the correct number and just one
    // button carries it.
    const bool isCorrect = number == context->correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    Platform::TextMesh* question = context->grid.texts.inner[static_cast<size_t>(context->questionIndex)];
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // A miss changes nothing in the Context, so the next tap is judged in the same way.
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    Sorvel::TextExtensionMethods::SetText(question, context->correctNumber);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The cell was filled in above, so the child sees the finished table while its formula is
    // read; the number is voiced once more afterwards.
    co_await GridTable::ReadCellFormulaAsync(context->grid, context->questionIndex, m_signText.Get(), m_equalText.Get());
    VoiceUtils::Play(this, context->correctNumber, nullptr);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Comes after the last pause, so the reveal has had its time before the scene goes on.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberGrid::NumberGridCore1
