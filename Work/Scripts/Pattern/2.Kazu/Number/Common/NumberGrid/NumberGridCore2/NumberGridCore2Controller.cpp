/*
 * Shows a number table with one wrong inner value and lets the child tap the cell that is wrong.
 * SetupAsync builds the table with its right values, then writes a copy with one value replaced
 * onto the inner cells, each wired to AnswerAsync with its index. AnswerAsync compares indexes:
 * another cell counts as a miss, while the wrong one is marked, explained by its formula,
 * corrected and reported to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore2/NumberGridCore2Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"

namespace MyProject::NumberGrid::NumberGridCore2 {

PLATFORM_REGISTER_COMPONENT(NumberGridCore2Controller, NumberGridCore2Controller);

// State of one task. grid.table keeps the right values and shown holds what the child sees; they
// differ only at incorrectIndex.
struct NumberGridCore2Controller::Context {
    GridTable::Built<ClickableCharacterText> grid;
    int correctNumber = 0;
    int incorrectIndex = 0;
    std::vector<int> shown;  // the inner values with the wrong one written in
    IWorkMixScene* scene = nullptr;
};

// The wrong value is a direct neighbour, so the error is a small one. With maxNumber 20, a correct
// 5 becomes 4 or 6, a correct 1 becomes 2 and a correct 19 becomes 18. For correct numbers from 1
// to maxNumber a neighbour exists as long as maxNumber is above 2.
int NumberGridCore2Controller::ChooseWrongValue(int correctNumber, int maxNumber) {
    std::vector<int> candidates;
    for (int n : {correctNumber - 1, correctNumber + 1})
        if (n >= 1 && n < maxNumber) candidates.push_back(n);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates, 0);
}

Platform::Task<> NumberGridCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const GridProblem problem = Pick(setupData, Screen::WrongCell);
    co_await SetupAsync(setupData, problem, setupData.Row().Int("max_number"));
}

Platform::Task<> NumberGridCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const GridProblem& problem, int maxNumber) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->grid = GridTable::Build(problem.table,
                                     {m_squareSource.Get(), m_signText.Get(), SignTextOf(setupData), m_numberTextLayoutSpacing,
                                      {m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor}},
                                     m_numberTextSource.Get());

    context->incorrectIndex = AskedIndexOf(problem);
    context->correctNumber = context->grid.table.answerNumbers[static_cast<size_t>(context->incorrectIndex)];
    std::vector<int>& shown = context->shown;
    // A copy, so that the error goes only into the shown values and the table stays right.
    shown = context->grid.table.answerNumbers;
    shown[static_cast<size_t>(context->incorrectIndex)] = ChooseWrongValue(context->correctNumber, maxNumber);

    // Only inner cells can be the answer, so the header cells on the top and left take no taps.
    ClickableCharacterTextExtensionMethods::SetCollider2DEnabled(context->grid.texts.top, false);
    ClickableCharacterTextExtensionMethods::SetCollider2DEnabled(context->grid.texts.left, false);
    for (size_t i = 0; i < context->grid.texts.inner.size(); ++i) {
        ClickableCharacterText* text = context->grid.texts.inner[i];
        const int index = static_cast<int>(i);
        // Overwrites the text from Build with the shown value, which is how the wrong number
        // reaches the screen.
        text->Setup(shown[i], [this, context, index, text] { AnswerAsync(context, index, text).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->grid.texts.inner);
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberGridCore2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* text) {
    auto block = TapBlocker::Block("NumberGridCore2.Answer");
    // Voices what the cell shows, not what is right: a 7 shown as 8 is read as 8.
    VoiceUtils::Play(this, context->shown.at(static_cast<size_t>(index)), context->scene);
    // Judged by place, not by value, because the wrong value may also stand correctly in another
    // cell. If a 7 is shown as 8, a cell that rightly holds 8 must still be a miss.
    const bool isCorrect = index == context->incorrectIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(text, isCorrect);
    if (!isCorrect) {
        context->scene->Miss();
        co_return;
    }
    // The tapped cell keeps its wrong number for now and is only marked; the formula is read
    // first, and the correction follows as its result.
    SetColorComponentExtensionMethods::MarkAsRed2(text);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(text);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await GridTable::ReadCellFormulaAsync(context->grid, index, m_signText.Get(), m_equalText.Get());
    VoiceUtils::Play(this, context->correctNumber, nullptr);
    // Written together with the voice of the right number, so the child hears and sees the
    // correction at once.
    text->SetText(context->correctNumber);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(text);
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // The answered cell's own hop, as at the tap; the jump belongs to the read-out.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reached only for the wrong cell, after the last pause, so the corrected table stays in view
    // before the scene goes on.
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberGrid::NumberGridCore2
