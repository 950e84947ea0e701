#pragma once
#include <string>
#include "Base/Scripts/UI/Ruby/RubySetting.h"
#include "Base/Scripts/Work/Common/TaskNumber.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Canvas.h"
#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include "Base/Scenes/WorkCommonScene/WorkShellEntrance.h"
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarIn.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarLoop.h"
#include "Base/Scripts/Work/Tween/TweenStar.h"
#include "Base/Scripts/Work/Tween/TweenWorkEntrance.h"

namespace MyProject::WorkCommon {

class WorkCommonOutsourcingSceneData;

// The shell of the outsourced host, loaded over it as the scene "WorkCommonOutsourcingScene": title
// line, progress bar, star, clear effect, and the task and miss counters.
class WorkCommonOutsourcingScene final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* SceneName = "WorkCommonOutsourcingScene";

    // Loads the scene additively and initialises its shell; canceled when the scene has none at its root.
    static Platform::Task<WorkCommonOutsourcingScene*> Load(WorkCommonOutsourcingSceneData data);

    int CurrentTaskNumber() const { return m_taskNumber.Current(); }
    bool IsFinishAllTask() const { return m_taskNumber.IsFinish(); }
    int MissCount() const { return m_missCount; }

    // The flag is handed over by the host; the entrance plays in full either way.
    Platform::Task<> PlayInAsync(bool isSkip);
    Platform::Task<> PlayInAsync() { return PlayInAsync(false); }
    // Every entrance at its end, the progress bar at the first task.
    void CompleteIn();
    // The task counter goes on and the star flies; canceled when the shell goes meanwhile.
    Platform::Task<> AnswerAsync();
    // Starts the clear effect, which waits for the child's tap; nothing follows it in this host.
    Platform::Task<> ClearAsync();
    void SetTitleText(const std::string& titleText);
    void AddMissCount() { ++m_missCount; }

private:
    Platform::Task<> InitializeAsync(WorkCommonOutsourcingSceneData data);
    WorkShellEntrance Entrance() const { return {m_tweenBackgroundIn, m_tweenHeaderSideIn, m_tweenWorkAreaIn, m_tweenHeaderCenterIn}; }
    Platform::Task<> PlayProgressBarInAsync();
    Platform::Task<> PlayClearEffectAsync();

    Platform::Ref<TweenBackgroundIn> m_tweenBackgroundIn;
    Platform::Ref<TweenHeaderSideIn> m_tweenHeaderSideIn;
    Platform::Ref<TweenWorkAreaIn> m_tweenWorkAreaIn;
    Platform::Ref<TweenHeaderCenterIn> m_tweenHeaderCenterIn;
    Platform::Ref<TweenProgressBarIn> m_tweenProgressBarIn;
    Platform::Ref<TweenProgressBarLoop> m_tweenProgressBarLoop;
    Platform::Ref<TweenClearEffect> m_tweenClearEffect;
    Platform::Ref<TweenStar> m_tweenStar;
    Platform::Ref<Platform::Camera> m_clearEffectCamera;
    Platform::Ref<Platform::Canvas> m_canvas;
    Platform::Ref<CameraPositionAndSize> m_cameraPositionAndSize;
    Platform::Ref<Platform::Camera> m_camera;
    Platform::Ref<Platform::TextBase> m_titleTextText;
    RubySetting m_rubySetting;
    float m_playInDelay = 0;
    TaskNumber m_taskNumber;
    int m_missCount = 0;
    PLATFORM_FIELDS(WorkCommonOutsourcingScene, m_tweenBackgroundIn, m_tweenHeaderSideIn, m_tweenWorkAreaIn, m_tweenHeaderCenterIn,
                    m_tweenProgressBarIn, m_tweenProgressBarLoop, m_tweenClearEffect, m_tweenStar, m_clearEffectCamera, m_canvas,
                    m_cameraPositionAndSize, m_camera, m_titleTextText, m_rubySetting, m_playInDelay)
};

}  // namespace MyProject::WorkCommon
