/*
 * Runs the screen on which one inner cell of a subtraction table shows a wrong answer and the
 * child has to tap it. SetupAsync builds the table, draws the cell, writes a wrong number into it
 * and gives each inner text a tap handler. A tap runs AnswerAsync: a wrong one is only reported to
 * the scene, while the right one reads the formula, puts the true answer in and then reports.
 * Setup and handlers share one Context.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGridCore/NumberSubtractGridCore2/NumberSubtractGridCore2Controller.h"
#include <string>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGridCore/Common/NumberSubtractGridTable.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGridCore::NumberSubtractGridCore2 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGridCore2Controller, NumberSubtractGridCore2Controller);

// Held by a shared_ptr that the tap handlers capture, so it outlives the SetupAsync call that
// creates it.
struct NumberSubtractGridCore2Controller::Context {
    GridTable::Table table;
    GridTable::Texts<ClickableCharacterText> texts;
    int correctNumber = 0;
    // Index of the wrong cell, valid alike for answerNumbers, texts.inner and shown, which run in
    // the same order.
    int incorrectIndex = 0;
    std::vector<int> shown;  // the inner values with the wrong one written in
    IWorkMixScene* scene = nullptr;
};

// Draws from the numbers one below and one above the answer, kept to 1 or more and strictly below
// maxNumber. With maxNumber 19, an answer of 1 leaves only 2, 18 leaves only 17, and 7 draws
// between 6 and 8.
int NumberSubtractGridCore2Controller::ChooseWrongValue(int correctNumber, int maxNumber) {
    std::vector<int> candidates;
    for (int n : {correctNumber - 1, correctNumber + 1})
        if (n >= 1 && n < maxNumber) candidates.push_back(n);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates, 0);
}

Platform::Task<> NumberSubtractGridCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtractGrid1Master& master,
                                                               const std::vector<WorkNumberSubtract1PatternMaster>& patternMasters, int maxNumber) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const GridRows::Shape shape = GridRows::ShapeOf(master);
    // Throws if the shape needs more columns or rows than there are patterns, before any square is
    // laid.
    context->table = GridTable::Make(shape.column, shape.row, patternMasters);
    const GridTable::Places places = GridTable::Positions(shape.column, shape.row, m_numberTextLayoutSpacing);
    GridTable::LaySquares(m_squareSource.Get(), places, {m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor});
    GridTable::PlaceSign(m_minusText.Get(), places.corner);
    context->texts = GridTable::LayTexts(m_numberTextSource.Get(), places);

    context->incorrectIndex = GridTable::ChooseAskedIndex(context->table.answerNumbers);
    context->correctNumber = context->table.answerNumbers[static_cast<size_t>(context->incorrectIndex)];
    std::vector<int>& shown = context->shown;
    // A copy, so the table keeps the true answers: the formula and correctNumber come from the
    // table, while the number a cell shows and speaks when tapped comes from shown.
    shown = context->table.answerNumbers;
    shown[static_cast<size_t>(context->incorrectIndex)] = ChooseWrongValue(context->correctNumber, maxNumber);

    for (size_t i = 0; i < context->texts.top.size(); ++i) context->texts.top[i]->SetText(context->table.horizontalNumbers[i]);
    for (size_t i = 0; i < context->texts.left.size(); ++i) context->texts.left[i]->SetText(context->table.verticalNumbers[i]);
    // The heads are the same clickable texts as the inner cells, so their colliders are turned off
    // to leave only the answers open to taps.
    ClickableCharacterTextExtensionMethods::SetCollider2DEnabled(context->texts.top, false);
    ClickableCharacterTextExtensionMethods::SetCollider2DEnabled(context->texts.left, false);
    for (size_t i = 0; i < context->texts.inner.size(); ++i) {
        ClickableCharacterText* text = context->texts.inner[i];
        const int index = static_cast<int>(i);
        // Capturing context by value keeps it alive as long as the handler. Forget lets the tap
        // return while the answer sequence runs on unawaited.
        text->Setup(shown[i], [this, context, index, text] { AnswerAsync(context, index, text).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->texts.inner);
    IWorkMixSceneExtensionMethods::SetTitleText(*context->scene,
                                                "<style=em>ひだり</style>の  すうじから  <style=em>うえ</style>の  すうじを  <style=em>ひいた  "
                                                "こたえ</style>が\n<style=em>まちがっている</style>  すうじは  どれかな？",
                                                "work_header_kazu_1/062_work_header_kazu_1.ogg");
    co_return;
}

Platform::Task<> NumberSubtractGridCore2Controller::AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* text) {
    // Lives in the coroutine's frame, so the block spans the awaits of both branches and ends when
    // the coroutine does.
    auto block = TapBlocker::Block("NumberSubtractGridCore2.Answer");
    // Speaks the number as shown: the wrong cell says its wrong number here, and the true one only
    // after the formula.
    VoiceUtils::Play(this, context->shown.at(static_cast<size_t>(index)), context->scene);
    // Compared by index, not by value, because the number written into the wrong cell can equal
    // the true answer of another cell.
    const bool isCorrect = index == context->incorrectIndex;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(text, isCorrect);
    // After a wrong tap the numbers stay as they are, and the right cell is not given away.
    if (!isCorrect) {
        co_await context->scene->Answer(false, false, nullptr);
        co_return;
    }
    SetColorComponentExtensionMethods::MarkAsRed2(text);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(text);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    const GridTable::Table& table = context->table;
    // Dividing by the column count gives the row, and the remainder gives the column: with 3
    // columns, index 5 is row 1 and column 2, so left[1] and top[2] jump.
    co_await GridTable::ReadFormulaAsync(context->texts.left[static_cast<size_t>(index / table.column)], table.LeftNumberOf(index), m_minusText.Get(),
                                         context->texts.top[static_cast<size_t>(index % table.column)], table.TopNumberOf(index), m_equalText.Get());
    VoiceUtils::Play(this, context->correctNumber, nullptr);
    // Comes after the formula, so the wrong number stays on the cell while the formula is read.
    // Only the text changes; shown still holds the wrong value.
    text->SetText(context->correctNumber);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(text);
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // This jump is not awaited; the delay after it gives it time before the scene is told of the
    // right answer.
    TweenJumpOneShotExtensionMethods::PlayJumpOneShot(text);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGridCore::NumberSubtractGridCore2
