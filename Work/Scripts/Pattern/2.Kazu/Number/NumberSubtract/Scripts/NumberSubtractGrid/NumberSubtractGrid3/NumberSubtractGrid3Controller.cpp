/*
 * Shows a subtraction table with one cell asked and has its number written by hand. SetupAsync
 * builds the table, hides the asked number and gives the canvas the correct number with a
 * callback. That callback runs OnPlayCorrectAsync, which fills the cell, reads its formula and
 * repeats the result. Both steps work on one shared Context, which holds the built table and the
 * asked index.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/NumberSubtractGrid3/NumberSubtractGrid3Controller.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionHandwriting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRowPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGridCore/Common/NumberSubtractGridTable.h"

namespace MyProject::NumberSubtractGrid::NumberSubtractGrid3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractGrid3Controller, NumberSubtractGrid3Controller);

namespace GridTable = NumberSubtractGridCore::GridTable;

// Owned through shared_ptr by the set-up and the callback, so the table data is still there when
// the correct answer is played after SetupAsync has ended.
struct NumberSubtractGrid3Controller::Context {
    GridTable::Built<ClickableCharacterText> grid;
    int correctNumber = 0;
    int questionIndex = 0;
    // Not owned; it is kept for the first voice call of the playback.
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberSubtractGrid3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const GridProblem problem = PickFromRow(setupData, GridRows::Screen::Handwriting);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const GridRows::Shape shape = GridRows::ShapeOf(*problem.master);
    context->grid = GridTable::Build(shape.column, shape.row, problem.patternMasters,
                                     {m_squareSource.Get(), m_minusText.Get(), m_numberTextLayoutSpacing,
                                      {m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor}},
                                     m_numberTextSource.Get());
    const GridTable::Table& table = context->grid.table;
    // The answer is written, not tapped, so the colliders of the top, left and inner numbers are
    // all switched off.
    for (const auto* list : {&context->grid.texts.top, &context->grid.texts.left, &context->grid.texts.inner})
        ClickableCharacterTextExtensionMethods::SetCollider2DEnabled(*list, false);

    // One index serves both table.answerNumbers and texts.inner, so the two lists must keep the
    // same order: index 2 asks for answerNumbers[2] and marks inner[2].
    context->questionIndex = GridTable::ChooseAskedIndex(table.answerNumbers);
    context->correctNumber = table.answerNumbers[static_cast<size_t>(context->questionIndex)];
    ClickableCharacterText* question = context->grid.texts.inner[static_cast<size_t>(context->questionIndex)];
    // Replaces the cell's text so that the answer is not on show; OnPlayCorrectAsync puts the
    // number back.
    question->SetText("?");
    SetColorComponentExtensionMethods::SetColor2(question, CommonSpriteColorType::AQUA);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->grid.texts.inner);
    setupData.SetRowTitle({});
    // The context is captured by value to keep it alive, while this is a plain pointer. The lambda
    // only returns the task, whose own frame holds a further share of the context.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    // onPlayCorrect is moved away here and must not be used afterwards.
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), setupData, context->correctNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberSubtractGrid3Controller::OnPlayCorrectAsync(std::shared_ptr<Context> context) {
    // The voice call is not awaited, so the animations and the new text start along with it.
    VoiceUtils::Play(this, context->correctNumber, context->scene);
    ClickableCharacterText* question = context->grid.texts.inner[static_cast<size_t>(context->questionIndex)];
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    // Must come before the formula is read, or the cell would still show the question mark.
    question->SetText(context->correctNumber);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    // Gives the number and its animation time before the formula begins; without this wait they
    // would overlap.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await GridTable::ReadCellFormulaAsync(context->grid, context->questionIndex, m_minusText.Get(), m_equalText.Get());
    // Says the number again as the result of the formula, this time without a scene.
    VoiceUtils::Play(this, context->correctNumber, nullptr);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    // Whoever awaits this task goes on only after this last pause, so the final animation has time
    // to show.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::NumberSubtractGrid::NumberSubtractGrid3
