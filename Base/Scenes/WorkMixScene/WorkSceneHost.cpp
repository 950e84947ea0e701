/*
 * Carries one mission from the opener's record to the clear: it starts the scene, loads and sets
 * up each task, takes the answers and closes the run. StartAsync has to finish first, since it
 * fills the ids and mission rows that LoadTaskTemplateAsync reads; that call in turn picks the
 * template InstantiateAndSetupAsync builds. A right answer moves the task number on, then either
 * runs the caller's nextTask or begins the clear, with m_isAnswering and m_isCleared keeping a
 * second one out. A coroutine may resume after the owning component has gone, so several hold
 * their own Ref to it and test that after an await.
 */
#include "Base/Scenes/WorkMixScene/WorkSceneHost.h"
#include <exception>
#include <utility>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/WorkSceneUtils/WorkSceneUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Camera/CameraPositionAndSize.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/LightBulb/TweenLightBulb.h"
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Base/Scripts/Work/Tween/TweenStar.h"
#include "Base/Scripts/Work/Tween/TweenTask.h"
#include "Base/Scripts/Work/Tween/TweenWorkAreaOut.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tween/TweenTask.h"

namespace MyProject {

namespace {
// The effect is laid out in the work camera's units: on any screen shape it must see what that camera sees.
void SeeWhatTheWorkCameraSees(Platform::Camera& camera) {
    // An effect camera that is itself the main camera has nothing to copy, and with no main camera
    // it keeps the size and place it has.
    if (const Platform::Camera* work = Platform::Camera::main(); work != nullptr && work != &camera) {
        camera.SetOrthographicSize(work->orthographicSize());
        camera.GetNode()->SetPosition(work->GetNode()->Position());
    }
}
}  // namespace

WorkSceneHost::WorkSceneHost(Platform::Component* owner) : m_owner(owner) {}

// Only the members are released here. Tearing down the controller and leaving the miss counter is
// done in OnDestroy, which has to run before the host goes.
WorkSceneHost::~WorkSceneHost() = default;

void WorkSceneHost::CopyEntry(const std::shared_ptr<WorkSceneData>& data) {
    m_workId = data->WorkId;
    m_missionNumber = data->MissionNumber;
    m_isLeftHanded = data->IsLeftHanded;
    m_isEnableBackCheckDialog = data->IsEnableBackCheckDialog;
    m_onClickBackButton = data->OnClickBackButton;
    m_onClickClearButton = data->OnClickClearButton;
    // The lambda shares ownership of the record, so the record lives as long as this copy of the
    // callback. Whether there is a callback at all is decided now: with none in the record at this
    // point, m_onAddPlayLogAsync stays empty.
    if (data->OnAddPlayLogAsync) {
        m_onAddPlayLogAsync = [record = data](Platform::Component* component, WorkResult result) {
            return record->OnAddPlayLogAsync(component, result);
        };
    }
}

void WorkSceneHost::Subscribe(IWorkMixScene& scene) {
    IWorkMixScene* host = &scene;
    // Remembered so that OnDestroy leaves with the same scene that entered here.
    m_missCounter = host;
    WorkMiss::Enter(*host);
    // Both handlers hold the scene as a plain pointer, so the subscriptions must be disposed of
    // before the scene is freed; OnDestroy does that.
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<BeginDragSignal>([host](const BeginDragSignal&) { host->Stop(); }));
    m_subscriptions.push_back(Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([host](const StopWorkVoiceSignal&) { host->Stop(); }));
}

Platform::Task<> WorkSceneHost::StartAsync(IWorkMixScene& scene, const IHasWorkStatus& status, std::shared_ptr<WorkSceneData> data,
                                           std::function<Platform::Task<>()> loadBackground, std::function<void()> readyEntrances,
                                           Platform::Ref<CameraPositionAndSize> cameraRule, Platform::Ref<Platform::Camera> clearEffectCamera) {
    co_await SceneInitializer::InitializeAssetBundles(m_owner.Get());
    WorkSceneUtils::PlayBgm();
    // Has to come before the row lookup at the end, which uses the work id and mission number
    // copied here.
    CopyEntry(data);
    // Before anything is counted or started: a work whose background cannot be had does not begin.
    if (loadBackground) {
        Platform::Task<> background = loadBackground();
        co_await std::move(background);
    }
    LeftHandedComponent::SetIsLeft(data->IsLeftHanded);
    if (readyEntrances) readyEntrances();
    if (CameraPositionAndSize* rule = cameraRule.Get()) co_await rule->ApplyAsync();
    if (Platform::Camera* camera = clearEffectCamera.Get()) {
        // Matched once while the camera is being put away; PlayClearEffectAsync matches it again
        // before switching it on.
        SeeWhatTheWorkCameraSees(*camera);
        camera->GetNode()->SetActive(false);
    }
    // Placed after the background, the entrances and the camera rule, so a start that throws in
    // one of them leaves the play count as it was.
    PlayerSaveDataManager::AddWorkPlayCountAndSave();
    WorkSceneUtils::SetCrashReportCustomKey(status);
    Subscribe(scene);
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    // Points at the table's rows instead of copying them. As the last step of the start, it also
    // serves as the mark that LoadTaskTemplateAsync checks.
    m_workMissionMasters = &WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(m_workId, m_missionNumber);
}

Platform::Task<> WorkSceneHost::FadeInAsync(std::shared_ptr<WorkSceneData> data) {
    // The record is taken by value as a shared_ptr, so the coroutine keeps it alive while the
    // record's own fade-in runs.
    if (data->OnWorkFadeInAsync) co_await data->OnWorkFadeInAsync();
    else {
        // Built under the cover while it still came: the play-in starts with the fade-in, not before.
        co_await Fade::UntilCoverCanLiftAsync();
        Fade::FadeIn();
    }
}

Platform::Task<> WorkSceneHost::LoadTaskTemplateAsync() {
    // The pointer is null until StartAsync has reached its end, so a load asked for too early
    // fails here instead of reading through null.
    if (!m_workMissionMasters) throw Platform::InvalidOperationException("WorkSceneHost: the mission rows are not loaded");
    // The row at the task's place; the row's own task number is not consulted.
    m_workMissionMaster = &(*m_workMissionMasters)[m_taskNumber.Current() - 1];
    std::optional<WorkPatternTemplate> pattern = WorkPatternTemplate::Find(m_workMissionMaster->PatternId());
    if (!pattern) throw Platform::KeyNotFoundException("work_pattern has no row " + m_workMissionMaster->PatternId());
    m_pattern = std::move(*pattern);
    // The path and the owner are copied into the coroutine, so what follows the load can test the
    // owner and name the path without reading the host's members.
    const std::string path = m_pattern.templatePath;
    Platform::Ref<Platform::Component> owner = m_owner;
    std::shared_ptr<Platform::TemplateAsset> loaded = co_await Platform::Resources::LoadAsync<Platform::TemplateAsset>(path);
    // Tested ahead of the result and before m_template is written: when the owner went during the
    // load, that ends as a cancellation and not as a missing template.
    if (!owner) throw Platform::OperationCanceledException();
    if (!loaded) throw Platform::InvalidOperationException("no task template " + path);
    m_template = std::move(loaded);
}

// Builds the tables of a row the first time it is asked for and hands back the same ones
// afterwards. The key is the row's address, so the same row object must be passed to find them
// again. Each set sits behind a unique_ptr, so a reference given out stays valid when other rows
// are added.
WorkRowTables& WorkSceneHost::TablesOf(const WorkRow& row) {
    auto it = m_rowTables.find(&row);
    if (it == m_rowTables.end()) it = m_rowTables.emplace(&row, std::make_unique<WorkRowTables>(row)).first;
    return *it->second;
}

Platform::Task<> WorkSceneHost::InstantiateAndSetupAsync(IWorkMixScene& scene, Platform::Node* parent) {
    // m_controller is a plain pointer to a component on the controller node, so it may be used
    // only while the Ref to that node still holds. It is cleared before the node is destroyed,
    // which leaves no stale pointer if a later step throws.
    if (m_controller && m_controllerNode) m_controller->Teardown();
    m_controller = nullptr;
    if (Platform::Node* old = m_controllerNode.Get()) Platform::Destroy(old);
    Platform::Node* node = Platform::Instantiate(m_template->Get(), parent);
    // Stored before the controller is looked for, so a template without one still leaves a node
    // that the next set-up can find and destroy.
    m_controllerNode = node;
    m_controller = node->GetComponent<IWorkMixPatternBase>();
    // Both numbers are read before the await, so the failure text names the task this set-up began
    // with.
    const int taskId = m_workMissionMaster->TaskId();
    const int taskNumber = m_taskNumber.Current();
    try {
        if (!m_controller) throw Platform::InvalidOperationException("no work controller at the root of " + m_pattern.templatePath);
        // Under the aging test the hand is drawn anew for each set-up and the entry's setting is
        // left aside; m_isLeftHanded itself does not change.
        const bool isLeftHanded = WorkAgingTest::IsEnable() ? Sorvel::EngineRandom::Range(0, 2) == 1 : m_isLeftHanded;
        WorkMixPatternSetupData setupData(&scene, m_workId, m_missionNumber, taskId, taskNumber, isLeftHanded, m_isFirst);
        // A pattern without a row goes on with no row and no tables in its set-up data.
        if (const WorkRow* row = m_pattern.row) setupData.SetRow(row, &TablesOf(*row));
        co_await m_controller->SetupAsync(setupData);
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is the normal end of a set-up whose scene is closing, so it passes on
        // without an error in the log.
        throw;
    } catch (const std::exception& e) {
        Platform::Log::Error(SetupFailureText(m_workId, m_missionNumber, taskId, taskNumber, e.what()));
        throw;
    }
    // Reached only when SetupAsync has succeeded: after a failed first set-up, the next attempt is
    // still told that it is the first.
    m_isFirst = false;
}

Platform::Task<> WorkSceneHost::AfterPlayInAsync() {
    Platform::Ref<Platform::Component> owner = m_owner;
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    co_await Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{});
    // The listeners are awaited and may outlast the scene, so the owner is tested before
    // m_controller is read.
    if (!owner) throw Platform::OperationCanceledException();
    if (m_controller) co_await m_controller->OnAfterPlayInAsync();
}

Platform::Task<> WorkSceneHost::AnswerAsync(Platform::Ref<Platform::Component> star, std::function<void()> afterStar,
                                            std::function<Platform::Task<>()> playClearEffect, std::function<void()> onStopSpeechTitleText,
                                            std::function<Platform::Task<>()> nextTask) {
    // Two flags are needed because they cover different spans: m_isAnswering from the star to the
    // end of nextTask, m_isCleared from the start of the clear onwards.
    if (m_isAnswering || m_isCleared) co_return;
    m_isAnswering = true;
    // Lowers the flag on each way out, a throw from the star, afterStar or nextTask included, so
    // that a failed step does not leave later right answers ignored.
    struct EndAnswer {
        bool& isAnswering;
        ~EndAnswer() { isAnswering = false; }
    } end{m_isAnswering};
    Platform::Ref<Platform::Component> owner = m_owner;
    // The number moves on before the star plays, so CurrentTaskNumber already names the coming
    // task in afterStar and nextTask. A right answer to task 2 makes it 3, and a
    // LoadTaskTemplateAsync after that reads the row at index 2.
    m_taskNumber.Increment();
    WorkSceneUtils::SetCrashReportCustomKey(m_workId.Value(), m_missionNumber.ToString(), std::to_string(m_taskNumber.Current()));
    {
        // Held for this inner scope alone: taps are released once afterStar has run, before the
        // clear or nextTask begins.
        auto block = TapBlocker::Block("WorkSceneHost.Answer");
        if (!owner) throw Platform::OperationCanceledException();
        co_await PlayIfAsync(star);
        if (!owner) throw Platform::OperationCanceledException();
        if (afterStar) afterStar();
    }
    if (m_taskNumber.IsFinish()) {
        // Done before the clear because that is not awaited: this coroutine returns at once, while
        // the last question is still on the screen.
        SwitchOffInputBelow(m_controllerNode.Get());
        ClearAsync(std::move(playClearEffect), std::move(onStopSpeechTitleText)).Forget();
        co_return;
    }
    co_await nextTask();
}

void WorkSceneHost::SwitchOffInputBelow(Platform::Node* root) {
    if (!root) return;
    // The search covers the root's own components too, hence the comparison that leaves them on.
    for (ButtonEvent* button : root->GetComponentsInChildren<ButtonEvent>(true))
        if (button->GetNode() != root) button->SetEnabled(false);
    for (Sorvel::SingleTouchEvent* touch : root->GetComponentsInChildren<Sorvel::SingleTouchEvent>(true))
        if (touch->GetNode() != root) touch->SetEnabled(false);
}

Platform::Task<> WorkSceneHost::ClearAsync(std::function<Platform::Task<>()> playClearEffect, std::function<void()> onStopSpeechTitleText) {
    if (m_isCleared) co_return;
    // Set before the first await, so a second call made while the clear is running returns at
    // once.
    m_isCleared = true;
    const WorkResult result = WorkSceneUtils::GetWorkResult(m_missCount);
    co_await WorkSceneUtils::ClearAsyncImpl(m_owner.Get(), m_workId, m_missionNumber, result, std::move(playClearEffect),
                                            std::move(onStopSpeechTitleText), m_onClickClearButton, m_onAddPlayLogAsync);
}

void WorkSceneHost::OnDestroy() {
    // Called without arguments, this empties the keys that StartAsync and AnswerAsync set.
    WorkSceneUtils::SetCrashReportCustomKey();
    // A controller whose node went first has nothing left to tear down.
    if (m_controller && m_controllerNode) m_controller->Teardown();
    m_controller = nullptr;
    if (m_missCounter) WorkMiss::Leave(*m_missCounter);
    // With the pointers nulled and the list emptied, a second call finds no controller, counter or
    // subscription left to end.
    m_missCounter = nullptr;
    for (auto& subscription : m_subscriptions) subscription->Dispose();
    m_subscriptions.clear();
}

// A dynamic_cast of null gives null, so an absent part falls through every branch, as does one of
// another type. The star and the task cover are among those with no ready step here.
void WorkSceneHost::ReadyIf(const Platform::Ref<Platform::Component>& part) {
    Platform::Component* c = part.Get();
    if (auto* tween = dynamic_cast<TweenControllerBase*>(c)) tween->Ready();
    else if (auto* clear = dynamic_cast<WorkCommon::TweenClearEffect*>(c)) clear->Ready();
    else if (auto* drop = dynamic_cast<TweenWorkAreaOut*>(c)) drop->Ready();
}

// The first matching type decides how the part is played, and a part that matches none completes
// at once.
Platform::Task<> WorkSceneHost::PlayIfAsync(Platform::Ref<Platform::Component> part) {
    Platform::Component* c = part.Get();
    if (auto* tween = dynamic_cast<TweenControllerBase*>(c)) {
        co_await tween->PlayAsync();
    } else if (auto* star = dynamic_cast<WorkCommon::TweenStar*>(c)) {
        co_await star->PlayAsync();
    } else if (auto* clear = dynamic_cast<WorkCommon::TweenClearEffect*>(c)) {
        co_await clear->PlayAsync();
    } else if (auto* cover = dynamic_cast<TweenTaskCover*>(c)) {
        co_await cover->PlayAsync();
    } else if (auto* drop = dynamic_cast<TweenWorkAreaOut*>(c)) {
        // This part returns a tween and not a task, so it is converted. Tying it to its own node
        // means that destroying the node stops the tween and ends the await as cancelled, instead
        // of leaving the caller waiting.
        Platform::Node* node = drop->GetNode();
        co_await Platform::ToTask(drop->Play().SetLink(node), node->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    }
}

IWorkHeaderTitleText* WorkSceneHost::TitleOf(const Platform::Ref<Platform::Component>& headerTitle) {
    // The cast goes from the component to an interface it may also implement; the result is null
    // both for an absent title and for one without that interface, so callers must test it.
    return dynamic_cast<IWorkHeaderTitleText*>(headerTitle.Get());
}

std::unique_ptr<MyProject::WorkArea> WorkSceneHost::MakeWorkArea(Platform::Camera* camera, Platform::Ref<Platform::SpriteRenderer> workArea) {
    // The closure keeps a Ref, so a query made after the renderer has gone gets an empty rectangle
    // instead of reading a dead object.
    return std::make_unique<MyProject::WorkArea>(camera, [workArea] {
        const Platform::SpriteRenderer* renderer = workArea.Get();
        return renderer ? Sorvel::SpriteRendererExtensionMethods::GetWorldEdge(renderer) : Platform::Rect{};
    });
}

Platform::Task<> WorkSceneHost::OpenChildCloseDialog(const std::string& message, DialogParent* dialogParent) {
    // The dialogs' parent goes first when the host leaves: a dialog asked for on the way out is not shown.
    if (!dialogParent) throw Platform::OperationCanceledException();
    co_await ChildCloseDialog::OpenAsync(message, true, dialogParent);
}

Platform::Task<> WorkSceneHost::PlayTweenLightBulbAsync(Platform::Ref<TweenLightBulb> lightBulb) {
    auto block = TapBlocker::Block("PlayTweenLightBulbAsync");
    SeTypeExtensionMethods::Play(SeTypeExtensionMethods::SeType::STAR_APPEAR);
    // The block lives in the coroutine until the bulb has finished. With the bulb gone the sound
    // still plays, and the taps are freed straight away.
    if (TweenLightBulb* bulb = lightBulb.Get()) co_await bulb->PlayAsync();
}

Platform::Task<> WorkSceneHost::PlayClearEffectAsync(Platform::Ref<Platform::Camera> clearEffectCamera, Platform::Ref<Platform::Component> clearEffect) {
    BgmTypeExtensionMethods::Play(BgmType::CLEAR);
    if (Platform::Camera* camera = clearEffectCamera.Get()) {
        // The window may have changed shape since the start, and the work camera with it.
        SeeWhatTheWorkCameraSees(*camera);
        camera->GetNode()->SetActive(true);
    }
    // Played even when the effect camera is absent, so the clear still passes through the effect's
    // own wait.
    co_await PlayIfAsync(clearEffect);
}

std::string WorkSceneHost::SetupFailureText(const MyProject::WorkId& workId, MyProject::MissionNumber missionNumber, int taskId, int taskNumber,
                                            const std::string& what) {
    // One value to a line, then a blank line and the exception's text: a failure "no data" in task
    // 3 ends with "task_number: 3", an empty line and "no data".
    return "例外が発生しました。\nwork_id: " + workId.Value() + "\nmission_number: " + missionNumber.ToString() + "\ntask_id: " +
           std::to_string(taskId) + "\ntask_number: " + std::to_string(taskNumber) + "\n\n" + what;
}

}  // namespace MyProject
