#include "Base/Scripts/Audio/TextToSpeech/AndroidTextToSpeech.h"

#include "Base/Scripts/Audio/TextToSpeech/SpokenText.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Device/TextToSpeech.h"

namespace MyProject {

AndroidTextToSpeech::~AndroidTextToSpeech() { Unsubscribe(); }

void AndroidTextToSpeech::Ready() { Platform::TextToSpeech::Get().Ready(); }
bool AndroidTextToSpeech::IsReady() { return Platform::TextToSpeech::Get().IsReady(); }
bool AndroidTextToSpeech::IsSupportJapanese() { return Platform::TextToSpeech::Get().IsSupported(); }
void AndroidTextToSpeech::Speech(const std::string& text, float volume) { Platform::TextToSpeech::Get().Speak(SpokenText::ForSpeech(text), volume); }
void AndroidTextToSpeech::Suspend() { Platform::TextToSpeech::Get().Stop(); }

void AndroidTextToSpeech::SetOnSpeechFinishedCallback(std::function<void()> callback, Platform::Node* node, const std::string& methodName) {
    Platform::TextToSpeech& service = Platform::TextToSpeech::Get();
    Unsubscribe();
    m_nodeName = node ? node->Name() : std::string();
    m_methodName = methodName;
    // The message is addressed to the node: once it is gone, nothing receives it.
    Platform::Ref<Platform::Node> target(node);
    m_subscription = service.speechFinished.Subscribe([target, callback = std::move(callback)] {
        if (target && callback) callback();
    });
    m_subscribedEngine = &Platform::Engine::Current();
}

void AndroidTextToSpeech::Unsubscribe() {
    if (!m_subscription) return;
    // The service belongs to the engine it was made in; a later engine has a service of its own.
    if (Platform::Engine::CurrentOrNull() == m_subscribedEngine)
        Platform::TextToSpeech::Get().speechFinished.Unsubscribe(m_subscription);
    m_subscription = 0;
    m_subscribedEngine = nullptr;
}

}  // namespace MyProject
