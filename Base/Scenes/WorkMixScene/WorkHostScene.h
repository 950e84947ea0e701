#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scenes/WorkMixScene/WorkSceneHost.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/LightBulb/TweenLightBulb.h"
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkInputModule.h"
#include "Base/Scripts/Work/Header/WorkHeaderBackButton.h"
#include "Base/Scripts/Work/Header/WorkHeaderProgressBar.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

// What both work host scenes are: the parts they share, what a controller may ask of them, and the
// start routine with the steps where they differ left to them. TScene is the host itself.
template <class TScene>
class WorkHostScene : public SceneBase<TScene, WorkSceneData>, public IWorkMixScene, public IHasWorkStatus {
public:
    MyProject::WorkArea& WorkArea() override {
        if (!m_workAreaCache) m_workAreaCache = WorkSceneHost::MakeWorkArea(m_camera.Get(), m_workAreaSpriteRenderer);
        return *m_workAreaCache;
    }
    MyProject::WorkInputModule* WorkInputModule() override { return m_workInputModule.Get(); }
    IWorkHeaderTitleText& WorkHeaderTitleText() override {
        IWorkHeaderTitleText* title = HeaderTitle();
        if (!title) throw Platform::InvalidOperationException("the work host has no header title");
        return *title;
    }
    Platform::Task<> OpenChildCloseDialog(const std::string& message) override {
        return WorkSceneHost::OpenChildCloseDialog(message, m_dialogParent.Get());
    }
    Platform::Task<> PlayTweenLightBulbAsync() override { return WorkSceneHost::PlayTweenLightBulbAsync(m_tweenLightBulb); }
    void Miss() override { m_host.Miss(); }
    // The title voice, without StopWorkVoiceSignal.
    void Stop() override {
        if (IWorkHeaderTitleText* title = HeaderTitle()) title->StopSpeechTitleText(true);
    }

    MyProject::WorkId WorkId() const override { return m_host.WorkId(); }
    MyProject::MissionNumber MissionNumber() const override { return m_host.MissionNumber(); }
    int CurrentTaskNumber() const override { return m_host.CurrentTaskNumber().Current(); }

    int MissCount() const { return m_host.MissCount(); }
    bool IsCleared() const { return m_host.IsCleared(); }
    Platform::Node* ControllerNode() const { return m_host.ControllerNode(); }

    void OnDestroy() override { m_host.OnDestroy(); }

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override {
        auto block = TapBlocker::Block("WorkHostScene.DoStart");
        const std::shared_ptr<WorkSceneData> data = this->EntryData();
        // Named before it is awaited: no temporary of the call may be left to a failing await.
        Platform::Task<> start = m_host.StartAsync(
            *this, *this, data, [this, data] { return LoadBackgroundAsync(data); }, [this] { ReadyEntrances(); }, m_cameraPositionAndSize,
            m_clearEffectCamera);
        co_await std::move(start);
        if (WorkHeaderBackButton* back = m_workHeaderBackButton.Get()) back->Setup(m_host.IsEnableBackCheckDialog(), this, m_host.OnClickBackButton());
        if (WorkHeaderProgressBar* bar = m_workHeaderProgressBar.Get()) bar->Setup(this);
        co_await OnBeforeFirstTaskAsync(data);
        co_await SetupFirstTaskAsync();
        co_await m_host.FadeInAsync(data);
        co_await PlayInAsync();
        if (ct.IsCancellationRequested()) co_return;
        co_await m_host.AfterPlayInAsync();
        SpeechTitleText();
    }

    // The background, loaded and placed right after the entry is copied.
    virtual Platform::Task<> LoadBackgroundAsync(std::shared_ptr<WorkSceneData>) { co_return; }
    // The entrances put into their start state before the camera rule.
    virtual void ReadyEntrances() = 0;
    virtual Platform::Task<> OnBeforeFirstTaskAsync(std::shared_ptr<WorkSceneData>) { co_return; }
    virtual Platform::Task<> SetupFirstTaskAsync() = 0;
    virtual Platform::Task<> PlayInAsync() = 0;

    // A right answer: star and clear as both hosts play them, nextTask for the task change.
    Platform::Task<> AnswerAsync(std::function<Platform::Task<>()> nextTask) {
        return m_host.AnswerAsync(
            m_tweenStar,
            [this] {
                if (WorkHeaderProgressBar* bar = m_workHeaderProgressBar.Get()) bar->Play();
            },
            [this] {
                if (WorkHeaderBackButton* back = m_workHeaderBackButton.Get()) back->EndWithClear();
                return WorkSceneHost::PlayClearEffectAsync(m_clearEffectCamera, m_tweenClearEffect);
            },
            [this] { Stop(); }, std::move(nextTask));
    }
    // The end of the first play-in: the progress bar comes in and the back button takes touches.
    void PlayHeaderIn() {
        if (WorkHeaderProgressBar* bar = m_workHeaderProgressBar.Get()) bar->PlayIn();
        if (WorkHeaderBackButton* back = m_workHeaderBackButton.Get()) back->SetRaycastTarget(true);
    }
    Platform::Node* TaskParent() const { return m_parent ? m_parent->GetNode() : nullptr; }
    IWorkHeaderTitleText* HeaderTitle() const { return WorkSceneHost::TitleOf(m_workHeaderTitleText); }
    void SpeechTitleText() {
        if (IWorkHeaderTitleText* title = HeaderTitle()) title->SpeechTitleText();
    }

    Platform::Ref<Platform::Camera> m_camera;
    // The task parent; its sorting group keeps a task's renderers together.
    Platform::Ref<Platform::SortingGroup> m_parent;
    Platform::Ref<Platform::SpriteRenderer> m_workAreaSpriteRenderer;
    Platform::Ref<MyProject::WorkInputModule> m_workInputModule;
    Platform::Ref<DialogParent> m_dialogParent;
    Platform::Ref<TweenControllerBase> m_tweenHeaderSideIn;
    Platform::Ref<TweenControllerBase> m_tweenHeaderCenterIn;
    // The clear effect and the star: shell parts (or any TweenControllerBase).
    Platform::Ref<Platform::Component> m_tweenClearEffect;
    Platform::Ref<Platform::Component> m_tweenStar;
    Platform::Ref<TweenLightBulb> m_tweenLightBulb;
    Platform::Ref<Platform::Camera> m_clearEffectCamera;
    Platform::Ref<CameraPositionAndSize> m_cameraPositionAndSize;
    // Any component that is the header title (IWorkHeaderTitleText).
    Platform::Ref<Platform::Component> m_workHeaderTitleText;
    Platform::Ref<WorkHeaderBackButton> m_workHeaderBackButton;
    Platform::Ref<WorkHeaderProgressBar> m_workHeaderProgressBar;
    float m_playInDelay = 0.2f;

    WorkSceneHost m_host{this};

private:
    std::unique_ptr<MyProject::WorkArea> m_workAreaCache;

    PLATFORM_FIELDS(WorkHostScene, m_camera, m_parent, m_workAreaSpriteRenderer, m_workInputModule, m_dialogParent, m_tweenHeaderSideIn,
                    m_tweenHeaderCenterIn, m_tweenClearEffect, m_tweenStar, m_tweenLightBulb, m_clearEffectCamera, m_cameraPositionAndSize,
                    m_workHeaderTitleText, m_workHeaderBackButton, m_workHeaderProgressBar, m_playInDelay)
};

}  // namespace MyProject
