#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/Work/Common/TaskNumber.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Camera;
class Component;
class Node;
class SpriteRenderer;
class TemplateAsset;
}  // namespace Platform

namespace Sorvel {
class IDisposable;
}

namespace MyProject {

class CameraPositionAndSize;
class DialogParent;
class IHasWorkStatus;
class IWorkHeaderTitleText;
class IWorkMixPatternBase;
class IWorkMixScene;
class TweenControllerBase;
class TweenLightBulb;
class WorkArea;
class WorkMissionMaster;
class WorkMissionMasters;

// The run of one mission as both work host scenes keep it: the entry's copy, the task rows, the
// current controller, the miss count and the right-answer and clear steps they share.
class WorkSceneHost final {
public:
    explicit WorkSceneHost(Platform::Component* owner);
    ~WorkSceneHost();
    WorkSceneHost(const WorkSceneHost&) = delete;
    WorkSceneHost& operator=(const WorkSceneHost&) = delete;

    // The start routine up to the first task: bundles, music, the entry's copy (the play log is read
    // from the record at each call), loadBackground, the left-handed flag, readyEntrances, the camera rule, the clear
    // camera off, the device's play count, crash keys, the scene set as the engine's miss counter (for
    // the widgets that judge a drop themselves), the signal subscriptions (BeginDragSignal and
    // StopWorkVoiceSignal stop the title voice), InitializeWorkSceneSignal and the mission's task rows.
    Platform::Task<> StartAsync(IWorkMixScene& scene, const IHasWorkStatus& status, std::shared_ptr<WorkSceneData> data,
                                std::function<Platform::Task<>()> loadBackground, std::function<void()> readyEntrances,
                                Platform::Ref<CameraPositionAndSize> cameraRule, Platform::Ref<Platform::Camera> clearEffectCamera);
    // The opener's fade-in, awaited; else the global one, not awaited.
    static Platform::Task<> FadeInAsync(std::shared_ptr<WorkSceneData> data);

    // The current task's rows and template, loaded from the built-in resources.
    Platform::Task<> LoadTaskTemplateAsync();
    // Tears the old controller down, instantiates the loaded template under parent and awaits its
    // SetupAsync; a failure of the set-up is logged with the work, mission, task id and task number.
    Platform::Task<> InstantiateAndSetupAsync(IWorkMixScene& scene, Platform::Node* parent);
    // AfterPlayInSignal, AfterPlayInAsyncSignal awaited, then the controller's OnAfterPlayInAsync;
    // cancelled when the owner has gone after the signals.
    Platform::Task<> AfterPlayInAsync();

    // A wrong answer: one miss and nothing else, after the clear too (the stored result was taken when
    // the clear started).
    void Miss() { ++m_missCount; }
    // A right answer: task counter, crash keys and star under a tap block, afterStar (the progress step, not awaited), then the clear after the fifth (the last task's input switched off) or
    // nextTask. A right answer while one is being played for the same task, or after the clear has
    // started, is ignored, so a task never advances twice. Cancelled when the owner goes.
    Platform::Task<> AnswerAsync(Platform::Ref<Platform::Component> star, std::function<void()> afterStar,
                                 std::function<Platform::Task<>()> playClearEffect,
                                 std::function<void()> onStopSpeechTitleText, std::function<Platform::Task<>()> nextTask);

    // The crash keys emptied, the controller torn down, the miss counter and the subscriptions ended.
    void OnDestroy();

    const TaskNumber& CurrentTaskNumber() const { return m_taskNumber; }
    const MyProject::WorkId& WorkId() const { return m_workId; }
    MyProject::MissionNumber MissionNumber() const { return m_missionNumber; }
    bool IsLeftHanded() const { return m_isLeftHanded; }
    int MissCount() const { return m_missCount; }
    bool IsCleared() const { return m_isCleared; }
    bool IsEnableBackCheckDialog() const { return m_isEnableBackCheckDialog; }
    const WorkSceneData::ComponentAction& OnClickBackButton() const { return m_onClickBackButton; }
    Platform::Node* ControllerNode() const { return m_controllerNode.Get(); }
    bool IsOwnerAlive() const { return static_cast<bool>(m_owner); }

    // Scene parts both hosts drive the same way: an entrance (TweenControllerBase), the star, the clear
    // effect, a task cover or the work-area drop; an absent part is skipped.
    static void ReadyIf(const Platform::Ref<Platform::Component>& part);
    static Platform::Task<> PlayIfAsync(Platform::Ref<Platform::Component> part);
    static IWorkHeaderTitleText* TitleOf(const Platform::Ref<Platform::Component>& headerTitle);
    // Over the camera, the rectangle read from the renderer's world edge at every query.
    static std::unique_ptr<MyProject::WorkArea> MakeWorkArea(Platform::Camera* camera, Platform::Ref<Platform::SpriteRenderer> workArea);
    static Platform::Task<> OpenChildCloseDialog(const std::string& message, DialogParent* dialogParent);
    // The light-bulb hint of every work shell (the common work scene too): taps blocked throughout, STAR_APPEAR not awaited.
    static Platform::Task<> PlayTweenLightBulbAsync(Platform::Ref<TweenLightBulb> lightBulb);
    // The clear music, the clear-effect camera on, then the effect until its button is pressed.
    static Platform::Task<> PlayClearEffectAsync(Platform::Ref<Platform::Camera> clearEffectCamera, Platform::Ref<Platform::Component> clearEffect);

    // Every button and single touch below root (root itself excluded, inactive ones included) off: the
    // last answer's question takes no more touches while the run is stored.
    static void SwitchOffInputBelow(Platform::Node* root);

    // The log line of a failed task set-up.
    static std::string SetupFailureText(const MyProject::WorkId& workId, MyProject::MissionNumber missionNumber, int taskId, int taskNumber,
                                        const std::string& what);

private:
    void CopyEntry(const std::shared_ptr<WorkSceneData>& data);
    WorkRowTables& TablesOf(const WorkRow& row);
    void Subscribe(IWorkMixScene& scene);
    Platform::Task<> ClearAsync(std::function<Platform::Task<>()> playClearEffect, std::function<void()> onStopSpeechTitleText);

    Platform::Ref<Platform::Component> m_owner;
    std::shared_ptr<Platform::TemplateAsset> m_template;
    TaskNumber m_taskNumber;
    MyProject::WorkId m_workId;
    MyProject::MissionNumber m_missionNumber{1};
    bool m_isLeftHanded = false;
    bool m_isEnableBackCheckDialog = false;
    WorkSceneData::ComponentAction m_onClickBackButton;
    WorkSceneData::ComponentAction m_onClickClearButton;
    WorkCommon::OnAddPlayLogAsync m_onAddPlayLogAsync;
    const WorkMissionMasters* m_workMissionMasters = nullptr;
    const WorkMissionMaster* m_workMissionMaster = nullptr;
    WorkPatternTemplate m_pattern;
    // The tables of the rows played in this scene, kept until it goes.
    std::map<const WorkRow*, std::unique_ptr<WorkRowTables>> m_rowTables;
    Platform::Ref<Platform::Node> m_controllerNode;
    IWorkMixPatternBase* m_controller = nullptr;
    bool m_isFirst = true;
    int m_missCount = 0;
    bool m_isCleared = false;
    bool m_isAnswering = false;
    IWorkMixScene* m_missCounter = nullptr;
    std::vector<std::shared_ptr<Sorvel::IDisposable>> m_subscriptions;
};

}  // namespace MyProject
