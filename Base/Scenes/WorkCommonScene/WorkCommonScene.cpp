/*
 * Runs the shared shell around a work: background, header, progress bar, right answers and the
 * clear road. Load brings the scene in and awaits InitializeAsync, which copies what it needs from
 * the data, readies the entrance and takes over the work's camera. After that the owner plays or
 * completes the entrance, reports answers, and ends with ClearAsync. The task number and miss
 * count are kept here; the progress bar is set up with this scene and played after the number
 * changes. Work after a wait first checks that the scene still exists, by token or by reference.
 */
#include "Base/Scenes/WorkCommonScene/WorkCommonScene.h"
#include <string>
#include "Base/Scenes/WorkCommonScene/AdditiveSceneLoader.h"
#include "Base/Scenes/WorkCommonScene/WorkCommonSceneCamera.h"
#include "Base/Scenes/WorkCommonScene/WorkCommonSceneData.h"
#include "Base/Scenes/WorkCommonScene/WorkShellRightAnswer.h"
#include "Base/Scenes/WorkMixScene/WorkSceneHost.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundComponent.h"
#include "Base/Scripts/System/WorkSceneUtils/WorkSceneUtils.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject::WorkCommon {

PLATFORM_REGISTER_COMPONENT(WorkCommonScene, WorkCommonScene);

namespace {

// The data's background, or the table's first one when it names none.
std::string BackgroundTemplatePathOf(const WorkCommonSceneData& data) {
    const std::string& path = data.BackgroundTemplatePath();
    // A path of nothing but blanks counts as none: two spaces lead to the table's first row, while
    // a path with any other character is returned unchanged, outer blanks included.
    if (path.find_first_not_of(" \t\r\n") != std::string::npos) return path;
    const auto& rows = WorkBackgroundMasterTable::All();
    if (rows.empty()) throw Platform::InvalidOperationException("WorkCommonScene: the work-background table is empty.");
    return rows.front().TemplatePath();
}

}  // namespace

Platform::Task<IWorkCommonScene*> WorkCommonScene::Load(std::shared_ptr<const WorkCommonSceneData> data) {
    Platform::Task<Platform::Node*> load =
        AdditiveSceneLoader::LoadAsync(SceneName, [](const Platform::Node& root) { return root.GetComponent<WorkCommonScene>() != nullptr; });
    Platform::Node* root = co_await std::move(load);
    // Guards against the scene being unloaded during InitializeAsync; the caller then gets a
    // cancellation, never a null scene.
    Platform::Ref<WorkCommonScene> scene = root->GetComponent<WorkCommonScene>();
    Platform::Task<> initialize = scene->InitializeAsync(std::move(data));
    co_await std::move(initialize);
    if (!scene) throw Platform::OperationCanceledException();
    co_return scene.Get();
}

// The data is held by a shared pointer in the coroutine, so it outlives the waits. The order
// matters: the background copy supplies one of the entrance tweens, and the steps that can fail on
// a missing background come before the play is counted.
Platform::Task<> WorkCommonScene::InitializeAsync(std::shared_ptr<const WorkCommonSceneData> data) {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(this, BackgroundTemplatePathOf(*data));
    Platform::Task<std::shared_ptr<Platform::TemplateAsset>> loading = handle->Task();
    std::shared_ptr<Platform::TemplateAsset> background = co_await std::move(loading);
    // The scene may have gone while the template loaded; without this check the copy would be made
    // under a parent read from a destroyed object.
    token.ThrowIfCancellationRequested();
    if (!background) throw Platform::InvalidOperationException("WorkCommonScene: no background template at '" + BackgroundTemplatePathOf(*data) + "'.");
    Platform::Node* copy = Platform::Instantiate(*background, m_tweenBackgroundInParent.Get());
    // Found in the fresh copy, so it has to be set before Entrance() is built for Ready below;
    // otherwise the background would miss its starting state.
    m_tweenBackgroundIn = copy->GetComponentInChildren<TweenControllerBase>(true);
    const WorkBackgroundComponent* backgroundComponent = copy->GetComponentInChildren<WorkBackgroundComponent>(true);

    // Kept on the scene because the answer and clear steps run long after the data given to Load
    // may be gone.
    m_workId = data->WorkId();
    m_missionNumber = data->MissionNumber();
    m_onGetWorkResult = data->OnGetWorkResult();
    m_onClickBackButton = data->OnClickBackButton();
    m_onClickClearButton = data->OnClickClearButton();
    m_onAddPlayLogAsync = data->OnAddPlayLogAsync();
    m_onChangedTaskNumberDebug = data->OnChangedTaskNumberDebug();
    LeftHandedComponent::SetIsLeft(data->IsLeftHanded());

    WorkCommonSceneCamera::SetActive(m_clearEffectCamera.Get(), false);
    // Set before Ready, since the work area tween is part of the entrance and needs the node it
    // moves.
    if (auto* workAreaIn = m_tweenWorkAreaIn.Get()) workAreaIn->SetWorkAreaNode(data->WorkArea());
    Entrance().Ready();
    if (auto* clear = m_tweenClearEffect.Get()) clear->Ready();

    if (auto* apply = m_cameraPositionAndSize.Get()) {
        Platform::Task<> applying = apply->ApplyAsync();
        co_await std::move(applying);
        token.ThrowIfCancellationRequested();
    }
    Platform::Camera* workCamera = data->WorkSceneMainCamera();
    // The work's camera takes the background's colour while it is still at hand as the data gave
    // it; with no camera or no background component the colour stays as it was.
    if (workCamera && backgroundComponent) workCamera->SetBackgroundColor(backgroundComponent->Color());
    WorkCommonSceneCamera::TakeOver(m_camera.Get(), workCamera, m_canvas.Get());

    // Reached after the waits and the background check, so a load that was cancelled or failed
    // there does not count as a play.
    PlayerSaveDataManager::AddWorkPlayCountAndSave();
    if (auto* back = m_workHeaderBackButton.Get()) back->Setup(data->IsEnableBackCheckDialog(), this, m_onClickBackButton);
    if (auto* progress = m_workHeaderProgressBar.Get()) progress->Setup(this);
    m_isInitialized = true;
}

Platform::Task<> WorkCommonScene::PlayInAsync(bool /*isSkip*/) {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    Platform::Task<> entrance = Entrance().PlayAsync(m_playInDelay, token);
    co_await std::move(entrance);
    // The progress bar is a member of the scene, so the scene must be known to live before it is
    // read.
    token.ThrowIfCancellationRequested();
    if (auto* progress = m_workHeaderProgressBar.Get()) progress->PlayIn();
}

// The counterpart of PlayInAsync without waiting: the same entrance and progress bar, both put
// straight to their end.
void WorkCommonScene::CompleteIn() {
    Entrance().Complete();
    if (auto* progress = m_workHeaderProgressBar.Get()) progress->CompleteIn();
}

Platform::Task<> WorkCommonScene::AnswerAsync() {
    // Goes first so that the number is already the new one when the bar plays at the end of the
    // right-answer sequence.
    m_taskNumber.Increment();
    std::function<Platform::Task<>()> playStar;
    if (m_tweenStar) playStar = [star = m_tweenStar] { return star->PlayAsync(); };
    // The callback captures the bar's reference rather than the scene, so it stays valid to run if
    // the scene goes, and skips a bar that is gone.
    return PlayRightAnswerAsync(GetNode()->DestroyToken(), "WorkCommonScene.AnswerAsync", std::move(playStar), [progress = m_workHeaderProgressBar] {
        if (auto* bar = progress.Get()) bar->Play();
    });
}

Platform::Task<> WorkCommonScene::ClearAsync() {
    const WorkResult workResult = m_onGetWorkResult ? m_onGetWorkResult(m_missCount) : WorkSceneUtils::GetWorkResult(m_missCount);
    Platform::Task<> clear = ClearAsyncImpl(workResult, nullptr);
    co_await std::move(clear);
}

Platform::Task<> WorkCommonScene::ClearAsyncImpl(WorkResult /*workResult*/, std::function<Platform::Task<>()> /*playClearEffect*/) {
    if (m_isCleared) co_return;
    // Set before the first wait, so a second call while the clear road is still running returns at
    // once and the result is not recorded twice.
    m_isCleared = true;
    const WorkResult workResult = WorkSceneUtils::GetWorkResult(m_missCount);
    // The road may call these callbacks after the scene is gone. They hold a reference, not this:
    // the effect then ends as cancelled and the voice stop does nothing.
    Platform::Ref<WorkCommonScene> self = this;
    auto playClearEffect = [self] { return PlayClearEffectAsync(self); };
    auto stopTitleVoice = [self] {
        if (WorkCommonScene* scene = self.Get())
            if (auto* title = scene->m_workHeaderTitleText.Get()) title->StopSpeechTitleText(true);
    };
    Platform::Task<> road = WorkSceneUtils::ClearAsyncImpl(this, m_workId, m_missionNumber, workResult, playClearEffect, stopTitleVoice,
                                                           m_onClickClearButton, m_onAddPlayLogAsync);
    co_await std::move(road);
}

// Takes the scene as a reference and not through this, so that a call made after the scene has
// gone can be detected before any member is read.
Platform::Task<> WorkCommonScene::PlayClearEffectAsync(Platform::Ref<WorkCommonScene> self) {
    WorkCommonScene* scene = self.Get();
    if (scene == nullptr) throw Platform::OperationCanceledException();
    // The back button is ended before the music and the effect start, as the run is already
    // decided by then.
    if (auto* back = scene->m_workHeaderBackButton.Get()) back->EndWithClear();
    BgmTypeExtensionMethods::Play(BgmType::CLEAR);
    WorkCommonSceneCamera::SetActive(scene->m_clearEffectCamera.Get(), true);
    if (auto* clear = scene->m_tweenClearEffect.Get()) {
        Platform::Task<> effect = clear->PlayAsync();
        // Nothing reads scene after this wait, so the plain pointer needs no second check.
        co_await std::move(effect);
    }
}

Platform::Task<> WorkCommonScene::PlayTweenLightBulbAsync() { return WorkSceneHost::PlayTweenLightBulbAsync(m_tweenLightBulb); }

void WorkCommonScene::ChangeTaskNumber(int number, const std::function<void()>& onCompleted) {
    // Tasks run from 1 to 5. An increment at 5 asks for 6 and a decrement at 1 asks for 0; both
    // return here with the number, the bar and the callback untouched.
    if (!TaskNumber::IsValid(number)) return;
    m_taskNumber.SetCurrent(number);
    if (auto* progress = m_workHeaderProgressBar.Get()) progress->Play();
    if (onCompleted) onCompleted();
}

void WorkCommonScene::ChangeTaskNumberIncrement(std::function<void()> onCompleted) { ChangeTaskNumber(m_taskNumber.Current() + 1, onCompleted); }
void WorkCommonScene::ChangeTaskNumberDecrement(std::function<void()> onCompleted) { ChangeTaskNumber(m_taskNumber.Current() - 1, onCompleted); }
void WorkCommonScene::ChangeTaskNumberLast(std::function<void()> onCompleted) { ChangeTaskNumber(TaskNumber::LAST, onCompleted); }
// Sets the number it already has, which plays the bar again for the same task and still calls
// onCompleted.
void WorkCommonScene::ChangeTaskNumberCurrent(std::function<void()> onCompleted) { ChangeTaskNumber(m_taskNumber.Current(), onCompleted); }

// Returns a reference, so a missing title cannot be reported as null and is thrown instead. The
// clear road reads the member directly to avoid that.
MyProject::WorkHeaderTitleText& WorkCommonScene::WorkHeaderTitleText() {
    if (auto* title = m_workHeaderTitleText.Get()) return *title;
    throw Platform::NullReferenceException();
}

}  // namespace MyProject::WorkCommon
