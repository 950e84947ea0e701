/*
 * Sets up panels of formulas and differences to be joined by dragged lines, and finishes the work
 * after enough right lines. SetupAsync gives both panels of a row the same target, shuffles the
 * two sides separately and registers AnswerAsync as the handler for a finished line. AnswerAsync
 * has the line judged, counts the right ones in m_rightLines and reports to the scene when the
 * count is reached. Scene, voice player and count are members because they must last from setup
 * through the later hits.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore16/NumberSubtractTwoDigitCore16Controller.h"
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractConnectJudge.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractRowPicker.h"

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore16 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractTwoDigitCore16Controller, NumberSubtractTwoDigitCore16Controller);

namespace {
// A fixed number, not taken from the rows or panels, so at least this many pairs must be joinable
// or the scene is never answered.
constexpr int kRightLinesToAnswer = 2;

// Shuffles indices rather than rows, so one index still finds both the row and its target. A count
// of 3 starts as 0, 1, 2; a count of 0 starts empty.
std::vector<size_t> ShuffledOrder(size_t count) {
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    return Sorvel::EnumerableExtensionMethods::ShuffleSafe(order);
}
}  // namespace

Platform::Task<> NumberSubtractTwoDigitCore16Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const std::vector<WorkNumberSubtract1PatternMaster> rows = NumberSubtractRowPicker::PickPair(setupData);
    co_await SetupAsync(setupData, rows);
}

Platform::Task<> NumberSubtractTwoDigitCore16Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                    const std::vector<WorkNumberSubtract1PatternMaster>& patternMasters) {
    m_scene = setupData.WorkMixScene();
    // Reset here so that a repeated setup does not carry over lines already counted.
    m_rightLines = 0;
    // Created after m_scene is set, since it takes the scene. The panels receive only a raw
    // pointer, so this member must keep the player alive.
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // One target per row, shared by its two panels: a difference matches only its own row's formula,
    // also when another row has the same difference.
    std::vector<Particle3::PanelTarget> targets;
    // The loop variable is a reference so that the address is that of the row in the vector; a
    // copy would give the address of a temporary loop variable.
    for (const WorkNumberSubtract1PatternMaster& row : patternMasters) targets.push_back(Particle3::PanelTarget::Of(&row));
    // With rows 15 - 6 and 12 - 4, a left order of 1, 0 and a right order of 0, 1 put 12 - 4
    // opposite 9, and its own 8 one place lower.
    const std::vector<size_t> leftOrder = ShuffledOrder(patternMasters.size());
    const std::vector<size_t> rightOrder = ShuffledOrder(patternMasters.size());
    // Stops at the shorter of panels and rows, so neither index runs past its end.
    for (size_t i = 0; i < m_leftPanels.size() && i < leftOrder.size(); ++i) {
        const WorkNumberSubtract1PatternMaster& row = patternMasters[leftOrder[i]];
        m_leftPanels[i]->Setup(std::to_string(row.LeftNumber()) + " - " + std::to_string(row.RightNumber()), "", m_voicePlayer.get(),
                               targets[leftOrder[i]]);
    }
    for (size_t i = 0; i < m_rightPanels.size() && i < rightOrder.size(); ++i)
        m_rightPanels[i]->Setup(std::to_string(patternMasters[rightOrder[i]].ResultNumber()), "", m_voicePlayer.get(), targets[rightOrder[i]]);

    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [this](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(start, end, line, isCorrect);
        };
    m_dragConnectComponent->Setup<Particle3::IPanel>(m_scene, {}, std::move(onHit));
    setupData.SetRowTitle({});

    // The shuffle leaves the matching panel at no fixed place, so the first right panel that
    // accepts the first formula is searched for. If none does, the tutorial is not set up.
    if (setupData.TaskId() == 1 && !m_leftPanels.empty())
        for (const Platform::Ref<Particle3::TextPanel>& right : m_rightPanels)
            if (m_leftPanels[0]->CanConnect(right.Get())) {
                m_dragTutorial->Setup(m_leftPanels[0]->DragConnectDot(), right->DragConnectDot());
                break;
            }
    co_return;
}

Platform::Task<> NumberSubtractTwoDigitCore16Controller::AnswerAsync(Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line,
                                                                     bool isCorrect) {
    // Lives in the coroutine frame, so it lasts through the judging, the pause and the scene's
    // answer, and ends with whichever co_return is taken.
    auto block = TapBlocker::Block("NumberSubtractTwoDigitCore16.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    auto judged = NumberSubtractConnectJudge::JudgeAsync(this, m_scene, *m_voicePlayer, start, end, line, isCorrect);
    // A line not judged right leaves the count unchanged.
    if (!co_await judged) co_return;
    // The first right line makes the count 1 and returns; the second makes it 2 and goes on to the
    // answer.
    if (++m_rightLines < kRightLinesToAnswer) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may be destroyed during the pause, so the reference is tested before m_scene
    // is read.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore16
