#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockFindCore/ClockFindCoreController.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockFindCoreController, ClockFindCoreController);

Platform::Task<> ClockFindCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::OneOfThree);
    return SetupAsync(setupData, std::move(task.times), std::move(task.correct));
}

Platform::Task<> ClockFindCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct) {
    ClockCoreSetup::CheckChoices(times, correct, static_cast<std::size_t>(std::max(m_clockButtonCount, 0)), "find the clock");
    std::vector<glm::vec2> positions = ClockUtils::GetPositions(setupData.TaskId(), m_clockButtonCount);
    // A copy: the caller's record need not outlive the face load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    ClockCoreSetup::PlacedClocks placed = co_await ClockCoreSetup::PlaceClocksAsync(
        this, {m_face, m_clockButtonSource.Get(), m_parent.Get(), m_digitalClockButtonSource.Get()}, m_times, std::move(positions),
        [this](int index) { return AnswerAsync(index); });
    m_buttons = std::move(placed.buttons);
    m_clocks = std::move(placed.clocks);

    ClockChoiceRows::SetFindTheClockTitle(data, *m_correct);
}

Platform::Task<> ClockFindCoreController::AnswerAsync(int index) {
    // On digital clocks the named time's voice stops at the tap: the title names it in words the
    // clocks show in digits, so the child compares as it is still read.
    const bool stopTitle = m_face == ClockFace::Digital;
    return ClockCoreSetup::FindTheClockAsync({this, *m_scene, *m_workVoicePlayer, ClockCoreSetup::AsComponents(m_buttons)}, *m_clocks.at(static_cast<size_t>(index)),
                                             index, m_times.at(static_cast<size_t>(index)), m_correct, stopTitle);
}

}  // namespace MyProject
