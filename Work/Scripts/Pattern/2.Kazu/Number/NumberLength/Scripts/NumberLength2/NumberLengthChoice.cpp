// The choice works (variants 2 and 4): a column of ribbons from mark 0; the child taps the longest one, or
// the one of the named length.
#include <algorithm>
#include <numeric>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"

namespace MyProject::NumberLength {

// Draws the lengths and ties each ribbon to its index. In variant 2 the answer follows from the
// draw; in variant 4 it is fixed beforehand and the other ribbons are drawn around it.
void NumberLengthController::SetupChoice(const WorkNumberLength1Master& task, const WorkMixPatternSetupData& setupData) {
    const int count = task.SliderCount();
    std::vector<int> lengths;
    if (m_variant == 2) {
        lengths = Sorvel::EnumerableExtensionMethods::RandomElements(task.CorrectValues(), count);
        // The longest of the drawn lengths, not of the whole list: if 3 and 5 are drawn from 3, 5
        // and 8, the answer is 5.
        m_answer = *std::max_element(lengths.begin(), lengths.end());
    } else {
        // With 5 units, answer 3 and 3 ribbons, two are picked from 1, 2, 4 and 5. Leaving the
        // answer out keeps a second ribbon of the named length from appearing.
        std::vector<int> others;
        for (int v = 1; v <= m_units; ++v)
            if (v != m_answer) others.push_back(v);
        lengths = Sorvel::EnumerableExtensionMethods::RandomElements(others, count - 1);
        lengths.push_back(m_answer);
        // Without the shuffle the right ribbon would stand last.
        Sorvel::EnumerableExtensionMethods::Shuffle(lengths);
    }
    MakeRibbons(lengths);
    // The index is captured by value and looks up m_lengths, m_rowPositions and m_ribbons in
    // ChooseAsync, so the three must stay in the same order.
    for (size_t i = 0; i < m_ribbons.size(); ++i)
        ButtonEventExtensionMethods::SetOnClick2(m_ribbons[i], [this, i] { ChooseAsync(static_cast<int>(i)).Forget(); });
    if (m_variant == 2) setupData.SetRowTitle({});
    else setupData.SetRowTitle({NumberLengthSteps::LengthValue("length", m_answer)});
}

Platform::Task<> NumberLengthController::ChooseAsync(int index) {
    if (m_isAnswered) co_return;
    const std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    const int length = m_lengths[static_cast<size_t>(index)];
    // Two longest ribbons of one length are both right.
    if (!NumberLengthSteps::JudgeChoice(this, *m_workVoicePlayer, *m_scene, length, m_answer, m_variant == 4)) co_return;
    // Reached by a right tap alone; after a wrong one the work stays open for another try.
    m_isAnswered = true;
    const glm::vec2 size = m_sliderRectTransform->sizeDelta();
    const glm::vec2 row = m_rowPositions[static_cast<size_t>(index)];
    // The row's centre is x 0, so its left edge is at minus half the width. For a width of 1000,
    // 10 units and length 7, the ribbon ends at 700 - 500 = 200, and the offset is added to that.
    const float x = size.x * (static_cast<float>(length) / static_cast<float>(m_units)) - size.x / 2 + m_checkmarkOffset.x;
    // Worked out in the ribbons' pixels, wherever the checkmark stands.
    const glm::vec3 world = m_ribbons[static_cast<size_t>(index)]->GetNode()->Parent()->TransformPoint({x, row.y - size.y / 2 + m_checkmarkOffset.y, 0.0f});
    m_tweenCheckmark->GetNode()->SetPosition({world.x, world.y, m_tweenCheckmark->GetNode()->Position().z});
    m_tweenCheckmark->Play();
    if (m_variant == 4) {
        // Brings the count to the row of the tapped ribbon before its numbers are laid out.
        NumberLengthSteps::MoveToRow(m_correctNumberEffectParent.Get(), m_ribbons[static_cast<size_t>(index)]->GetNode());
        PrepareCounting(0, length, false);
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (m_variant == 4) {
        co_await PlayCountingAsync();
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::NumberLength
