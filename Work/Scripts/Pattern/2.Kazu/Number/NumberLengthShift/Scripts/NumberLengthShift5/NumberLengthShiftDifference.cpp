// The staggered difference work (variant 5): two ribbons at different marks; the child tells by a number button
// how many units longer the longer one is; on a right answer both slide to mark 0 and the difference is
// counted from the shorter's end, on its row, with arrows.
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLengthShift1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/NumberLengthShiftController.h"

namespace MyProject::NumberLength {

void NumberLengthShiftController::SetupDifference(const WorkNumberLengthShift1Master&, const WorkMixPatternSetupData& setupData) {
    // The longer ribbon stops a unit short of the ruler's end, so the two can lie apart.
    MakeRibbons(NumberLengthSteps::DifferenceLengths(m_answer, m_units - 1));
    m_choices = NumberLengthSteps::MakeDifferenceButtons(m_numberButtonSource.Get(), m_numberButtonLayoutSpacing, m_answer,
                                                         [this](int index, NumberButton* button) { return ChooseNumberAsync(index, button); });
    setupData.SetRowTitle({});
}

Platform::Task<> NumberLengthShiftController::ChooseNumberAsync(int index, NumberButton* button) {
    if (m_isAnswered) co_return;
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    if (!NumberLengthSteps::JudgeNumberButton(this, *m_workVoicePlayer, *m_scene, m_choices[static_cast<size_t>(index)], m_answer, button)) co_return;
    m_isAnswered = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    const size_t shorter = m_lengths[0] < m_lengths[1] ? 0 : 1;
    NumberLengthSteps::MoveToRow(m_correctNumberEffectParent.Get(), m_ribbons[shorter]->GetNode());
    if (!m_arrowSpriteRendererSource) throw Platform::NullReferenceException("the counted units' arrow template");
    m_counting.Prepare(*m_numberLengthTable, m_correctNumberEffectSource.Get(), m_arrowSpriteRendererSource.Get(), m_lengths[shorter], m_answer);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await SlideToZeroAsync();
    co_await m_counting.PlayAsync(this, m_tweenJumpSetting);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::NumberLength
