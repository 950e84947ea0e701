/*
 * Plays one voice or a list of voices for a component and lets a single stop end whatever is under
 * way. A single play leaves its handle in m_handle; a list play also sets a cancellation source
 * and a completion source, and a detached loop puts each clip's handle into m_handle in turn. A
 * play with something to play calls Stop before it sets up its own state, so the fields of the
 * play before are cleared first. PlayAsync gives the length without waiting for the sound to end;
 * the end is awaited through Task().
 */
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include <exception>
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

namespace {
bool IsBlank(const std::string& name) { return Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(name); }
}  // namespace

std::shared_ptr<WorkVoicePlayer> WorkVoicePlayer::Create(Platform::Component* component, IStoppableVoice* stoppableVoice) {
    std::shared_ptr<WorkVoicePlayer> player(new WorkVoicePlayer(component, stoppableVoice));
    using Sorvel::IDisposableAddToExtensionMethods::AddTo;
    // The player first, so that its last stop still reaches this player's own handlers harmlessly.
    AddTo(player, component);
    // The handlers hold the player weakly so that a subscription cannot keep it alive. They call
    // StopWithoutSignal because a handler that sent StopWorkVoiceSignal again would set itself off
    // without end.
    std::weak_ptr<WorkVoicePlayer> weak = player;
    AddTo(Sorvel::MessageBroker::Add<BeginDragSignal>([weak](const BeginDragSignal&) {
              if (auto p = weak.lock()) p->StopWithoutSignal();
          }),
          component);
    AddTo(Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([weak](const StopWorkVoiceSignal&) {
              if (auto p = weak.lock()) p->StopWithoutSignal();
          }),
          component);
    return player;
}

WorkVoicePlayer::WorkVoicePlayer(Platform::Component* component, IStoppableVoice* stoppableVoice)
    : m_component(component), m_stoppableVoice(stoppableVoice) {
    // A host component may go first when its scene is torn down: then there is nothing left to stop.
    if (auto* object = dynamic_cast<Platform::Object*>(stoppableVoice)) m_stoppableVoiceObject = object;
    // Remembers that the voice was an object at all: an empty m_stoppableVoiceObject could mean a
    // destroyed object or a voice that never was one, and only the latter may still be called.
    m_isStoppableVoiceObject = m_stoppableVoiceObject.Get() != nullptr;
}

void WorkVoicePlayer::CancelCompletion() {
    if (m_tcs) m_tcs->TrySetCanceled();
}

void WorkVoicePlayer::StopWithoutSignal() {
    if (m_stoppableVoice && (!m_isStoppableVoiceObject || m_stoppableVoiceObject)) m_stoppableVoice->Stop();
    // Each field is moved out before its object is cancelled or disposed, so a callback that comes
    // back in here does not handle the same object twice. The token is cancelled before the handle
    // is disposed, so the list loop sees the stop and does not go on to the next clip.
    if (m_cts) {
        auto cts = std::move(*m_cts);
        m_cts.reset();
        cts.Cancel();
    }
    if (m_handle) {
        auto handle = std::move(m_handle);
        m_handle.reset();
        handle->Dispose();
    }
    if (m_tcs) {
        auto tcs = std::move(m_tcs);
        m_tcs.reset();
        tcs->TrySetCanceled();
    }
}

void WorkVoicePlayer::Stop() {
    StopWithoutSignal();
    // This player's own subscription answers the signal too; by then its handle and sources are
    // gone, and only m_stoppableVoice is asked to stop again.
    Sorvel::MessageBroker::Send(StopWorkVoiceSignal{});
}

void WorkVoicePlayer::Stop(bool isWithoutSignal) {
    if (isWithoutSignal) StopWithoutSignal();
    else Stop();
}

void WorkVoicePlayer::Dispose() { Stop(); }

Platform::Task<> WorkVoicePlayer::Task() {
    if (WorkAgingTest::IsEnable()) return Platform::Tasks::CompletedTask();
    // m_tcs comes first because during a list m_handle covers just the clip now sounding, while
    // m_tcs settles when the whole list ends.
    if (m_tcs) return m_tcs->GetTask();
    if (m_handle) return m_handle->Task();
    return Platform::Tasks::CompletedTask();
}

Platform::Task<float> WorkVoicePlayer::PlayAsync(std::string voiceFileName, bool isIgnoreTimeScale) {
    // A blank name returns before Stop, so a voice already playing goes on.
    if (IsBlank(voiceFileName)) co_return 0.0f;
    Stop();
    // Held in the coroutine frame because the owner may drop the player while the load is
    // suspended, and members are used after it.
    auto self = shared_from_this();
    // If play 1 is still loading when play 2 starts, play 1 resumes with 1 != 2 and returns 0,
    // leaving m_handle and m_length to play 2.
    const uint64_t play = ++m_playCount;
    auto start = VoicePlayer::PlayAsync(m_component.Get(), std::move(voiceFileName), std::nullopt, isIgnoreTimeScale);
    std::shared_ptr<Sorvel::StoppableAudioHandle> handle = co_await std::move(start);
    if (play != m_playCount) {
        // A later play owns the player now; this voice would sound beside it out of every stop's reach.
        handle->Dispose();
        co_return 0.0f;
    }
    m_handle = handle;
    m_length = handle->Length();
    co_return m_length;
}

Platform::Task<float> WorkVoicePlayer::PlayAsync(std::vector<std::string> voiceFileNames, bool isIgnoreTimeScale) {
    if (voiceFileNames.empty()) co_return 0.0f;
    Stop();
    auto self = shared_from_this();
    // The list never reads this number back; raising it makes a single voice that is still loading
    // give itself up. The list itself is ended by its token.
    ++m_playCount;
    auto tcs = std::make_shared<Platform::TaskCompletionSource<void>>();
    m_tcs = tcs;
    Platform::Component* owner = m_component.Get();
    // m_tcs is already in place, so a start that fails here must settle it, or a caller of Task()
    // would wait for a list that never begins.
    if (!owner) {
        tcs->TrySetCanceled();
        throw Platform::OperationCanceledException();
    }
    auto ownerToken = Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(owner);
    if (ownerToken.IsCancellationRequested()) {
        tcs->TrySetCanceled();
        throw Platform::OperationCanceledException();
    }
    // One token for both ends: a stop cancels m_cts, and the owner's destruction cancels it
    // through the link.
    m_cts = Platform::CancellationTokenSource::CreateLinkedTokenSource(Platform::CancellationToken::None(), ownerToken);
    Platform::CancellationToken token = m_cts->Token();
    std::weak_ptr<WorkVoicePlayer> weak = self;
    token.Register([weak] {
        if (auto p = weak.lock()) p->CancelCompletion();
    });

    std::vector<std::string> names;
    // Blank names are dropped: {"a", " ", "b"} loads two clips. If all are blank, the length is 0
    // and the list completes at once, though the earlier voice has been stopped.
    for (auto& name : voiceFileNames) {
        if (!IsBlank(name)) names.push_back(std::move(name));
    }
    std::vector<Platform::Task<VoicePlayer::ClipPtr>> loads;
    loads.reserve(names.size());
    for (auto& name : names) loads.push_back(VoicePlayer::LoadAsync(std::move(name), token));
    std::vector<VoicePlayer::ClipPtr> clips;
    try {
        auto all = Platform::WhenAll(std::move(loads));
        clips = co_await std::move(all);
    } catch (const Platform::OperationCanceledException&) {
        CancelCompletion();
        throw;
    }
    if (token.IsCancellationRequested()) {
        CancelCompletion();
        throw Platform::OperationCanceledException();
    }
    float length = 0;
    // A null clip adds nothing here and is passed over in playback: 1.5, null and 2.0 give 3.5.
    for (const auto& clip : clips) {
        if (clip) length += clip->length();
    }
    m_length = length;
    PlayListAsync(weak, std::move(clips), token, isIgnoreTimeScale, tcs).Forget();
    co_return length;
}

// Static and given the player weakly, so a playing list does not keep it alive. The completion
// source is passed in because m_tcs may be empty or belong to a later play by the time the loop
// ends.
Platform::Task<> WorkVoicePlayer::PlayListAsync(std::weak_ptr<WorkVoicePlayer> weak, std::vector<std::shared_ptr<Platform::AudioClip>> clips,
                                                Platform::CancellationToken token, bool isIgnoreTimeScale,
                                                std::shared_ptr<Platform::TaskCompletionSource<void>> tcs) {
    if (auto p = weak.lock()) {
        if (p->m_handle) {
            auto handle = std::move(p->m_handle);
            p->m_handle.reset();
            handle->Dispose();
        }
    }
    for (const auto& clip : clips) {
        if (!clip) continue;
        auto p = weak.lock();
        if (!p || token.IsCancellationRequested()) break;
        auto handle = VoicePlayer::Play(clip, std::nullopt, isIgnoreTimeScale);
        p->m_handle = handle;
        // Released before the wait; held across it, this pointer would keep the player alive for
        // the rest of the clip.
        p.reset();
        bool isCanceled = false;
        try {
            auto end = Platform::AttachExternalCancellation(handle->Task(), token);
            co_await std::move(end);
        } catch (const Platform::OperationCanceledException&) {
            isCanceled = true;
        }
        // A stop both cuts the clip and fires the token; whichever is seen first, the list ends.
        if (isCanceled || token.IsCancellationRequested()) break;
    }
    if (token.IsCancellationRequested() || weak.expired()) {
        tcs->TrySetCanceled();
        co_return;
    }
    tcs->TrySetResult();
}

}  // namespace MyProject
