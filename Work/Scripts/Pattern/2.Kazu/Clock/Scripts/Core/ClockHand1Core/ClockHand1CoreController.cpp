/*
 * Lets the child set a clock by dragging: each touch becomes a minute on the dial, and the hands
 * and digital read-out are redrawn from it. SetupAsync builds the screen and connects the touches
 * last, so no finger moves the dial while faces and voices load. From then on OnTouch drives
 * everything: it moves m_dial, redraws, and starts AnswerAsync when the dial shows the right time.
 * m_isCorrect then keeps later touches out.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockHand1Core/ClockHand1CoreController.h"

#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockHands.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockHand1CoreController, ClockHand1CoreController);

namespace {
constexpr int kAnySizeId = std::numeric_limits<int>::max();

// The minute is padded to two digits, so 7 and 5 give "7:05".
std::string Reading(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", hour, minute);
    return text;
}

// Fills the first "{0}" with the time; a text without one comes back unchanged.
std::string FormatTarget(std::string format, const std::string& time) {
    const auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, time);
    return format;
}

// Reads the angles first and replaces z alone, so the hand keeps its x and y rotation.
void TurnZ(Platform::SpriteRenderer* hand, float angle) {
    glm::vec3 euler = hand->GetNode()->LocalEulerAngles();
    euler.z = angle;
    hand->GetNode()->SetLocalEulerAngles(euler);
}
}  // namespace

Platform::Task<> ClockHand1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, ClockTime correct, std::optional<int> startHourRange) {
    m_scene = setupData.WorkMixScene();
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Start throws on a negative range, so a bad argument ends the setup before any face or voice
    // is loaded.
    m_dial = ClockHandDial::Start(*m_correct, startHourRange);
    // Read while the set-up data is sure to be there, shown once the screen is built.
    const WorkTitle title = WorkRowTitleFormat::Format(
        setupData.Row().Title(), {{"time", m_correct->Text(), m_correct->HourVoiceFileName()}, {"minute", "", m_correct->MinuteVoiceFileName()}});

    co_await ClockUtils::LoadVoiceAsync(this, *m_correct);
    auto analog = ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, kAnySizeId);
    auto digital = ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(this, 1);
    const auto analogFaces = co_await std::move(analog);
    const auto digitalFaces = co_await std::move(digital);
    m_clock->SetSprite(analogFaces.at(0));
    m_digitalClock->SetSprite(digitalFaces.at(0));

    ShowHands(m_dial.totalMinutes);
    // Before any touch the counter itself is shown, so a start without a range reads 0:00.
    ShowReading(m_dial.hour, static_cast<int>(m_dial.prevMinute));
    m_targetText->SetText(FormatTarget(m_targetText->text(), m_correct->Text()));
    m_clockNumbers->Setup();
    IWorkMixSceneExtensionMethods::SetTitleText(*m_scene, title.text, title.voices);

    auto* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
    // A touch component already on the node is reused; a second one is not added.
    if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
    // A first contact and a drag go to the same handler, so a tap on the dial moves the hand
    // straight there. The ids are kept for OnDestroy to unsubscribe, as the callbacks hold this.
    m_startedId = touch->OnStarted().Subscribe([this](glm::vec2 p) { OnTouch(p); });
    m_movedId = touch->OnMoved().Subscribe([this](glm::vec2 p) { OnTouch(p); });
    Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &m_scene->WorkArea());
}

void ClockHand1CoreController::OnDestroy() {
    // Looked up again, since the component may not exist if the object is destroyed before setup
    // has reached the touches.
    if (auto* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
    }
}

void ClockHand1CoreController::OnTouch(glm::vec2 screenPoint) {
    // Touches are dropped once the answer is right, while taps are blocked, or when the pointer is
    // over a node of the scene.
    if (m_isCorrect || TapBlocker::IsBlock() || IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_scene)) return;
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return;
    const glm::vec3 centre = camera->WorldToScreenPoint(m_clock->GetNode()->Position());
    // The clock's centre is first brought into screen space to match the touch point. Just the
    // direction from it matters, so the finger may be at any distance from the centre.
    m_dial.MoveTo(ClockHandDial::MinuteAt(screenPoint.x - centre.x, screenPoint.y - centre.y));
    ShowHands(m_dial.totalMinutes);
    ShowReading(m_dial.ShownHour(), m_dial.ShownMinute());
    // Shows compares whole minutes, so with 3:15 to set, a hand at 15.7 already counts. The snap
    // below then redraws the hands at the exact time; m_dial itself keeps 15.7.
    if (!m_dial.Shows(*m_correct)) return;
    // The minute hand snaps onto the mark it has just reached.
    ShowHands(static_cast<float>(m_correct->TotalMinutes()));
    AnswerAsync().Forget();
}

void ClockHand1CoreController::ShowHands(float totalMinutes) {
    TurnZ(m_longHand.Get(), ClockLongHand::GetEulerAngleZ(totalMinutes));
    TurnZ(m_shortHand.Get(), ClockShortHand::GetEulerAngleZ(totalMinutes));
}

void ClockHand1CoreController::ShowReading(int hour, int minute) { m_timeText->SetText(Reading(hour, minute)); }

// Runs once per screen: m_isCorrect is not cleared again in this class, so touches stay ignored
// after the block is released at the end.
Platform::Task<> ClockHand1CoreController::AnswerAsync() {
    auto block = TapBlocker::Block("ClockHand1Core.Answer");
    m_isCorrect = true;
    // The title's speech is stopped first, so that it does not talk over the time read out below.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(true);
    m_tweenSpriteCorrect->Play();
    m_clockNumbers->Play(*m_correct);
    SetColorComponentExtensionMethods::MarkAsRed2(m_targetText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_targetText.Get());
    m_tweenCheckmark->Play();
    co_await m_workVoicePlayer->PlayAsync(m_correct->VoiceFileNames());
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reported last, after the voice and the pause, so the child sees and hears the result before
    // the scene moves on.
    co_await m_scene->Answer();
}

}  // namespace MyProject
