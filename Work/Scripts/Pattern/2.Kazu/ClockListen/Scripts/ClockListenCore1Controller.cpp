/*
 * Builds the listen-and-choose screen and answers its taps, with two thin controllers that supply
 * the analog or digital clock source and face loader. Their row overloads draw the times through
 * ClockListenRows::Draw, then pass them with the right index to the shared core, which copies the
 * clocks and goes on to BuildAsync. There the times, buttons and clocks are stored in parallel, so
 * the index of a tap finds all three in AnswerAsync. A wrong tap ends early and leaves the screen
 * open for another try; the right one plays the closing sequence and reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/ClockListen/Scripts/ClockListenCore1Controller.h"

#include <functional>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/ClockListen/Scripts/ClockListenRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockListenCore1Controller, ClockListenCore1Controller);
PLATFORM_REGISTER_COMPONENT(ClockAnalogListenCore1Controller, ClockAnalogListenCore1Controller);
PLATFORM_REGISTER_COMPONENT(ClockDigitalListenCore1Controller, ClockDigitalListenCore1Controller);

namespace {
// Small faces in different colours suit a row of up to four clocks.
constexpr int kMaxFaceSizeId = 1;
}  // namespace

// With three times, 0 to 2 pass while -1 and 3 throw. An empty list throws for every index, so the
// lookup of the right time in BuildAsync cannot miss.
void ClockListenCore1Controller::CheckRightIndex(const std::vector<ClockTime>& times, int rightIndex) {
    if (rightIndex < 0 || rightIndex >= static_cast<int>(times.size()))
        throw Platform::ArgumentOutOfRangeException("right index " + std::to_string(rightIndex) + " of " + std::to_string(times.size()) + " times");
}

Platform::Task<> ClockListenCore1Controller::BuildAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, int rightIndex,
                                                        std::vector<Platform::Component*> buttons, std::vector<IClockButton*> clocks, FaceLoader loadFaces) {
    // Comes before any member is changed, so a bad index leaves the fields of the screen as they
    // were.
    CheckRightIndex(times, rightIndex);
    // A copy: the caller's record need not outlive the face load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    // Shares the record with its entry in m_times; AnswerAsync relies on this to recognise the
    // right clock.
    m_correct = m_times.at(static_cast<size_t>(rightIndex));
    m_buttons = std::move(buttons);
    m_clocks = std::move(clocks);

    // The loader is a by-value parameter, so it lives in the coroutine frame while the load is
    // awaited. It is asked for as many faces as there are times.
    const std::vector<std::shared_ptr<Platform::Sprite>> faces = co_await loadFaces(static_cast<int>(m_times.size()));

    m_sentenceText->SetText(m_correct->Text());
    // The text would give the answer away, so it starts fully transparent and is faded in only
    // after the right tap.
    m_sentenceText->SetAlpha(0.0f);
    // Plain pointers are enough here, since m_times keeps the records alive.
    std::vector<const ClockMaster*> rows;
    for (const ClockTime& time : m_times) rows.push_back(time.get());
    IClockButtonExtensionMethods::Setup(m_clocks, faces, rows, std::function<Platform::Task<>(int)>([this](int index) { return AnswerAsync(index); }));
    // Hidden, and so out of reach of taps, until the time has been heard.
    for (Platform::Component* button : m_buttons) button->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
    m_listenButton->Setup(m_scene, m_correct->VoiceFileNames(), std::vector<const Platform::Component*>(m_buttons.begin(), m_buttons.end()));
    m_listenEntrance = TweenSequenceInExtensionMethods::TweenSequenceIn(m_listenButton.Get());
    data.SetRowTitle({});
}

Platform::Task<> ClockListenCore1Controller::AnswerAsync(int index) {
    // A local of the coroutine, so it is held across every wait below and let go at either exit.
    auto block = TapBlocker::Block("ClockListenCore1.Answer");
    Platform::Component* button = m_buttons.at(static_cast<size_t>(index));
    const ClockTime& tapped = m_times.at(static_cast<size_t>(index));
    const std::vector<std::string> voices = tapped->VoiceFileNames();

    // A voice or a text jump may still be running, from an earlier wrong tap for example; both are
    // stopped before this tap gets its own sound.
    m_workVoicePlayer->Stop();
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(m_sentenceText.Get());
    // Compares the shared pointers, not hour and minute: a clock is right only when its entry
    // points to the very record stored in m_correct.
    const bool isCorrect = tapped == m_correct;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        // Not awaited, so the tap ends at once and the next try need not wait for the voice to
        // finish reading the tapped time.
        m_workVoicePlayer->PlayAsync(voices, true).Forget();
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_clocks.at(static_cast<size_t>(index))->Play(*tapped);
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_sentenceText.Get());
    // This pause separates the fade-in from the voice. The voice is then awaited together with the
    // jumping text, and the scene gets the answer last, after the second pause.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_sentenceText.Get(), m_workVoicePlayer.Get(), voices);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

Platform::Task<> ClockAnalogListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockListenTimes picked = ClockListenRows::Draw(setupData);
    return SetupAsync(setupData, std::move(picked.Times), picked.RightIndex);
}

Platform::Task<> ClockAnalogListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, int rightIndex) {
    // The face size limit belongs to the analog loader alone; the digital controller below passes
    // its loader just the count.
    return m_coreController->SetupAsync(setupData, std::move(times), rightIndex, m_clockButtonSource.Get(),
                                        [this](int count) { return ClockSpriteLoader::LoadSpriteAtRandomAsync(this, count, kMaxFaceSizeId); });
}

Platform::Task<> ClockDigitalListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockListenTimes picked = ClockListenRows::Draw(setupData);
    return SetupAsync(setupData, std::move(picked.Times), picked.RightIndex);
}

Platform::Task<> ClockDigitalListenCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, int rightIndex) {
    return m_coreController->SetupAsync(setupData, std::move(times), rightIndex, m_clockButtonSource.Get(),
                                        [this](int count) { return ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(this, count); });
}

}  // namespace MyProject
