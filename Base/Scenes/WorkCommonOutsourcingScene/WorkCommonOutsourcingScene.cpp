#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingScene.h"
#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingSceneData.h"
#include "Base/Scenes/WorkCommonScene/AdditiveSceneLoader.h"
#include "Base/Scenes/WorkCommonScene/WorkCommonSceneCamera.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject::WorkCommon {

PLATFORM_REGISTER_COMPONENT(WorkCommonOutsourcingScene, WorkCommonOutsourcingScene);

Platform::Task<WorkCommonOutsourcingScene*> WorkCommonOutsourcingScene::Load(WorkCommonOutsourcingSceneData data) {
    Platform::Task<Platform::Node*> load = AdditiveSceneLoader::LoadAsync(
        SceneName, [](const Platform::Node& root) { return root.GetComponent<WorkCommonOutsourcingScene>() != nullptr; });
    Platform::Node* root = co_await std::move(load);
    Platform::Ref<WorkCommonOutsourcingScene> scene = root->GetComponent<WorkCommonOutsourcingScene>();
    Platform::Task<> initialize = scene->InitializeAsync(std::move(data));
    co_await std::move(initialize);
    if (!scene) throw Platform::OperationCanceledException();
    co_return scene.Get();
}

Platform::Task<> WorkCommonOutsourcingScene::InitializeAsync(WorkCommonOutsourcingSceneData data) {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    WorkCommonSceneCamera::SetActive(m_clearEffectCamera.Get(), false);
    if (auto* entrance = dynamic_cast<IWorkAreaEntrance*>(m_tweenWorkAreaIn.Get())) entrance->SetWorkAreaNode(data.WorkArea());
    for (TweenControllerBase* tween :
         {m_tweenBackgroundIn.Get(), m_tweenHeaderSideIn.Get(), m_tweenWorkAreaIn.Get(), m_tweenHeaderCenterIn.Get(), m_tweenProgressBarIn.Get()})
        if (tween) tween->Ready();
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Ready();
    if (auto* clear = m_tweenClearEffect.Get()) clear->Ready();
    if (auto* apply = m_cameraPositionAndSize.Get()) {
        Platform::Task<> applying = apply->ApplyAsync();
        co_await std::move(applying);
        token.ThrowIfCancellationRequested();
    }
    WorkCommonSceneCamera::TakeOver(m_camera.Get(), data.WorkSceneMainCamera(), m_canvas.Get());
}

Platform::Task<> WorkCommonOutsourcingScene::PlayInAsync(bool /*isSkip*/) {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    auto delay = Platform::DelaySeconds(m_playInDelay, false, Platform::PlayerLoopTiming::Update, token);
    co_await delay;
    if (auto* tween = m_tweenBackgroundIn.Get()) {
        Platform::Task<> background = tween->PlayAsync();
        co_await std::move(background);
        token.ThrowIfCancellationRequested();
    }
    if (auto* tween = m_tweenHeaderSideIn.Get()) tween->Play();
    if (auto* tween = m_tweenWorkAreaIn.Get()) {
        Platform::Task<> workArea = tween->PlayAsync();
        co_await std::move(workArea);
        token.ThrowIfCancellationRequested();
    }
    if (auto* tween = m_tweenHeaderCenterIn.Get()) {
        Platform::Task<> center = tween->PlayAsync();
        co_await std::move(center);
        token.ThrowIfCancellationRequested();
    }
    PlayProgressBarInAsync().Forget();
}

Platform::Task<> WorkCommonOutsourcingScene::PlayProgressBarInAsync() {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    if (auto* tween = m_tweenProgressBarIn.Get()) {
        Platform::Task<> progressBar = tween->PlayAsync();
        co_await std::move(progressBar);
        token.ThrowIfCancellationRequested();
    }
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Play(1);
}

void WorkCommonOutsourcingScene::CompleteIn() {
    for (TweenControllerBase* tween :
         {m_tweenBackgroundIn.Get(), m_tweenHeaderSideIn.Get(), m_tweenWorkAreaIn.Get(), m_tweenHeaderCenterIn.Get(), m_tweenProgressBarIn.Get()})
        if (tween) tween->Complete();
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Play(1);
}

Platform::Task<> WorkCommonOutsourcingScene::AnswerAsync() {
    m_taskNumber.Increment();
    auto block = TapBlocker::Block("WorkCommonOutsourcingScene.AnswerAsync");
    Platform::CancellationToken token = GetNode()->DestroyToken();
    token.ThrowIfCancellationRequested();
    if (auto* star = m_tweenStar.Get()) {
        Platform::Task<> flying = star->PlayAsync();
        co_await std::move(flying);
        token.ThrowIfCancellationRequested();
    }
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Play(m_taskNumber.Current());
}

Platform::Task<> WorkCommonOutsourcingScene::ClearAsync() {
    auto block = TapBlocker::Block("ClearAsyncImpl");
    PlayClearEffectAsync().Forget();
    co_return;
}

Platform::Task<> WorkCommonOutsourcingScene::PlayClearEffectAsync() {
    WorkCommonSceneCamera::SetActive(m_clearEffectCamera.Get(), true);
    if (auto* clear = m_tweenClearEffect.Get()) {
        Platform::Task<> effect = clear->PlayAsync();
        co_await std::move(effect);
    }
}

void WorkCommonOutsourcingScene::SetTitleText(const std::string& titleText) {
    if (auto* text = m_titleTextText.Get()) TextKatakanaRubyUtils::SetTextAndExpandRuby(text, titleText, m_rubySetting);
}

}  // namespace MyProject::WorkCommon
