/*
 * Puts up a row of clocks and lets a tap on one of them answer for the time in the title. Setup
 * first checks the times, then fills the members, loads faces and voices, makes the buttons and at
 * last sets the title. Tap handlers are attached after the other members are filled, so
 * AnswerAsync finds the scene, player, times and buttons in place. The judging itself is done in
 * ClockCoreSetup::FindTheClockAsync.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockAnalog2Core/ClockAnalog2CoreController.h"

#include <algorithm>
#include <functional>
#include <string>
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

PLATFORM_REGISTER_COMPONENT(ClockAnalog2CoreController, ClockAnalog2CoreController);

namespace {
// The faces of a row of three clocks stay below the largest size.
constexpr int kMaxFaceSizeId = 2;
}  // namespace

Platform::Task<> ClockAnalog2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::OneOfThree);
    return SetupAsync(setupData, std::move(task.times), std::move(task.correct));
}

Platform::Task<> ClockAnalog2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct) {
    // The clamp keeps a negative count from turning into a huge unsigned number: -1 becomes 0, and
    // three times then fail as "3 times for 0 choices".
    ClockCoreSetup::CheckChoices(times, correct, static_cast<std::size_t>(std::max(m_clockButtonCount, 0)), "find the clock");
    // A copy: the caller's record need not outlive the face load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const std::vector<std::shared_ptr<Platform::Sprite>> faces = co_await ClockCoreSetup::LoadFacesAndVoicesAsync(this, m_times, m_clockButtonCount, kMaxFaceSizeId);

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_clockButtonSource.Get(), m_clockButtonCount,
                                                                          ClockUtils::GetPositions(data.TaskId(), m_clockButtonCount));
    ClockCoreSetup::SetupButtons(m_buttons, faces, m_times, [this](int index) { return AnswerAsync(index); });

    ClockChoiceRows::SetFindTheClockTitle(data, *m_correct);
}

// Button i was given time i, so one index serves both lists. The false leaves the title's voice
// running at the tap.
Platform::Task<> ClockAnalog2CoreController::AnswerAsync(int index) {
    return ClockCoreSetup::FindTheClockAsync({this, *m_scene, *m_workVoicePlayer, ClockCoreSetup::AsComponents(m_buttons)}, *m_buttons.at(static_cast<size_t>(index)),
                                             index, m_times.at(static_cast<size_t>(index)), m_correct, false);
}

}  // namespace MyProject
