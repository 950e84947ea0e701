#include "Base/Scenes/WorkMixScene/WorkMixScene.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkMixScene, WorkMixScene);

void WorkMixScene::ReadyEntrances() {
    WorkSceneHost::ReadyIf(m_tweenHeaderSideIn);
    WorkSceneHost::ReadyIf(m_tweenWorkAreaIn);
    WorkSceneHost::ReadyIf(m_tweenHeaderCenterIn);
    WorkSceneHost::ReadyIf(m_tweenClearEffect);
}

void WorkMixScene::OnBeforeFirstTask() {
    if (Platform::SpriteMask* mask = m_spriteMask.Get()) mask->SetEnabled(true);
}

Platform::Task<> WorkMixScene::SetupTaskAsync() {
    auto block = TapBlocker::Block("WorkMixScene.SetupTaskAsync");
    co_await m_host.LoadTaskTemplateAsync();
    co_await m_host.InstantiateAndSetupAsync(*this, TaskParent());
    // Whatever the controller made is clipped to the work area.
    if (m_parent) Sorvel::ComponentExtensionMethods::SetMaskInteractionInChildrenWithoutSelfIncludeInactive(m_parent.Get());
}

Platform::Task<> WorkMixScene::PlayInAsync() {
    co_await Platform::DelaySeconds(m_playInDelay, false, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
    if (TweenControllerBase* side = m_tweenHeaderSideIn.Get()) side->Play();
    co_await WorkSceneHost::PlayIfAsync(m_tweenWorkAreaIn);
    co_await WorkSceneHost::PlayIfAsync(m_tweenHeaderCenterIn);
    PlayHeaderIn();
}

Platform::Task<> WorkMixScene::Answer(bool isCorrect, bool isOnlyFadeOut, std::function<Platform::Task<>()>) {
    return AnswerAsync(isCorrect, [this, isOnlyFadeOut] { return NextTaskAsync(isOnlyFadeOut); });
}

Platform::Task<> WorkMixScene::NextTaskAsync(bool isOnlyFadeOut) {
    Platform::Ref<WorkMixScene> self(this);
    if (Platform::Node* frame = m_frontFrame.Get()) frame->SetActive(true);
    if (!WorkAgingTest::IsEnable) {
        if (isOnlyFadeOut) co_await WorkSceneHost::PlayIfAsync(m_tweenTaskOut2);
        else co_await Platform::WhenAll(WorkSceneHost::PlayIfAsync(m_tweenWorkAreaOut), WorkSceneHost::PlayIfAsync(m_tweenTaskOut1));
    }
    if (!self) co_return;
    co_await SetupTaskAsync();
    WorkSceneHost::ReadyIf(m_tweenWorkAreaOut);
    co_await WorkSceneHost::PlayIfAsync(m_tweenTaskIn);
    if (!self) co_return;
    co_await m_host.AfterPlayInAsync();
    if (Platform::Node* frame = m_frontFrame.Get()) frame->SetActive(false);
    SpeechTitleText();
}

}  // namespace MyProject
