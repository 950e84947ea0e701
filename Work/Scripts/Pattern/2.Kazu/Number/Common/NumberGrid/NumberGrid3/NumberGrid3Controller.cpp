/*
 * Builds a number table with one asked inner cell, hands that cell's number to a handwriting
 * canvas and plays the reveal when the canvas calls back. SetupAsync puts the table, the asked
 * index and the number into a shared Context, and the callback passes this Context on to
 * OnPlayCorrectAsync. The reveal therefore works on the same cell that setup masked.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGrid3/NumberGrid3Controller.h"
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
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"

namespace MyProject::NumberGrid::NumberGrid3 {

PLATFORM_REGISTER_COMPONENT(NumberGrid3Controller, NumberGrid3Controller);

// State of one task. questionIndex is used on both table.answerNumbers and texts.inner, so the two
// lists must keep the same cell order.
struct NumberGrid3Controller::Context {
    GridTable::Built<ClickableCharacterText> grid;
    int correctNumber = 0;
    int questionIndex = 0;
    IWorkMixScene* scene = nullptr;
};

Platform::Task<> NumberGrid3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const GridProblem problem = Pick(setupData, Screen::Handwriting);
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->grid = GridTable::Build(problem.table,
                                     {m_squareSource.Get(), m_signText.Get(), SignTextOf(setupData), m_numberTextLayoutSpacing,
                                      {m_plusSquareColor, m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor}},
                                     m_numberTextSource.Get());
    const GridTable::Table& table = context->grid.table;
    // The cells are of a clickable type but serve only as display here; with their colliders off
    // they take no taps.
    for (const auto* list : {&context->grid.texts.top, &context->grid.texts.left, &context->grid.texts.inner})
        ClickableCharacterTextExtensionMethods::SetCollider2DEnabled(*list, false);

    context->questionIndex = AskedIndexOf(problem);
    // The number comes from the table, not from the cell's text, which is about to become "?".
    context->correctNumber = table.answerNumbers[static_cast<size_t>(context->questionIndex)];
    ClickableCharacterText* question = context->grid.texts.inner[static_cast<size_t>(context->questionIndex)];
    question->SetText("?");
    SetColorComponentExtensionMethods::SetColor2(question, CommonSpriteColorType::AQUA);
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->grid.texts.inner);
    setupData.SetRowTitle({});
    // The callback holds a copy of the shared_ptr, so the Context outlives SetupAsync. The
    // component itself is captured as a plain pointer and must still exist when the canvas calls.
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this, context] { return OnPlayCorrectAsync(context); };
    co_await NumberAdditionCore::Handwriting::SetupCanvasAsync(m_drawCharacterComponent.Get(), setupData, context->correctNumber, std::move(onPlayCorrect));
}

Platform::Task<> NumberGrid3Controller::OnPlayCorrectAsync(std::shared_ptr<Context> context) {
    VoiceUtils::Play(this, context->correctNumber, context->scene);
    ClickableCharacterText* question = context->grid.texts.inner[static_cast<size_t>(context->questionIndex)];
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(question);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    // The "?" is replaced before the first wait, so the cell already shows its number while the
    // formula is read out.
    question->SetText(context->correctNumber);
    SetColorComponentExtensionMethods::MarkAsRed2(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited so that the number is voiced, and the cell hops again, only after the formula has
    // been read.
    co_await GridTable::ReadCellFormulaAsync(context->grid, context->questionIndex, m_signText.Get(), m_equalText.Get());
    VoiceUtils::Play(this, context->correctNumber, nullptr);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(question);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::NumberGrid::NumberGrid3
