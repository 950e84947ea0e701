/*
 * Shows how far the child is through the work and speaks the current task number on a tap. The
 * entrance animation hands over to a looping one, and Play later moves that loop to the host's
 * current task. Until Setup has given the host, a tap and Play do nothing, while the entrance runs
 * without one.
 */
#include "Base/Scripts/Work/Header/WorkHeaderProgressBar.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IHasWorkStatus.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarIn.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarLoop.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkHeaderProgressBar, WorkHeaderProgressBar);

namespace {
// Gets the two tweens as Refs instead of the bar, so nothing after the await reads a member of a
// bar that may be gone; the loop is looked up only once the entrance has ended.
Platform::Task<> PlayInAsync(Platform::Ref<TweenProgressBarIn> in, Platform::Ref<TweenProgressBarLoop> loop) {
    if (auto* entrance = in.Get()) {
        Platform::Task<> play = entrance->PlayAsync();
        co_await std::move(play);
    }
    if (auto* l = loop.Get()) l->Play();
}
}  // namespace

void WorkHeaderProgressBar::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    if (auto* in = m_tweenProgressBarIn.Get()) in->Ready();
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Ready();
    if (auto* button = m_progressBarButton.Get()) {
        Platform::Ref<WorkHeaderProgressBar> self(this);
        // The number is read at the tap, not when the handler is made, so on task 3 the voice file
        // is the one for 3.
        button->SetOnClick([self] {
            auto* s = self.Get();
            if (!s || !s->m_workStatus) return;
            if (auto* player = s->m_workVoicePlayer.Get())
                player->Play(VoiceNumberUtils::GetVoiceFileName(s->m_workStatus->CurrentTaskNumber()));
        });
    }
}

void WorkHeaderProgressBar::Setup(IHasWorkStatus* workStatus) {
    Initialize();
    m_workStatus = workStatus;
}

void WorkHeaderProgressBar::PlayIn() {
    Initialize();
    PlayInAsync(m_tweenProgressBarIn, m_tweenProgressBarLoop).Forget();
}

void WorkHeaderProgressBar::CompleteIn() {
    Initialize();
    // The entrance is completed before the loop starts, the same order that PlayIn keeps.
    if (auto* in = m_tweenProgressBarIn.Get()) in->Complete();
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Play();
}

void WorkHeaderProgressBar::Play() {
    Initialize();
    if (!m_workStatus) return;
    if (auto* loop = m_tweenProgressBarLoop.Get()) loop->Play(m_workStatus->CurrentTaskNumber());
}

}  // namespace MyProject
