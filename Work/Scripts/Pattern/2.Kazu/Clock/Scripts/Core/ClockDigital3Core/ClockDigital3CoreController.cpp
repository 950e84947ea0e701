/*
 * Shows one analog clock as the question and a row of digital clocks as the choices. Setup checks
 * that the times fit the digital buttons, stores them, loads both kinds of face and connects each
 * digital button to AnswerAsync by its index. That index picks the button and its time alike, so
 * m_digitalClockButtons and m_times must keep the same order. An answer plays its feedback, reads
 * the tapped time aloud and then reports either a miss or the finished task to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockDigital3Core/ClockDigital3CoreController.h"

#include <limits>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigital3CoreController, ClockDigital3CoreController);

namespace {
// The one analog clock may be of any size.
constexpr int kAnySizeId = std::numeric_limits<int>::max();
}  // namespace

// Unwraps the references into a new list in the same order, so a position here is also the
// position in m_times.
std::vector<DigitalClockButton*> ClockDigital3CoreController::DigitalButtons() const {
    std::vector<DigitalClockButton*> buttons;
    for (const auto& button : m_digitalClockButtons) buttons.push_back(button.Get());
    return buttons;
}

Platform::Task<> ClockDigital3CoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::OneOfThree);
    // The title takes no fill values, so it needs nothing from the load and is set while setupData
    // is at hand.
    setupData.SetRowTitle(task.titleCase, {});
    return SetupAsync(setupData, std::move(task.times), std::move(task.correct));
}

Platform::Task<> ClockDigital3CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct) {
    ClockCoreSetup::CheckChoices(times, correct, m_digitalClockButtons.size(), "analog to digital");
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // Both tasks are created before either is awaited; the faces are used further down, once both
    // results are in.
    auto analog = ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, kAnySizeId);
    auto digital = ClockCoreSetup::LoadDigitalFacesAndVoicesAsync(this, m_times, static_cast<int>(m_digitalClockButtons.size()));
    const auto analogFaces = co_await std::move(analog);
    const auto digitalFaces = co_await std::move(digital);

    // The question clock gets no callback, as the digital clocks alone take the answer.
    m_clockButton->Setup(analogFaces.at(0), *m_correct, nullptr);
    ClockCoreSetup::SetupButtons(DigitalButtons(), digitalFaces, m_times, [this](int index) { return AnswerAsync(index); });
}

Platform::Task<> ClockDigital3CoreController::AnswerAsync(int index) {
    // The block lives in the coroutine's frame, so it holds through the waits below and is
    // released at whichever exit is taken.
    auto block = TapBlocker::Block("ClockDigital3Core.Answer");
    const ClockTime& tapped = m_times.at(static_cast<size_t>(index));
    // Compares the pointers, not the readings: another record with the same hour and minute would
    // count as wrong.
    const bool isCorrect = tapped == m_correct;

    SeTypeExtensionMethods::Play(isCorrect);
    // The question clock answers for the choice, right or wrong.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_clockButton.Get(), isCorrect);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_workVoicePlayer->PlayAsync(tapped->VoiceFileNames()));
    // When the wait yields false the answer is dropped: neither a miss nor an Answer() reaches the
    // scene.
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // The checkmark goes on the tapped digital clock, while the other feedback plays on the
    // question clock.
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_digitalClockButtons.at(static_cast<size_t>(index)).Get());
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_clockButton.Get());
    m_clockButton->Play(*m_correct);
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
