/*
 * Runs a dialog's opening and closing as tween sequences awaited by coroutines. Each run completes
 * the tweens still listed, builds its own sequence and hands it to PlayAsync, which records it in
 * m_tweenList and waits. CompleteOpen and CompleteClose rely on that list: they start a run
 * without awaiting it, then complete what it recorded.
 */
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Dialog/DialogAnimationSetting.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DialogAnimation, DialogAnimation);

void DialogAnimation::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    GetNode()->SetActive(false);
}

// Adds a CanvasGroup when the node has none, so the targets need not carry one beforehand.
Platform::CanvasGroup* DialogAnimation::GroupOf(Platform::RectTransform* rect) {
    if (!rect) return nullptr;
    Platform::Node* node = rect->GetNode();
    if (auto* group = node->GetComponent<Platform::CanvasGroup>()) return group;
    return node->AddComponent<Platform::CanvasGroup>();
}

void DialogAnimation::CompleteTweens() {
    // A copy: completing resumes the waiting routine, which may touch the list.
    auto tweens = std::move(m_tweenList);
    m_tweenList.clear();
    for (const auto& t : tweens) t.Complete();
}

Platform::Task<void> DialogAnimation::PlayAsync(Platform::Tween sequence) {
    Platform::Node* node = GetNode();
    sequence.SetLink(node);
    // The entry is not removed when the tween ends; it stays listed until the next CompleteTweens.
    m_tweenList.push_back(sequence);
    // Taken before the wait, because afterwards neither the node nor this object need exist; the
    // check below uses only this local.
    Platform::CancellationToken token = node->DestroyToken();
    co_await Platform::ToTask(sequence, token, Platform::TweenCancelBehaviour::KillAndCancelAwait);
    // The link kills the tween when the node goes, which ends the wait normally.
    token.ThrowIfCancellationRequested();
}

Platform::Task<void> DialogAnimation::OpenAsync() {
    // Must come before SetActive(true): with the flag already set, an Awake that runs on
    // activation cannot hide the node again.
    Initialize();
    Platform::Node* node = GetNode();
    node->SetActive(true);
    // The block is a local of the coroutine, so it also ends when the wait throws.
    auto block = TapBlocker::Block(node->Name() + " DialogAnimation.OpenAsync");
    CompleteTweens();

    auto sequence = Platform::Sequence::Create();
    if (auto* window = m_window.Get()) {
        // Joined tweens run side by side, so the whole opening takes 0.2 seconds: the window goes
        // from local Y 30 to 0 while its alpha goes from 0 to 1.
        sequence.Join(Platform::DOLocalMoveY(window->GetNode(), 0.0f, DialogAnimationSetting::IN_DURATION)
                          .From(DialogAnimationSetting::IN_MOVE_FROM)
                          .SetEase(DialogAnimationSetting::IN_MOVE_EASE));
        sequence.Join(Platform::DOFade(GroupOf(window), 1.0f, DialogAnimationSetting::IN_DURATION)
                          .From(0.0f)
                          .SetEase(DialogAnimationSetting::IN_FADE_EASE));
    }
    if (auto* fade = m_fade.Get()) {
        sequence.Join(Platform::DOFade(GroupOf(fade), 1.0f, DialogAnimationSetting::IN_DURATION)
                          .From(0.0f)
                          .SetEase(DialogAnimationSetting::IN_FADE_EASE));
    }
    co_await PlayAsync(sequence);
}

void DialogAnimation::Open() { OpenAsync().Forget(); }

Platform::Task<void> DialogAnimation::OpenIfAsync(bool condition) {
    if (condition) {
        co_await OpenAsync();
        co_return;
    }
    Initialize();
    GetNode()->SetActive(true);
}

Platform::Task<void> DialogAnimation::OpenOrCompleteOpenAsync(bool isCompleteOpen) {
    if (isCompleteOpen) {
        CompleteOpen();
        co_return;
    }
    co_await OpenAsync();
}

void DialogAnimation::CompleteOpen() {
    Open();
    // Works only because OpenAsync has already reached PlayAsync and listed its tween when Open
    // returns.
    CompleteTweens();
}

Platform::Task<void> DialogAnimation::CloseAsync() {
    Initialize();
    // This object may be destroyed during the wait, so the node is touched afterwards only if self
    // still refers to it.
    Platform::Ref<DialogAnimation> self(this);
    auto block = TapBlocker::Block(GetNode()->Name() + " DialogAnimation.CloseAsync");
    CompleteTweens();

    auto sequence = Platform::Sequence::Create();
    for (Platform::RectTransform* rect : {m_window.Get(), m_fade.Get()}) {
        if (!rect) continue;
        // The fade starts from alpha 1 whatever the group shows now. The window's position is left
        // alone; the next animated opening sets its own start.
        sequence.Join(Platform::DOFade(GroupOf(rect), 0.0f, DialogAnimationSetting::OUT_DURATION)
                          .From(1.0f)
                          .SetEase(DialogAnimationSetting::OUT_FADE_EASE));
    }
    co_await PlayAsync(sequence);
    if (self) GetNode()->SetActive(false);
}

void DialogAnimation::Close() { CloseAsync().Forget(); }

void DialogAnimation::CompleteClose() {
    Close();
    CompleteTweens();
}

}  // namespace MyProject
