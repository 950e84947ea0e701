/*
 * Fills in the steps that WorkHostScene leaves to its host. At the start these load the
 * background, ready the entrances, set the camera colour and mask, set up the first task and play
 * everything in. A right answer goes through the base's AnswerAsync, which is handed NextTaskAsync
 * to move the old task out and the new one in. SetupTaskAsync serves the first task and the later
 * ones alike.
 */
#include "Base/Scenes/WorkMixScene/WorkMixScene.h"
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundComponent.h"
#include "Base/Scripts/Work/Tween/TweenWorkEntrance.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/UI/Canvas.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkMixScene, WorkMixScene);

void WorkMixScene::ReadyEntrances() {
    // Other tween types are left as they are; a TweenWorkAreaIn learns which node to move before
    // it is readied below.
    if (auto* entrance = dynamic_cast<TweenWorkAreaIn*>(m_tweenWorkAreaIn.Get())) entrance->SetWorkAreaNode(m_workArea.Get());
    // This reference is filled by LoadBackgroundAsync, so the background has to be in place before
    // this method runs.
    WorkSceneHost::ReadyIf(m_tweenBackgroundIn);
    WorkSceneHost::ReadyIf(m_tweenHeaderSideIn);
    WorkSceneHost::ReadyIf(m_tweenWorkAreaIn);
    WorkSceneHost::ReadyIf(m_tweenHeaderCenterIn);
    WorkSceneHost::ReadyIf(m_tweenClearEffect);
}

Platform::Task<> WorkMixScene::LoadBackgroundAsync(std::shared_ptr<WorkSceneData> data) {
    std::string path = data->BackgroundTemplatePath;
    // A blank path such as "  " takes the first row's template; any other path is used as given,
    // without a look at the table.
    if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(path)) {
        const auto& rows = WorkBackgroundMasterTable::All();
        if (rows.empty()) throw Platform::InvalidOperationException("the work background table is empty");
        path = rows.front().TemplatePath();
    }
    // The backgrounds ship among the built-in resources.
    Platform::Ref<WorkMixScene> self(this);
    std::shared_ptr<Platform::TemplateAsset> background = co_await Platform::Resources::LoadAsync<Platform::TemplateAsset>(path);
    // The scene can be destroyed while the resource loads. The Ref shows this, and the throw keeps
    // the lines below from touching members of a dead object.
    if (!self) throw Platform::OperationCanceledException();
    if (!background) throw Platform::InvalidOperationException("no work background " + path);
    Platform::Node* copy = Platform::Instantiate(background->Get(), m_tweenBackgroundInParent.Get());
    // Drawn by the work camera behind the work, not over it.
    if (auto* canvas = copy->GetComponent<Platform::Canvas>()) {
        canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(m_camera.Get());
    }
    // Both searches run on the copy, so the entrance and the colour belong to this scene's
    // instance and not to the loaded template.
    m_tweenBackgroundIn = copy->GetComponentInChildren<TweenBackgroundIn>(true);
    m_background = copy->GetComponentInChildren<WorkBackgroundComponent>(true);
}

Platform::Task<> WorkMixScene::OnBeforeFirstTaskAsync(std::shared_ptr<WorkSceneData>) {
    // Without a background component the camera keeps the colour it has.
    if (const WorkBackgroundComponent* background = m_background.Get())
        if (Platform::Camera* camera = m_camera.Get()) camera->SetBackgroundColor(background->Color());
    if (Platform::SpriteMask* mask = m_spriteMask.Get()) mask->SetEnabled(true);
    co_return;
}

Platform::Task<> WorkMixScene::SetupTaskAsync() {
    auto block = TapBlocker::Block("WorkMixScene.SetupTaskAsync");
    // The template has to be loaded before it can be instantiated, and the tap block above lasts
    // through both waits.
    co_await m_host.LoadTaskTemplateAsync();
    co_await m_host.InstantiateAndSetupAsync(*this, TaskParent());
    // Whatever the controller made is clipped to the work area.
    if (m_parent) Sorvel::ComponentExtensionMethods::SetMaskInteractionInChildrenWithoutSelfIncludeInactive(m_parent.Get());
}

Platform::Task<> WorkMixScene::PlayInAsync() {
    // The destroy token ends the wait when the scene's node goes, so no tween is started after
    // that.
    co_await Platform::DelaySeconds(m_playInDelay, false, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
    co_await WorkSceneHost::PlayIfAsync(m_tweenBackgroundIn);
    if (TweenControllerBase* side = m_tweenHeaderSideIn.Get()) side->Play();
    co_await WorkSceneHost::PlayIfAsync(m_tweenWorkAreaIn);
    co_await WorkSceneHost::PlayIfAsync(m_tweenHeaderCenterIn);
    PlayHeaderIn();
}

Platform::Task<> WorkMixScene::Answer(bool isOnlyFadeOut, std::function<Platform::Task<>()>) {
    // The flag is captured by value because the lambda may run after Answer has returned.
    return AnswerAsync([this, isOnlyFadeOut] { return NextTaskAsync(isOnlyFadeOut); });
}

Platform::Task<> WorkMixScene::NextTaskAsync(bool isOnlyFadeOut) {
    Platform::Ref<WorkMixScene> self(this);
    if (Platform::Node* frame = m_frontFrame.Get()) frame->SetActive(true);
    // With the aging test on, the exit animation is skipped, but the set-up and the entrance still
    // run.
    if (!WorkAgingTest::IsEnable()) {
        // True plays m_tweenTaskOut2 alone. False plays the work-area drop and m_tweenTaskOut1
        // together and goes on when both have ended.
        if (isOnlyFadeOut) co_await WorkSceneHost::PlayIfAsync(m_tweenTaskOut2);
        else co_await Platform::WhenAll(WorkSceneHost::PlayIfAsync(m_tweenWorkAreaOut), WorkSceneHost::PlayIfAsync(m_tweenTaskOut1));
    }
    // A scene that went during the exit ends the change quietly here, where LoadBackgroundAsync
    // throws instead.
    if (!self) co_return;
    co_await SetupTaskAsync();
    // Puts the drop back to its start once the new task is in place and before the cover plays in;
    // this also runs after an exit that did not use the drop.
    WorkSceneHost::ReadyIf(m_tweenWorkAreaOut);
    co_await WorkSceneHost::PlayIfAsync(m_tweenTaskIn);
    if (!self) co_return;
    // Keeps the order DoStart has for the first task: AfterPlayInAsync is awaited before the title
    // is spoken.
    co_await m_host.AfterPlayInAsync();
    if (Platform::Node* frame = m_frontFrame.Get()) frame->SetActive(false);
    SpeechTitleText();
}

}  // namespace MyProject
