/*
 * Runs a screen of placed clocks where one index ties together a time, a button and a clock. The
 * row overload draws the task, sets the title and passes the times on; the other overload fills
 * the members and awaits the placing of the clocks, whose taps come back to AnswerAsync with their
 * index. All taps share m_toFind, which is created once per setup for the number of times.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockTapCheckCore/ClockTapCheckCoreController.h"

#include <utility>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockTapCheckCoreController, ClockTapCheckCoreController);

Platform::Task<> ClockTapCheckCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::TapToCheck);
    setupData.SetRowTitle(task.titleCase, {});
    return SetupAsync(setupData, std::move(task.times));
}

Platform::Task<> ClockTapCheckCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times) {
    // Taken while times is still full: it is moved into m_times below, and m_toFind needs the
    // count after that.
    const int count = static_cast<int>(times.size());
    // Checked before anything loads: one time has no place of its own.
    std::vector<glm::vec2> positions = ClockUtils::GetPositions(setupData.TaskId(), count);
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_toFind = CorrectIndices::Create(count);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // The scene, times, voice player and m_toFind are set before this await because the tap
    // callback handed over here leads to code that reads them.
    ClockCoreSetup::PlacedClocks placed = co_await ClockCoreSetup::PlaceClocksAsync(
        this, {m_face, m_clockButtonSource.Get(), m_parent.Get(), m_digitalClockButtonSource.Get()}, m_times, std::move(positions),
        [this](int index) { return AnswerAsync(index); });
    m_buttons = std::move(placed.buttons);
    m_clocks = std::move(placed.clocks);
}

Platform::Task<> ClockTapCheckCoreController::AnswerAsync(int index) {
    return ClockCoreSetup::TapToCheckAsync({this, *m_scene, *m_workVoicePlayer, ClockCoreSetup::AsComponents(m_buttons)}, *m_clocks.at(static_cast<size_t>(index)),
                                           index, m_times.at(static_cast<size_t>(index)), *m_toFind);
}

}  // namespace MyProject
