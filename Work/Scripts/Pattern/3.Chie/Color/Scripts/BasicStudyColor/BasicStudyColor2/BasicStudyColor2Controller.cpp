/*
 * Shows a single colour and reveals its name when it is touched. SetupAsync stores the scene, the
 * voice player and the colour row, and AnswerAsync works from them. The answer is one timed chain:
 * sound and hop, growing colour and incoming text, the spoken name, then the scene's answer.
 * PlayOutAsync runs beside that last step to take the text away.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/BasicStudyColor2/BasicStudyColor2Controller.h"

#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/Common/StudyColorButtons.h"

namespace MyProject::BasicStudyColor2 {

PLATFORM_REGISTER_COMPONENT(BasicStudyColor2Controller, BasicStudyColor2Controller);

namespace {
constexpr float kBeforeRevealSeconds = 0.375f;
constexpr float kBeforePlayOutSeconds = 0.75f;
}  // namespace

Platform::Task<> BasicStudyColor2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // A list with one id goes in and its single row is taken out; front() relies on that row being
    // there.
    m_color = BasicStudyColor::ColorRows({BasicStudyColor::Study2Color(setupData.TaskId())}).front();

    m_colorSpriteRenderer->SetColor(m_color->Color());
    m_colorButton->SetOnClick([this] { AnswerAsync().Forget(); });
    m_colorText->SetText(m_color->Name());
    m_colorText->SetColor(m_color->Color());
    Platform::Task<> voices = BasicStudyColor::LoadColorVoicesAsync(this);
    co_await voices;
    setupData.SetRowTitle({});
}

Platform::Task<> BasicStudyColor2Controller::AnswerAsync() {
    // One touch answers; touches while it is revealed, or after, change nothing.
    if (m_isTouched) co_return;
    // Set before the first wait, so a second touch during the reveal already finds it true.
    m_isTouched = true;
    auto block = TapBlocker::Block("BasicStudyColor2.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    m_textTweenSpriteCorrect->Play();
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeRevealSeconds);

    // The fade is not awaited. It runs on its own delay and duration, and the link to the node
    // ends it if the node is destroyed.
    Platform::DOFade(m_guideText.Get(), 0.0f, m_fadeDuration).SetEase(m_fadeEase).SetDelay(m_fadeDelay).SetLink(GetNode());
    m_tweenTextInOut->PlayInOnly();
    Platform::Tween grow = Platform::DOScale(m_colorSpriteRenderer->GetNode(), m_scaleEndValue, m_scaleDuration).SetEase(m_scaleEase).SetDelay(m_scaleDelay);
    // Only the growing is waited for, so its delay and duration, followed by m_afterDelay, decide
    // when the voice starts.
    co_await TweenAddToExtensionMethods::AddTo(grow, this);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_afterDelay);

    Platform::Task<float> started = m_voicePlayer->PlayAsync(*m_color);
    // This wait covers the start of the voice, not its end. The length is read only afterwards, to
    // make the letters jump for as long as the name is spoken.
    co_await started;
    m_charTweenerJump->Play(m_voicePlayer->Length());
    m_tweenSpriteCorrect->Play();
    // Waits for the voice to end, so the closing pause is not counted from its start.
    co_await m_voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Started without waiting and before the scene's answer, so the text leaves 0.75 seconds into
    // that step. Awaiting it here would hold the answer back instead.
    PlayOutAsync().Forget();
    co_await m_scene->Answer();
}

Platform::Task<> BasicStudyColor2Controller::PlayOutAsync() {
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforePlayOutSeconds);
    m_tweenTextInOut->PlayOutOnly();
}

}  // namespace MyProject::BasicStudyColor2
