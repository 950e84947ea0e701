/*
 * Declares the scene component that hosts outsourced tasks, which sees them only through their
 * controller interface and is seen by them only as IWorkOutsourcingScene. Its fields fall into two
 * groups: settings and scene parts listed for serialization, and run state filled in by the
 * coroutines. Parts are held as Refs, which read as null once their target has gone.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingScene.h"
#include "Base/Scenes/WorkOutsourcingScene/IWorkOutsourcingPatternBase.h"
#include "Base/Scenes/WorkOutsourcingScene/IWorkOutsourcingScene.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/UI/Layout/CustomStandaloneInputModule.h"
#include "Base/Scripts/Work/Common/WorkAreaComponent.h"
#include "Base/Scripts/Work/Tween/TweenTask.h"
#include "Base/Scripts/Work/Tween/TweenWorkAreaOut.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject::Outsourcing {

// Runs one mission of five tasks, each from its own template, over the additive shell scene
// "WorkCommonOutsourcingScene". Starts by itself with its scene; nothing opens it with a record.
class WorkOutsourcingScene final : public Sorvel::CacheableBehaviour, public IWorkOutsourcingScene {
public:
    // Returns at once; the start itself goes on as a coroutine that nobody awaits.
    void Start() override;

    Platform::Task<> Answer(bool isCorrect, float starPositionX, bool isOnlyFadeOut) override;
    void SetTitleText(const std::string& titleText) override;
    bool IsPointerOverNode() const override;

    // Null until the shell has loaded, so callers must test it.
    WorkCommon::WorkCommonOutsourcingScene* WorkCommonScene() const { return m_workCommonScene.Get(); }
    // Null before the first set-up; each task change replaces the node, so a pointer taken from
    // here should not be kept across tasks.
    Platform::Node* ControllerNode() const { return m_controllerNode.Get(); }

private:
    Platform::Task<> StartAsync();
    Platform::Task<> SetupTaskAsync();
    Platform::Task<> ChangeTaskAsync(bool isOnlyFadeOut);
    // The template of task n: its own when set, else the default one.
    const Platform::TemplateAsset* ControllerNodeTemplate(int taskNumber) const;

    // Passed unchanged to the controller of each task.
    int m_missionNumber = 1;
    bool m_isSkipPlayInEffect = false;
    // Used for a task with no entry of its own in the list below.
    Platform::AssetRef<Platform::TemplateAsset> m_controllerNodeTemplate;
    // In task order from task 1 at index 0; the list may be short or have unset entries.
    std::vector<Platform::AssetRef<Platform::TemplateAsset>> m_controllerNodeTemplates;
    Platform::Ref<WorkAreaComponent> m_workArea;
    Platform::Ref<Platform::Camera> m_mainCamera;
    Platform::Ref<Platform::Node> m_parent;
    Platform::Ref<Platform::SpriteRenderer> m_workAreaSpriteRenderer;
    Platform::Ref<Platform::SpriteMask> m_spriteMask;
    Platform::Ref<TweenWorkAreaOut> m_tweenWorkAreaOut;
    Platform::Ref<Platform::Node> m_frontFrame;
    // Runs together with the work-area drop in the ordinary change.
    Platform::Ref<TweenTaskOut> m_tweenTaskOut1;
    // Runs alone, without the drop, when the answer asks for the fade-out only.
    Platform::Ref<TweenTaskOut> m_tweenTaskOut2;
    Platform::Ref<TweenTaskIn> m_tweenTaskIn;
    Platform::Ref<CustomStandaloneInputModule> m_eventSystem;
    Platform::Ref<SePlayer> m_sePlayer;
    Platform::Ref<WorkCommon::WorkCommonOutsourcingScene> m_workCommonScene;
    Platform::Ref<Platform::Node> m_controllerNode;
    Platform::Ref<IWorkOutsourcingPatternBase> m_controller;
    // Up from an accepted right answer until the next task is uncovered; it stays up once the
    // clear begins.
    bool m_isAnswering = false;
    // Lists what is stored with the scene. The shell, the current controller with its node, and
    // the answering flag are left out because they exist only during a run.
    PLATFORM_FIELDS(WorkOutsourcingScene, m_missionNumber, m_isSkipPlayInEffect, m_controllerNodeTemplate, m_controllerNodeTemplates,
                    m_workArea, m_mainCamera, m_parent, m_workAreaSpriteRenderer, m_spriteMask, m_tweenWorkAreaOut, m_frontFrame,
                    m_tweenTaskOut1, m_tweenTaskOut2, m_tweenTaskIn, m_eventSystem, m_sePlayer)
};

}  // namespace MyProject::Outsourcing
