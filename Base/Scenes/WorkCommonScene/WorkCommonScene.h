#pragma once
#include <functional>
#include <memory>
#include "Base/Scenes/WorkCommonScene/GetWorkResultDelegate.h"
#include "Base/Scenes/WorkCommonScene/IDebuggableWorkCommonScene.h"
#include "Base/Scenes/WorkCommonScene/IWorkCommonScene.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/OnAddPlayLogAsync.h"
#include "Base/Scenes/WorkCommonScene/WorkShellEntrance.h"
#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include "Base/Scripts/UI/LightBulb/TweenLightBulb.h"
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Base/Scripts/Work/Common/TaskNumber.h"
#include "Base/Scripts/Work/Header/WorkHeaderBackButton.h"
#include "Base/Scripts/Work/Header/WorkHeaderProgressBar.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Base/Scripts/Work/Tween/TweenStar.h"
#include "Base/Scripts/Work/Tween/TweenWorkEntrance.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"

namespace MyProject::WorkCommon {

class WorkCommonSceneData;

// The shell of a running work as a scene of its own ("WorkCommonScene"), loaded over a scene that
// holds only the task: background, header, entrances, star, light-bulb hint, clear effect, the task
// and miss counters, and the clear road with the play log and the return.
class WorkCommonScene final : public Sorvel::CacheableBehaviour,
                              public IWorkCommonScene,
                              public IDebuggableWorkCommonScene,
                              public IHasWorkStatus {
public:
    static constexpr const char* SceneName = "WorkCommonScene";

    // Loads the scene additively and initialises it; canceled when the scene has none at its root.
    static Platform::Task<IWorkCommonScene*> Load(std::shared_ptr<const WorkCommonSceneData> data);

    // The flag is not used: the entrance plays in full.
    Platform::Task<> PlayInAsync(bool isSkip);
    Platform::Task<> PlayInAsync() { return PlayInAsync(false); }
    void CompleteIn() override;
    // The task counter goes on and the star flies; canceled when the scene goes meanwhile.
    Platform::Task<> AnswerAsync();
    // The clear road, once: play log and clear effect together, then the opener's clear action.
    Platform::Task<> ClearAsync();
    void AddMissCount() { ++m_missCount; }
    // Taps blocked while the hint plays.
    Platform::Task<> PlayTweenLightBulbAsync();

    void ChangeTaskNumberIncrement(std::function<void()> onCompleted) override;
    void ChangeTaskNumberDecrement(std::function<void()> onCompleted) override;
    void ChangeTaskNumberLast(std::function<void()> onCompleted) override;
    void ChangeTaskNumberCurrent(std::function<void()> onCompleted) override;
    Platform::Task<> ClearAsyncImpl(WorkResult workResult, std::function<Platform::Task<>()> playClearEffect) override;

    MyProject::WorkHeaderTitleText& WorkHeaderTitleText() override;
    MyProject::WorkId WorkId() const override { return m_workId; }
    MyProject::MissionNumber MissionNumber() const override { return m_missionNumber; }
    int CurrentTaskNumber() const override { return m_taskNumber.Current(); }
    bool IsFinishAllTask() const { return m_taskNumber.IsFinish(); }
    int MissCount() const { return m_missCount; }
    bool IsInitialized() const { return m_isInitialized; }
    bool IsCleared() const { return m_isCleared; }
    // The background's entrance, made from the background template.
    TweenControllerBase* TweenBackgroundIn() const { return m_tweenBackgroundIn.Get(); }
    const std::function<void()>& OnChangedTaskNumberDebug() const { return m_onChangedTaskNumberDebug; }

private:
    Platform::Task<> InitializeAsync(std::shared_ptr<const WorkCommonSceneData> data);
    WorkShellEntrance Entrance() const { return {m_tweenBackgroundIn, m_tweenHeaderSideIn, m_tweenWorkAreaIn, m_tweenHeaderCenterIn}; }
    void ChangeTaskNumber(int number, const std::function<void()>& onCompleted);
    static Platform::Task<> PlayClearEffectAsync(Platform::Ref<WorkCommonScene> self);

    Platform::Ref<TweenHeaderSideIn> m_tweenHeaderSideIn;
    Platform::Ref<TweenWorkAreaIn> m_tweenWorkAreaIn;
    Platform::Ref<TweenHeaderCenterIn> m_tweenHeaderCenterIn;
    Platform::Ref<TweenClearEffect> m_tweenClearEffect;
    Platform::Ref<TweenStar> m_tweenStar;
    Platform::Ref<TweenLightBulb> m_tweenLightBulb;
    Platform::Ref<Platform::Camera> m_clearEffectCamera;
    Platform::Ref<Platform::Canvas> m_canvas;
    Platform::Ref<CameraPositionAndSize> m_cameraPositionAndSize;
    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<Platform::Node> m_tweenBackgroundInParent;
    Platform::Ref<WorkHeaderBackButton> m_workHeaderBackButton;
    Platform::Ref<MyProject::WorkHeaderTitleText> m_workHeaderTitleText;
    Platform::Ref<WorkHeaderProgressBar> m_workHeaderProgressBar;
    float m_playInDelay = 0.2f;
    TaskNumber m_taskNumber;
    int m_missCount = 0;
    bool m_isCleared = false;
    Platform::Ref<TweenControllerBase> m_tweenBackgroundIn;
    MyProject::WorkId m_workId;
    MyProject::MissionNumber m_missionNumber{1};
    GetWorkResultDelegate m_onGetWorkResult;
    std::function<void(Platform::Component*)> m_onClickBackButton;
    std::function<void(Platform::Component*)> m_onClickClearButton;
    WorkCommon::OnAddPlayLogAsync m_onAddPlayLogAsync;
    std::function<void()> m_onChangedTaskNumberDebug;
    bool m_isInitialized = false;
    PLATFORM_FIELDS(WorkCommonScene, m_tweenHeaderSideIn, m_tweenWorkAreaIn, m_tweenHeaderCenterIn, m_tweenClearEffect, m_tweenStar,
                    m_tweenLightBulb, m_clearEffectCamera, m_canvas, m_cameraPositionAndSize, m_camera, m_tweenBackgroundInParent,
                    m_workHeaderBackButton, m_workHeaderTitleText, m_workHeaderProgressBar, m_playInDelay)
};

}  // namespace MyProject::WorkCommon
