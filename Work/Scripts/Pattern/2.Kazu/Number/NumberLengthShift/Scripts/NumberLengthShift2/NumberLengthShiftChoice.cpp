// The staggered choice works (variants 2 and 4): ribbons at different marks; the child taps the longest one, or
// the one of the named length, and on a right tap every ribbon slides to start at mark 0.
#include <algorithm>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLengthShift1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/NumberLengthShiftController.h"

namespace MyProject::NumberLength {

void NumberLengthShiftController::SetupChoice(const WorkNumberLengthShift1Master& task, const WorkMixPatternSetupData& setupData) {
    const int count = task.SliderCount();
    std::vector<int> lengths;
    if (m_variant == 2) {
        lengths = Sorvel::EnumerableExtensionMethods::RandomElements(task.CorrectValues(), count);
    } else {
        // The other ribbons take other lengths of the task's own list.
        std::vector<int> others;
        for (int v : task.CorrectValues())
            if (v != m_answer) others.push_back(v);
        lengths = Sorvel::EnumerableExtensionMethods::RandomElements(others, count - 1);
        lengths.push_back(m_answer);
        Sorvel::EnumerableExtensionMethods::Shuffle(lengths);
    }
    MakeRibbons(lengths);
    if (m_variant == 2) m_answer = *std::max_element(m_lengths.begin(), m_lengths.end());
    for (size_t i = 0; i < m_ribbons.size(); ++i)
        ButtonEventExtensionMethods::SetOnClick2(m_ribbons[i], [this, i] { ChooseAsync(static_cast<int>(i)).Forget(); });
    if (m_variant == 2) setupData.SetRowTitle({});
    else setupData.SetRowTitle({NumberLengthSteps::LengthValue("length", m_answer)});
}

Platform::Task<> NumberLengthShiftController::ChooseAsync(int index) {
    if (m_isAnswered) co_return;
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const size_t i = static_cast<size_t>(index);
    const int length = m_lengths[i];
    // Two longest ribbons of one length are both right.
    if (!NumberLengthSteps::JudgeChoice(this, *m_workVoicePlayer, *m_scene, length, m_answer, m_variant == 4)) co_return;
    m_isAnswered = true;
    // Under the chosen ribbon, at its right end, so that it slides with it.
    const glm::vec2 size = m_sliderRectTransform->sizeDelta();
    const float unit = m_numberLengthTable->ScaleLayoutSpacing();
    Platform::Node* mark = m_tweenCheckmark->GetNode();
    mark->SetParent(m_ribbons[i]->GetNode(), false);
    mark->SetLocalPosition({size.x * (static_cast<float>(length) / static_cast<float>(m_units)) - size.x / 2 + unit * static_cast<float>(m_places[i].first) +
                                m_checkmarkOffset.x,
                            m_checkmarkOffset.y - size.y / 2, 0.0f});
    m_tweenCheckmark->Play();
    if (m_variant == 4) {
        // Where the chosen ribbon lies once it has slid to mark 0.
        NumberLengthSteps::MoveToRow(m_correctNumberEffectParent.Get(), m_ribbons[i]->GetNode());
        m_counting.Prepare(*m_numberLengthTable, m_correctNumberEffectSource.Get(), nullptr, 0, length);
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await SlideToZeroAsync();
    if (m_variant == 2) {
        co_await WorkMixConst::DelayCorrectSecondsShort(this);
    } else {
        co_await m_counting.PlayAsync(this, m_tweenJumpSetting);
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::NumberLength
