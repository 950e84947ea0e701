/*
 * Asks for the speech engine at Start, then polls in Update until it is ready and hooks up the
 * finished callback once. The callback raises an event kept with the current engine, not with the
 * component, so listeners can subscribe through the static methods without having an instance.
 */
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeechInitializer.h"

#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TextToSpeechInitializer, TextToSpeechInitializer);

namespace {
// The running engine's.
struct OnCompletedSlot final : Platform::EngineSystem {
    Platform::Event<> value;
};
Platform::Event<>& OnCompleted() {
    Platform::Event<>& event = Platform::Engine::Current().GetSystem<OnCompletedSlot>().value;
    return event;
}
}  // namespace

uint64_t TextToSpeechInitializer::SubscribeOnCompleted(std::function<void()> handler) { return OnCompleted().Subscribe(std::move(handler)); }
void TextToSpeechInitializer::UnsubscribeOnCompleted(uint64_t id) { OnCompleted().Unsubscribe(id); }
size_t TextToSpeechInitializer::OnCompletedCount() { return OnCompleted().Count(); }

void TextToSpeechInitializer::OnCompletedImpl() {
    if (!OnCompleted().Empty()) OnCompleted().Invoke();
}

void TextToSpeechInitializer::Start() { TextToSpeech::Ready(); }

void TextToSpeechInitializer::Update() {
    // Keeps later updates from installing the callback again.
    if (m_isInitialized) return;
    if (!TextToSpeech::IsReady()) return;
    // The callback is stored elsewhere and may outlive this component, so it holds a Ref and
    // checks it before the call, not a bare this.
    Platform::Ref<TextToSpeechInitializer> self(this);
    TextToSpeech::SetOnSpeechFinishedCallback(
        [self] {
            if (auto* initializer = self.Get()) initializer->OnCompletedImpl();
        },
        transform(), "OnCompletedImpl");
    m_isInitialized = true;
}

}  // namespace MyProject
