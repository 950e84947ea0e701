/*
 * Speaks a text through the device's speech engine and turns the end-of-speech report into an
 * awaitable task. Create ties the player and its two signal subscriptions to the component; a
 * drag, a stop signal, disposal and each new play all go through Stop. PlayAsync then subscribes
 * to the report, starts the speech and waits for either the report or the component's destruction.
 */
#include "Base/Scripts/Work/Audio/TextToSpeechPlayer.h"

#include <exception>
#include "Base/Scripts/Audio/Audio/Player/IStoppableVoice.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeechInitializer.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Component.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

TextToSpeechPlayer::TextToSpeechPlayer(Platform::Component* component, IStoppableVoice& stoppableVoice)
    : m_component(component), m_stoppableVoice(&stoppableVoice) {
    // A voice that is no engine object leaves the life empty; Stop then calls it unchecked, so
    // such a voice must outlive this player.
    if (const auto* object = dynamic_cast<const Platform::Object*>(&stoppableVoice)) m_stoppableVoiceLife = object->Life();
}

std::shared_ptr<TextToSpeechPlayer> TextToSpeechPlayer::Create(Platform::Component* component, IStoppableVoice& stoppableVoice) {
    std::shared_ptr<TextToSpeechPlayer> player(new TextToSpeechPlayer(component, stoppableVoice));
    using Sorvel::IDisposableAddToExtensionMethods::AddTo;
    AddTo(std::static_pointer_cast<Sorvel::IDisposable>(player), component);
    // Weak, so the subscriptions do not keep the player alive.
    std::weak_ptr<TextToSpeechPlayer> weak = player;
    AddTo(Sorvel::MessageBroker::Add<BeginDragSignal>([weak](const BeginDragSignal&) {
              if (auto p = weak.lock()) p->Stop();
          }),
          component);
    AddTo(Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([weak](const StopWorkVoiceSignal&) {
              if (auto p = weak.lock()) p->Stop();
          }),
          component);
    return player;
}

void TextToSpeechPlayer::Stop() {
    if (!m_stoppableVoiceLife || m_stoppableVoiceLife->alive) m_stoppableVoice->Stop();
    TextToSpeech::Suspend();
}

void TextToSpeechPlayer::Play(std::string text) { PlayAsync(std::move(text)).Forget(); }

Platform::Task<void> TextToSpeechPlayer::PlayAsync(std::string text) {
    // Comes before the checks, so even a blank text silences what is being spoken.
    Stop();
    if (!TextToSpeech::IsReady() || !TextToSpeech::IsSupportJapanese() || Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(text)) co_return;
    const Platform::CancellationToken token = Sorvel::TaskOwner(m_component.Get()).RequireDestroyToken();
    // Every end-of-speech report ends every wait: the report does not say whose utterance ended.
    auto completion = std::make_shared<Platform::TaskCompletionSource<void>>();
    // Subscribed before the speech starts, so an early report is not missed. The handler shares
    // the completion, and TrySetResult lets a repeated report pass.
    const uint64_t handler = TextToSpeechInitializer::SubscribeOnCompleted([completion] { completion->TrySetResult(); });
    std::exception_ptr failure;
    try {
        TextToSpeech::Speech(text);
        auto wait = Platform::AttachExternalCancellation(completion->GetTask(), token);
        co_await std::move(wait);
    } catch (...) {
        // Held back so that the handler is unsubscribed after a cancellation or failure too, then
        // rethrown.
        failure = std::current_exception();
    }
    TextToSpeechInitializer::UnsubscribeOnCompleted(handler);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject
