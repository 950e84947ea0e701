/*
 * Loads the outsourced host's shell over the running scene, readies its tweens and then plays
 * entrance, right answers and clear effect on request. Load finds the shell at the new scene's
 * root and returns it after InitializeAsync has put the tweens at their start and taken over the
 * camera. The host then calls PlayInAsync or CompleteIn, and AnswerAsync for each solved task.
 * Parts are looked up through references before use, so a part left unset is skipped.
 */
#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingScene.h"
#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingSceneData.h"
#include "Base/Scenes/WorkCommonScene/AdditiveSceneLoader.h"
#include "Base/Scenes/WorkCommonScene/WorkCommonSceneCamera.h"
#include "Base/Scenes/WorkCommonScene/WorkShellRightAnswer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Ruby/TextKatakanaRubyUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkCommon {

PLATFORM_REGISTER_COMPONENT(WorkCommonOutsourcingScene, WorkCommonOutsourcingScene);

Platform::Task<WorkCommonOutsourcingScene*> WorkCommonOutsourcingScene::Load(WorkCommonOutsourcingSceneData data) {
    Platform::Task<Platform::Node*> load = AdditiveSceneLoader::LoadAsync(
        SceneName, [](const Platform::Node& root) { return root.GetComponent<WorkCommonOutsourcingScene>() != nullptr; });
    Platform::Node* root = co_await std::move(load);
    // The shell may be destroyed while it initialises. The reference notices this, and the check
    // below turns it into a cancellation instead of handing the caller a null shell.
    Platform::Ref<WorkCommonOutsourcingScene> scene = root->GetComponent<WorkCommonOutsourcingScene>();
    Platform::Task<> initialize = scene->InitializeAsync(std::move(data));
    co_await std::move(initialize);
    if (!scene) throw Platform::OperationCanceledException();
    co_return scene.Get();
}

Platform::Task<> WorkCommonOutsourcingScene::InitializeAsync(WorkCommonOutsourcingSceneData data) {
    // Taken before the first wait, so that it can be asked afterwards without touching a shell
    // that may be gone.
    Platform::CancellationToken token = GetNode()->DestroyToken();
    WorkCommonSceneCamera::SetActive(m_clearEffectCamera.Get(), false);
    // The entrance needs its work area before Ready, which already acts on the work area tween.
    if (auto* entrance = m_tweenWorkAreaIn.Get()) entrance->SetWorkAreaNode(data.WorkArea());
    Entrance().Ready();
    if (auto* tween = m_tweenProgressBarIn.Get()) tween->Ready();
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Ready();
    if (auto* clear = m_tweenClearEffect.Get()) clear->Ready();
    if (auto* apply = m_cameraPositionAndSize.Get()) {
        Platform::Task<> applying = apply->ApplyAsync();
        co_await std::move(applying);
        // Stops here when the shell went during the wait; the next line reads its members.
        token.ThrowIfCancellationRequested();
    }
    WorkCommonSceneCamera::TakeOver(m_camera.Get(), data.WorkSceneMainCamera(), m_canvas.Get());
}

Platform::Task<> WorkCommonOutsourcingScene::PlayInAsync(bool /*isSkip*/) {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    Platform::Task<> entrance = Entrance().PlayAsync(m_playInDelay, token);
    co_await std::move(entrance);
    // Not awaited: PlayInAsync ends with the entrance, while the progress bar still runs in.
    PlayProgressBarInAsync().Forget();
}

Platform::Task<> WorkCommonOutsourcingScene::PlayProgressBarInAsync() {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    if (auto* tween = m_tweenProgressBarIn.Get()) {
        Platform::Task<> progressBar = tween->PlayAsync();
        co_await std::move(progressBar);
        token.ThrowIfCancellationRequested();
    }
    // The first-task state shows the loop object, hidden since the shell was readied.
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Play();
}

void WorkCommonOutsourcingScene::CompleteIn() {
    Entrance().Complete();
    // The bar's entrance is brought to its end before the loop starts, the same order as in
    // PlayProgressBarInAsync.
    if (auto* tween = m_tweenProgressBarIn.Get()) tween->Complete();
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Play();
}

Platform::Task<> WorkCommonOutsourcingScene::AnswerAsync() {
    // Counted before the effects start, so the callback below reads the new number: going from
    // task 2, the loop plays for 3.
    m_taskNumber.Increment();
    std::function<Platform::Task<>()> playStar;
    // Without a star, playStar stays empty. The lambda copies the reference and so does not depend
    // on the shell's own member.
    if (m_tweenStar) playStar = [star = m_tweenStar] { return star->PlayAsync(); };
    Platform::Ref<WorkCommonOutsourcingScene> self = this;
    // The callback can run after the shell is gone, so it goes through self and does nothing then.
    return PlayRightAnswerAsync(GetNode()->DestroyToken(), "WorkCommonOutsourcingScene.AnswerAsync", std::move(playStar), [self] {
        if (auto* loop = self ? self->m_tweenProgressBarLoop.Get() : nullptr) loop->Play(self->m_taskNumber.Current());
    });
}

Platform::Task<> WorkCommonOutsourcingScene::ClearAsync() {
    auto block = TapBlocker::Block("ClearAsyncImpl");
    // Awaiting the effect here would keep the tap block up while the effect waits for a tap.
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
