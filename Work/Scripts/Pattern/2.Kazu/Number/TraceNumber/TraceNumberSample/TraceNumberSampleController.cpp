/*
 * Lets a child trace the numeral given by the task id, with a stroke-order model and a button that
 * reads the number aloud. SetupAsync stores the scene and number first, since both the sample
 * button and AnswerAsync read them later. The trace component starts AnswerAsync when the tracing
 * is finished, which ends the task through the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/TraceNumber/TraceNumberSample/TraceNumberSampleController.h"

#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject::TraceNumber {

PLATFORM_REGISTER_COMPONENT(TraceNumberSampleController, TraceNumberSampleController);

namespace {
constexpr int kCorrectMilliseconds = 1000;
}

Platform::Task<> TraceNumberSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_number = setupData.TaskId();
    WorkArea& area = m_scene->WorkArea();
    // Both setups are created before either is awaited, and both must finish before the button is
    // wired and the title set.
    Platform::Task<> tracing = m_traceComponent->SetupAsync(m_number, area.Camera(), [&area] { return area.Rect(); }, [this] { AnswerAsync().Forget(); });
    Platform::Task<> model = m_strokeOrderSpriteRenderer->SetupAsync(m_number);
    co_await tracing;
    co_await model;
    m_sampleButton->SetOnClick([this] { VoiceNumberTypeExtensionMethods::Play(this, m_number, m_scene); });
    setupData.SetRowTitle({{"number", std::to_string(m_number), VoiceUtils::GetVoiceFileName(m_number)}});
}

Platform::Task<> TraceNumberSampleController::AnswerAsync() {
    // Released when the routine ends in any way.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Tested after the delay, because the component may be gone by then and m_scene is one of its
    // members.
    const Platform::Ref<Platform::Component> alive(this);
    VoiceNumberTypeExtensionMethods::Play(this, m_number, m_scene);
    m_tweenSpriteCorrect->Play();
    // A plain second: the automatic-play run does not shorten it.
    co_await Platform::Delay(kCorrectMilliseconds, GetNode()->DestroyToken());
    if (!alive) co_return;
    // The first argument is the one TraceNumberCoreController fills from its fade-out-only flag;
    // here it is fixed to true.
    co_await m_scene->Answer(true, nullptr);
}

}  // namespace MyProject::TraceNumber
