#pragma once
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
struct ObjectLife;
}  // namespace Platform

namespace MyProject {

class IStoppableVoice;

// Reads a text aloud with the device's speech engine. A drag start or any work voice silences it,
// as it silences the work voices; it stops the given voice (the header title) at every stop.
class TextToSpeechPlayer final : public Sorvel::IDisposable, public std::enable_shared_from_this<TextToSpeechPlayer> {
public:
    // Disposed, with a stop, when the component's node is destroyed.
    static std::shared_ptr<TextToSpeechPlayer> Create(Platform::Component* component, IStoppableVoice& stoppableVoice);

    // Ends at the next end-of-speech report; at once, with nothing said, for a blank text or a device
    // that cannot speak Japanese. Canceled when the owner is destroyed meanwhile.
    Platform::Task<void> PlayAsync(std::string text);
    void Play(std::string text);
    // Sends no signal: a speech does not stop the work voices.
    void Stop();
    void Dispose() override { Stop(); }

private:
    TextToSpeechPlayer(Platform::Component* component, IStoppableVoice& stoppableVoice);

    Platform::Ref<Platform::Component> m_component;
    IStoppableVoice* m_stoppableVoice;
    // Set when the voice is an engine object (a host scene), which may be gone before its controller.
    std::shared_ptr<Platform::ObjectLife> m_stoppableVoiceLife;
};

}  // namespace MyProject
