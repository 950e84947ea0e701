#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockDigital2Core/ClockDigital2CoreController.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockDigital2CoreController, ClockDigital2CoreController);

Platform::Task<> ClockDigital2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct) {
    ClockCoreSetup::CheckChoices(times, correct, static_cast<std::size_t>(std::max(m_clockButtonCount, 0)), "find the digital clock");
    const std::vector<glm::vec2> positions = ClockUtils::GetPositions(setupData.TaskId(), m_clockButtonCount);
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const auto faces = co_await ClockCoreSetup::LoadDigitalFacesAndVoicesAsync(this, m_times, m_clockButtonCount);

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_digitalClockButtonSource.Get(), m_clockButtonCount, positions);
    ClockCoreSetup::SetupButtons(m_buttons, faces, m_times, [this](int index) { return AnswerAsync(index); });

    IWorkMixSceneExtensionMethods::SetTitleText(*m_scene, "「" + StringExtensionMethods::Em(m_correct->FullWidthText()) + "」の  とけいは  どれかな？",
                                                {m_correct->HourVoiceFileName(), m_correct->MinuteVoiceFileName(), "work_header_2/014_work_header_2.ogg"});
}

Platform::Task<> ClockDigital2CoreController::AnswerAsync(int index) {
    auto block = TapBlocker::Block("ClockDigital2Core.Answer");
    const ClockTime& tapped = m_times.at(static_cast<size_t>(index));
    const bool isCorrect = tapped == m_correct;
    DigitalClockButton* button = m_buttons.at(static_cast<size_t>(index));

    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_buttons);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(m_buttons);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Right or wrong, the tapped time is read aloud.
    co_await m_workVoicePlayer->PlayAsync(tapped->VoiceFileNames());
    if (!isCorrect) {
        co_await m_scene->Answer(false, false, nullptr);
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
