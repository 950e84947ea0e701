/*
 * Asks for the number missing from one cell of the table. SetupAsync draws that cell, builds the
 * table, field and buttons, and waits for loading before it fills them in. AnswerAsync then
 * compares the tapped choice with the count of the same cell, so m_questionCell and m_choices have
 * to stay unchanged from setup to the correct answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable1/NumberTable1Controller.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberTable::NumberTable1 {

PLATFORM_REGISTER_COMPONENT(NumberTable1Controller, NumberTable1Controller);

namespace {
const std::vector<int> kCells{0, 1, 2, 3};
}  // namespace

Platform::Task<> NumberTable1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy, because the reference parameter may no longer be valid once the coroutine resumes
    // after LoadAsync, and the row title is set from it at the end.
    const WorkMixPatternSetupData data = setupData;
    Open(data, {.hasField = true});
    BuildShapeList();
    m_questionCell = UsedValuesStatic::Get(kCells);
    BuildTable();
    BuildField();
    CloneButtons(3, 3);
    // Needs m_questionCell already drawn. The 3 has to match the button count above, because
    // AnswerAsync looks the tapped number up in m_choices by button index.
    m_choices = ChoiceNumbersCreator::Create(m_counts[static_cast<size_t>(m_questionCell)], 5, 9, 3, 1);
    co_await LoadAsync();
    ShowTable();
    SetTextComponentExtensionMethods::SetAquaQuestionText2(m_countCells[static_cast<size_t>(m_questionCell)]);
    ShowField();
    SetupButtons(m_choices);
    MoveScaleParentChildren();
    ScaleField();
    data.SetRowTitle({});
}

Platform::Task<> NumberTable1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Lives in the coroutine frame: on a wrong answer it goes at the early return, on a correct
    // one it lasts through the whole closing sequence.
    auto block = TapBlocker::Block();
    const int correct = m_counts[static_cast<size_t>(m_questionCell)];
    const bool isCorrect = m_choices[static_cast<size_t>(index)] == correct;
    SetTextComponent* cell = m_countCells[static_cast<size_t>(m_questionCell)];
    m_workVoicePlayer->Stop();
    PlayFeedback(isCorrect, {button, cell});
    // A wrong tap ends before the number is written into the cell, and the choices stay as they
    // are for another try.
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetTextComponentExtensionMethods::SetText2(cell, correct);
    SetColorComponentExtensionMethods::MarkAsRed2(cell);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(cell);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited one after the other, so the cell is read out before its shapes are counted, and the
    // hops follow both.
    co_await ReadCellAsync(m_questionCell);
    co_await CountShapesAsync(m_questionCell);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(cell);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await AnswerAfterDelayAsync();
}

}  // namespace MyProject::NumberTable::NumberTable1
