/*
 * Asks for the number in one table cell, named by its colour and shape, and offers three numbers
 * to tap. SetupAsync picks m_targetCell and builds m_choices from that cell's count; the title,
 * the buttons and the judgement all derive from these two fields. AnswerAsync compares numbers
 * rather than positions, then has the cell read out and its number spoken before finishing.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable3/NumberTable3Controller.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberTable::NumberTable3 {

PLATFORM_REGISTER_COMPONENT(NumberTable3Controller, NumberTable3Controller);

namespace {
const std::vector<int> kCells{0, 1, 2, 3};
namespace Colors = CommonSpriteColorTypeExtensionMethods;
}  // namespace

Platform::Task<> NumberTable3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy is needed because SetRowTitle is called after the await, when the referenced argument
    // may be gone.
    const WorkMixPatternSetupData data = setupData;
    Open(data, {});
    m_targetCell = UsedValuesStatic::Get(kCells);
    BuildTable();
    CloneButtons(3, 1);
    // The choices must include the target's count, or no button could be right. Their order is
    // kept in m_choices because AnswerAsync turns a button index back into a number through it.
    m_choices = ChoiceNumbersCreator::Create(m_counts[static_cast<size_t>(m_targetCell)], 5, 9, 3, 1);
    co_await LoadAsync();
    ShowTable();
    SetupButtons(m_choices);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    MoveScaleParentChildren();
    const CommonSpriteColorType color = ColorOf(m_targetCell);
    const ShapeType shape = ShapeOf(m_targetCell);
    // Both title values come from the same target cell, each with its display text and its voice
    // file, so what is read and what is heard name the same cell.
    data.SetRowTitle({{"color", ColorTagExtensionMethods::GetStrongColorTag(color, Colors::GetName(color)), Colors::GetVoiceFileName(color)},
                      {"shape", ShapeTypeExtensionMethods::GetName(shape), ShapeTypeExtensionMethods::GetVoiceFileName(shape)}});
}

Platform::Task<> NumberTable3Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    auto block = TapBlocker::Block();
    const int chosen = m_choices[static_cast<size_t>(index)];
    const int correct = m_counts[static_cast<size_t>(m_targetCell)];
    // The tapped number is spoken before it is judged, so a wrong choice is heard too.
    m_workVoicePlayer->Play(VoiceUtils::GetVoiceFileName(chosen));
    const bool isCorrect = chosen == correct;
    SetTextComponent* target = m_countCells[static_cast<size_t>(m_targetCell)];
    // The target cell takes part in the feedback along with the button. A wrong tap then returns,
    // leaving m_targetCell and m_choices as they were for the next try.
    PlayFeedback(isCorrect, {button, target});
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(target);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Awaited before the number is played below, so the reading of the cell and the spoken number
    // do not overlap on the voice player.
    co_await ReadCellAsync(m_targetCell);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(target);
    auto number = m_workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(correct), false);
    co_await std::move(number);
    co_await AnswerAfterDelayAsync();
}

}  // namespace MyProject::NumberTable::NumberTable3
