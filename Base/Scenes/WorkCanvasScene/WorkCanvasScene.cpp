/*
 * Plays the header in and swaps one task for the next inside the same scene. The first task and
 * later ones share SetupTaskAsync: it loads the coming template, lets the old task fade, then has
 * the host instantiate and set up the new one. An answer hands that switch to AnswerAsync as a
 * callback, and the title is spoken once the new task's play-in is over.
 */
#include "Base/Scenes/WorkCanvasScene/WorkCanvasScene.h"
#include <utility>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkCanvasScene, WorkCanvasScene);

void WorkCanvasScene::ReadyEntrances() {
    WorkSceneHost::ReadyIf(m_tweenHeaderSideIn);
    WorkSceneHost::ReadyIf(m_tweenHeaderCenterIn);
    WorkSceneHost::ReadyIf(m_tweenClearEffect);
}

Platform::Task<> WorkCanvasScene::SetupTaskAsync(std::function<Platform::Task<>()> onFadeOutAsync) {
    // Held in the coroutine's frame, so taps stay blocked across the load, the fade and the setup,
    // and are freed on an exception too.
    auto block = TapBlocker::Block("WorkCanvasScene.SetupTaskAsync");
    co_await m_host.LoadTaskTemplateAsync();
    if (onFadeOutAsync) {
        // The fade belongs to the old task: it ends with that task's instance.
        Platform::Node* old = m_host.ControllerNode();
        if (old) co_await Platform::AttachExternalCancellation(onFadeOutAsync(), old->DestroyToken());
        else co_await onFadeOutAsync();
    }
    co_await m_host.InstantiateAndSetupAsync(*this, TaskParent());
}

Platform::Task<> WorkCanvasScene::PlayInAsync() {
    co_await Platform::DelaySeconds(m_playInDelay, false, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
    // Started without waiting, so the side part runs beside the centre part; PlayHeaderIn waits
    // for the centre part alone.
    if (TweenControllerBase* side = m_tweenHeaderSideIn.Get()) side->Play();
    co_await WorkSceneHost::PlayIfAsync(m_tweenHeaderCenterIn);
    PlayHeaderIn();
}

Platform::Task<> WorkCanvasScene::Answer(bool, std::function<Platform::Task<>()> onFadeOutAsync) {
    // The lambda is mutable so that the fade-out can be moved out of it, which makes it good for
    // one call.
    return AnswerAsync([this, onFadeOutAsync = std::move(onFadeOutAsync)]() mutable { return NextTaskAsync(std::move(onFadeOutAsync)); });
}

Platform::Task<> WorkCanvasScene::NextTaskAsync(std::function<Platform::Task<>()> onFadeOutAsync) {
    // The scene can be destroyed during the setup; this reference tells so before m_host is
    // touched again.
    Platform::Ref<WorkCanvasScene> self(this);
    co_await SetupTaskAsync(std::move(onFadeOutAsync));
    if (!self) co_return;
    co_await m_host.AfterPlayInAsync();
    SpeechTitleText();
}

}  // namespace MyProject
