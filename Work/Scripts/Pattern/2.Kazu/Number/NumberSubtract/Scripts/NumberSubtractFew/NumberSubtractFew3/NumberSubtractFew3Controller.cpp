/*
 * Sets up a subtraction screen whose answer is reached by stepping a counter rather than by
 * picking a button. SetupAsync draws one problem, writes its two numbers and a 0 into the texts,
 * prepares the number line with the same problem, and then hands the texts, both buttons and a
 * playback callback to NumberSubtractCounter. From there the counter drives the screen, and this
 * class only supplies the number line's animation.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew3/NumberSubtractFew3Controller.h"
#include <utility>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractCounter.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractFew::NumberSubtractFew3 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractFew3Controller, NumberSubtractFew3Controller);

namespace {
constexpr float kHopInterval = 0.25f;
}  // namespace

Platform::Task<> NumberSubtractFew3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The problem leaves at least 1, so the counter from 0 has a change to reach it with.
    const WorkNumberSubtract1PatternMaster problem = NumberSubtractRowPicker::Pick(setupData);
    IWorkMixScene* scene = setupData.WorkMixScene();

    CountingChoice::ShowNumber(m_rightNumberText.Get(), problem.RightNumber());
    CountingChoice::ShowNumber(m_leftNumberText.Get(), problem.LeftNumber());
    CountingChoice::ShowNumber(m_currentNumberText.Get(), 0);
    // Set up before the counter starts, because the counter's callback plays this same line. The
    // line's ends come from the task row, while the last argument is fixed at 1.
    m_numberLine->Setup(setupData.Row().Int("line_start"), setupData.Row().Int("line_end"), problem, 1);

    // The callback captures this and reads m_numberLine when it runs, not now. The counter that
    // Start returns is kept in m_counter, so this component still shares ownership of it after
    // SetupAsync has returned.
    NumberSubtractCounter::Screen screen{this, scene, m_currentNumberText.Get(), m_questionText.Get(), {}, {}, {},
                                         [this] { return m_numberLine->PlayAsync(kHopInterval); }};
    // The counter cannot pass the answer.
    m_counter = NumberSubtractCounter::Start(std::move(screen), m_plusButton.Get(), m_minusButton.Get(), 0, 0, problem.ResultNumber(),
                                             problem.ResultNumber());

    NumberSubtractRowPicker::SetNumbersTitle(setupData, problem.LeftNumber(), problem.RightNumber());
    co_return;
}

}  // namespace MyProject::NumberSubtractFew::NumberSubtractFew3
