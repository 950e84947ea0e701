/*
 * Copies one digital clock into a set of buttons and has the child tap the one that shows the time
 * named in the title. The row overload draws the times and passes them to the explicit overload,
 * which checks and stores them, waits for faces and voices, and then places the buttons and fills
 * the title. A tap returns to AnswerAsync with an index that m_buttons and m_times share, and
 * ClockCoreSetup judges it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockDigital2Core/ClockDigital2CoreController.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigital2CoreController, ClockDigital2CoreController);

Platform::Task<> ClockDigital2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::OneOfThree);
    // This overload is no coroutine and its local task dies on return, so the times are moved into
    // by-value parameters that the other overload's coroutine owns.
    return SetupAsync(setupData, std::move(task.times), std::move(task.correct));
}

Platform::Task<> ClockDigital2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct) {
    // A negative count becomes 0 before the cast, since -1 as std::size_t would be a huge number.
    ClockCoreSetup::CheckChoices(times, correct, static_cast<std::size_t>(std::max(m_clockButtonCount, 0)), "find the digital clock");
    const std::vector<glm::vec2> positions = ClockUtils::GetPositions(setupData.TaskId(), m_clockButtonCount);
    // A copy: the caller's record need not outlive the face load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    m_scene = setupData.WorkMixScene();
    // Kept in members because taps read them after this coroutine has ended.
    m_times = std::move(times);
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const auto faces = co_await ClockCoreSetup::LoadDigitalFacesAndVoicesAsync(this, m_times, m_clockButtonCount);

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_digitalClockButtonSource.Get(), m_clockButtonCount, positions);
    ClockCoreSetup::SetupButtons(m_buttons, faces, m_times, [this](int index) { return AnswerAsync(index); });

    ClockChoiceRows::SetFindTheClockTitle(data, *m_correct);
}

Platform::Task<> ClockDigital2CoreController::AnswerAsync(int index) {
    // The named time's voice stops at the tap.
    return ClockCoreSetup::FindTheClockAsync({this, *m_scene, *m_workVoicePlayer, ClockCoreSetup::AsComponents(m_buttons)}, *m_buttons.at(static_cast<size_t>(index)),
                                             index, m_times.at(static_cast<size_t>(index)), m_correct, true);
}

}  // namespace MyProject
