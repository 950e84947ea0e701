/*
 * Shows digital clocks that are all right and ends the task once each has been tapped. Setup gets
 * the positions, fills the members, loads faces and voices, then copies the source clock and
 * connects the taps. AnswerAsync passes each tap to ClockCoreSetup::TapToCheckAsync together with
 * m_toFind, the one record of what is left that all taps share.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockDigital1Core/ClockDigital1CoreController.h"

#include <utility>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigital1CoreController, ClockDigital1CoreController);

Platform::Task<> ClockDigital1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::TapToCheck);
    // The title case comes out of the draw, so the times are drawn first; the title is set before
    // loading starts.
    setupData.SetRowTitle(task.titleCase, {});
    return SetupAsync(setupData, std::move(task.times));
}

Platform::Task<> ClockDigital1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times) {
    const int count = static_cast<int>(times.size());
    // Checked before anything loads: one time has no place of its own.
    const std::vector<glm::vec2> positions = ClockUtils::GetPositions(setupData.TaskId(), count);
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_toFind = CorrectIndices::Create(count);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const auto faces = co_await ClockCoreSetup::LoadDigitalFacesAndVoicesAsync(this, m_times, count);

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_digitalClockButtonSource.Get(), count, positions);
    ClockCoreSetup::SetupButtons(m_buttons, faces, m_times, [this](int index) { return AnswerAsync(index); });
}

// m_toFind is dereferenced without a test: setup fills it before any button can call this. It goes
// by reference, so a removal made by one tap is seen by the next.
Platform::Task<> ClockDigital1CoreController::AnswerAsync(int index) {
    return ClockCoreSetup::TapToCheckAsync({this, *m_scene, *m_workVoicePlayer, ClockCoreSetup::AsComponents(m_buttons)}, *m_buttons.at(static_cast<size_t>(index)),
                                           index, m_times.at(static_cast<size_t>(index)), *m_toFind);
}

}  // namespace MyProject
