/*
 * Plays a mission task by task on top of a separately loaded shell scene, which holds the task
 * number and the miss count. Start loads the shell, builds the first task and plays the shell in;
 * after that the running controller drives everything through Answer. A right answer goes to the
 * shell first, and its state then decides between the clear and ChangeTaskAsync, which covers the
 * screen, rebuilds through SetupTaskAsync and uncovers it. The shell and this scene can each go
 * during an await, so both are tested again afterwards.
 */
#include "Base/Scenes/WorkOutsourcingScene/WorkOutsourcingScene.h"
#include <string>
#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingSceneData.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/Work/Common/WorkInputModule.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/AppControl.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/TweenTask.h"

namespace MyProject::Outsourcing {

PLATFORM_REGISTER_COMPONENT(WorkOutsourcingScene, WorkOutsourcingScene);

namespace {

// A scene started alone has no app start-up behind it: assets come from the base's bundle folder and
// nothing logs their loads.
void SetupAssetLoaderForSceneStartedAlone() {
    // These hooks belong to AssetLoader itself and not to this scene, so the settings hold for
    // every later load. They must be in place before StartAsync loads the shell.
    AssetLoader::OnGetAssetInAssetBundleBasePath = [] { return std::string(AssetLoaderHooks::kAssetInAssetBundleBasePath); };
    AssetLoader::LoadAssetInResourcesLogger = nullptr;
    AssetLoader::LoadAssetInAssetBundleLogger = nullptr;
    AssetLoader::LoadAssetBundleInStreamingAssetsLogger = nullptr;
    AssetLoader::LoadAssetBundleInAssetPackLogger = nullptr;
    AssetLoader::LoadAssetInAssetDatabaseLogger = nullptr;
}

}  // namespace

void WorkOutsourcingScene::Start() { StartAsync().Forget(); }

Platform::Task<> WorkOutsourcingScene::StartAsync() {
    // Taken before the first await, while the node is certain to exist; after each wait the token
    // tells whether the scene is still there.
    Platform::CancellationToken token = GetNode()->DestroyToken();
    Platform::AppControl::SetTargetFrameRate(60);
    SePlayer::SetInstance(GetNode(), m_sePlayer.Get());
    SePlayer::SetOptionVolume(1);
    SetupAssetLoaderForSceneStartedAlone();

    Platform::Task<WorkCommon::WorkCommonOutsourcingScene*> load =
        WorkCommon::WorkCommonOutsourcingScene::Load(WorkCommon::WorkCommonOutsourcingSceneData(m_workArea.Get(), m_mainCamera.Get()));
    WorkCommon::WorkCommonOutsourcingScene* common = co_await std::move(load);
    token.ThrowIfCancellationRequested();
    // Must be stored before SetupTaskAsync, which asks the shell for the task number and cancels
    // when it finds none.
    m_workCommonScene = common;
    if (auto* mask = m_spriteMask.Get()) mask->SetEnabled(true);

    Platform::Task<> setup = SetupTaskAsync();
    co_await std::move(setup);
    token.ThrowIfCancellationRequested();
    if (auto* shell = m_workCommonScene.Get()) {
        // Comes after the first set-up, so the play-in shows a task that is already built.
        Platform::Task<> playIn = shell->PlayInAsync(m_isSkipPlayInEffect);
        co_await std::move(playIn);
    }
}

const Platform::TemplateAsset* WorkOutsourcingScene::ControllerNodeTemplate(int taskNumber) const {
    // Entry 0 belongs to task 1. With two entries, task 2 takes index 1, while task 3 gets index
    // 2, past the end, and falls back to the default. An unset entry falls back too, and the
    // result is null when the default is also unset.
    const size_t index = static_cast<size_t>(taskNumber - 1);
    if (taskNumber >= 1 && index < m_controllerNodeTemplates.size() && m_controllerNodeTemplates[index]) return m_controllerNodeTemplates[index].Get();
    return m_controllerNodeTemplate.Get();
}

Platform::Task<> WorkOutsourcingScene::SetupTaskAsync() {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    WorkCommon::WorkCommonOutsourcingScene* shell = m_workCommonScene.Get();
    // A shell that is gone means the run is being closed, so this is a cancellation and not an
    // error.
    if (shell == nullptr) throw Platform::OperationCanceledException();
    const int taskNumber = shell->CurrentTaskNumber();
    const Platform::TemplateAsset* source = ControllerNodeTemplate(taskNumber);
    if (source == nullptr) throw Platform::InvalidOperationException("WorkOutsourcingScene: task " + std::to_string(taskNumber) + " has no template.");

    // The old task is removed only once a template for the new one is known, so a missing template
    // throws with the old task still in place.
    Sorvel::NodeExtensionMethods::DestroyIfNotNull(m_controllerNode.Get());
    Platform::Node* node = Platform::Instantiate(*source, m_parent.Get());
    m_controllerNode = node;
    m_controller = node->GetComponent<IWorkOutsourcingPatternBase>();
    IWorkOutsourcingPatternBase* controller = m_controller.Get();
    if (controller == nullptr)
        throw Platform::InvalidOperationException("WorkOutsourcingScene: the template of task " + std::to_string(taskNumber) + " has no controller.");

    // The controller gets the number read at the start of this set-up, the same one that chose its
    // template.
    Platform::Task<> setup = controller->SetupAsync(*this, m_missionNumber, taskNumber);
    co_await std::move(setup);
    token.ThrowIfCancellationRequested();
    // Runs after SetupAsync so that renderers created during the set-up, inactive ones included,
    // are also confined to the mask. The parent's own renderer is left as it is, and one that a
    // controller adds later is not reached by this pass.
    if (Platform::Node* parent = m_parent.Get()) {
        for (auto* r : Sorvel::NodeExtensionMethods::GetComponentsInChildrenWithoutSelf<Platform::SpriteRenderer>(parent, true))
            r->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
        for (auto* r : Sorvel::NodeExtensionMethods::GetComponentsInChildrenWithoutSelf<Platform::LineRenderer>(parent, true))
            r->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
    }
}

Platform::Task<> WorkOutsourcingScene::Answer(bool isCorrect, float /*starPositionX*/, bool isOnlyFadeOut) {
    WorkCommon::WorkCommonOutsourcingScene* shell = m_workCommonScene.Get();
    // An answer that comes before the shell has loaded, or after it has gone, is dropped without a
    // miss.
    if (shell == nullptr) co_return;
    // Tested ahead of the answering flag, so a wrong answer counts even while a right one is being
    // played.
    if (!isCorrect) {
        shell->AddMissCount();
        co_return;
    }
    // One right answer per task: a second one while the task changes, or one after the clear, is not counted.
    if (m_isAnswering || shell->IsFinishAllTask()) co_return;
    m_isAnswering = true;
    Platform::CancellationToken token = GetNode()->DestroyToken();
    // The shell is a scene of its own and may go while its AnswerAsync runs, so the plain pointer
    // is fetched anew from this Ref.
    Platform::Ref<WorkCommon::WorkCommonOutsourcingScene> shellRef = shell;
    Platform::Task<> answer = shell->AnswerAsync();
    co_await std::move(answer);
    token.ThrowIfCancellationRequested();
    shell = shellRef.Get();
    if (shell == nullptr) throw Platform::OperationCanceledException();
    if (shell->IsFinishAllTask()) {
        // The answering flag stays up on this path, since no task follows that could take another
        // answer.
        shell->ClearAsync().Forget();
        co_return;
    }
    Platform::Task<> change = ChangeTaskAsync(isOnlyFadeOut);
    co_await std::move(change);
    // Lowered only after the whole change, so a right answer from the new controller is ignored
    // until the uncovering has ended.
    m_isAnswering = false;
}

Platform::Task<> WorkOutsourcingScene::ChangeTaskAsync(bool isOnlyFadeOut) {
    Platform::CancellationToken token = GetNode()->DestroyToken();
    Sorvel::NodeExtensionMethods::SetActiveIfNotNull(m_frontFrame.Get(), true);
    if (isOnlyFadeOut) {
        if (auto* cover = m_tweenTaskOut2.Get()) {
            Platform::Task<> out = cover->PlayAsync();
            co_await std::move(out);
        }
    } else {
        // The drop and the cover run side by side and the change waits for the slower one; an
        // absent part is simply not added.
        std::vector<Platform::Task<>> outs;
        if (auto* drop = m_tweenWorkAreaOut.Get()) outs.push_back(Platform::ToTask(drop->Play().SetLink(GetNode()), token));
        if (auto* cover = m_tweenTaskOut1.Get()) outs.push_back(cover->PlayAsync());
        auto all = Platform::WhenAll(std::move(outs));
        co_await std::move(all);
    }
    token.ThrowIfCancellationRequested();

    // The swap happens between the two covers, so neither the old task's removal nor the new one's
    // set-up is meant to be seen.
    Platform::Task<> setup = SetupTaskAsync();
    co_await std::move(setup);
    token.ThrowIfCancellationRequested();
    // Made ready before the cover lifts, so the new task does not appear in a work area still at
    // the end of its drop.
    if (auto* drop = m_tweenWorkAreaOut.Get()) drop->Ready();
    if (auto* cover = m_tweenTaskIn.Get()) {
        Platform::Task<> in = cover->PlayAsync();
        co_await std::move(in);
    }
    if (token.IsCancellationRequested()) co_return;
    Sorvel::NodeExtensionMethods::SetActiveIfNotNull(m_frontFrame.Get(), false);
}

void WorkOutsourcingScene::SetTitleText(const std::string& titleText) {
    // A title set while there is no shell is dropped, not kept for later.
    if (auto* shell = m_workCommonScene.Get()) shell->SetTitleText(titleText);
}

bool WorkOutsourcingScene::IsPointerOverNode() const { return WorkInputModule::IsPointerOverNode(m_eventSystem.Get()); }

}  // namespace MyProject::Outsourcing
