// The difference work (variant 5): two ribbons from mark 0; the child tells by a number button how many
// units longer the longer one is, and the difference is counted beside the shorter.
#include <algorithm>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"

namespace MyProject::NumberLength {

void NumberLengthController::SetupDifference(const WorkNumberLength1Master&, const WorkMixPatternSetupData& setupData) {
    MakeRibbons(NumberLengthSteps::DifferenceLengths(m_answer, m_units));
    m_choices = NumberLengthSteps::MakeDifferenceButtons(m_numberButtonSource.Get(), m_numberButtonLayoutSpacing, m_answer,
                                                         [this](int index, NumberButton* button) { return ChooseNumberAsync(index, button); });
    setupData.SetRowTitle({});
}

Platform::Task<> NumberLengthController::ChooseNumberAsync(int index, NumberButton* button) {
    if (m_isAnswered) co_return;
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    if (!NumberLengthSteps::JudgeNumberButton(this, *m_workVoicePlayer, *m_scene, m_choices[static_cast<size_t>(index)], m_answer, button)) co_return;
    m_isAnswered = true;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The units the shorter ribbon lacks, counted on its row from its right end.
    const size_t shorter = m_lengths[0] < m_lengths[1] ? 0 : 1;
    NumberLengthSteps::MoveToRow(m_correctNumberEffectParent.Get(), m_ribbons[shorter]->GetNode());
    PrepareCounting(m_lengths[shorter], m_answer, true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await PlayCountingAsync();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::NumberLength
