/*
 * Takes the child out of a running work, by a tap or the Back key, with a question in between when
 * one is due. The first Initialize wires the tap and registers for the Back key; Setup then
 * supplies the host, whose task number decides whether a press is ignored, questioned or obeyed.
 * Leaving runs the opener's action if there is one, otherwise it loads mission select under a
 * fade.
 */
#include "Base/Scripts/Work/Header/WorkHeaderBackButton.h"
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/Work/BackCheckDialog/BackCheckDialog.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Base/Scripts/Work/Common/TaskNumber.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkHeaderBackButton, WorkHeaderBackButton);

void WorkHeaderBackButton::Initialize() {
    // Awake, Setup, EndWithClear and Back all come through here. The guard keeps a later call from
    // registering the Back key again and from switching off taps that the host has already
    // allowed.
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (auto* back = m_backButton.Get()) {
        // The handler looks the button up at the press, so a press that arrives after the button
        // has gone does nothing.
        Platform::Ref<WorkHeaderBackButton> self(this);
        back->SetOnClick([self] {
            if (auto* s = self.Get()) s->Back().Forget();
        });
    }
    PushBackKey();
    SetRaycastTarget(false);
}

void WorkHeaderBackButton::PushBackKey() {
    // The entry lives until a press uses it or this button goes.
    if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
}

void WorkHeaderBackButton::Setup(bool isEnableBackCheckDialog, IHasWorkStatus* workStatus, OnClickBackButton onClickBackButton) {
    Initialize();
    m_isEnableBackCheckDialog = isEnableBackCheckDialog;
    m_workStatus = workStatus;
    m_onClickBackButton = std::move(onClickBackButton);
}

void WorkHeaderBackButton::SetRaycastTarget(bool raycastTarget) {
    if (auto* back = m_backButton.Get()) back->SetRaycastTarget(raycastTarget);
}

void WorkHeaderBackButton::EndWithClear() {
    // Must come before the removal: a first Initialize run afterwards would register the Back key
    // again.
    Initialize();
    AndroidBackKey::Remove(this);
    SetRaycastTarget(false);
}

Platform::Task<> WorkHeaderBackButton::Back() {
    Initialize();
    Platform::Ref<WorkHeaderBackButton> self(this);
    // Sound is cut before any test, so even a press that leads nowhere silences the title and the
    // work voices.
    if (auto* title = m_workHeaderTitleText.Get()) title->StopSpeechTitleText();
    Sorvel::MessageBroker::Send(StopWorkVoiceSignal{});
    if (!m_workStatus) co_return;
    // Once the last task is answered the mission is being stored and the clear effect leads on:
    // neither a question nor a way out that would lose the seal choice.
    if (m_workStatus->CurrentTaskNumber() > TaskNumber::LAST) co_return;
    // Task 1 is left without a question. From task 2 on the dialog asks, provided that Setup
    // enabled it and one is assigned.
    if (m_workStatus->CurrentTaskNumber() >= 2 && m_isEnableBackCheckDialog) {
        if (auto* dialog = m_backCheckDialog.Get()) {
            // A second press while the question is up answers nothing new.
            if (dialog->IsOpen()) co_return;
            Platform::Task<bool> open = dialog->OpenAsync();
            const bool isLeave = co_await std::move(open);
            // The button may have been destroyed while the question was open, so it is looked up
            // again before any member is touched.
            auto* s = self.Get();
            if (!s) co_return;
            if (!isLeave) {
                // A press of the Back key uses up its entry, so staying registers anew; otherwise
                // the key could not ask a second time.
                s->PushBackKey();
                co_return;
            }
        }
    }
    auto* s = self.Get();
    if (!s || !s->m_workStatus) co_return;
    // Held as local values, so the scene load below no longer depends on the host.
    const WorkId workId = s->m_workStatus->WorkId();
    const MissionNumber missionNumber = s->m_workStatus->MissionNumber();
    // The opener's action replaces the default completely: it receives this button, and mission
    // select is not opened from here.
    if (s->m_onClickBackButton) {
        s->m_onClickBackButton(s);
        co_return;
    }
    OpenMissionSelect(workId, missionNumber);
}

void WorkHeaderBackButton::OpenMissionSelect(const WorkId& workId, MissionNumber missionNumber) {
    // The lambda owns a copy of the work id, because it runs only when mission select is left,
    // when the caller's reference may have ended.
    auto onBack = [workId] {
        SceneBaseLoader::LoadUnderFadeAsync(std::make_shared<WorkSelectSceneData>(nullptr, false, workId, 0, nullptr, false)).Forget();
    };
    // Built under the cover, so that it is whole when the cover lifts.
    SceneBaseLoader::LoadUnderFadeAsync(std::make_shared<MissionSelectSceneData>(nullptr, workId, "", std::vector<std::shared_ptr<MissionData>>{}, onBack,
                                                                         true, std::vector<const WorkData*>{}, std::nullopt, missionNumber,
                                                                         std::nullopt, true))
        .Forget();
}

}  // namespace MyProject
