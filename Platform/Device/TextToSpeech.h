#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "Platform/Audio/VoiceHandle.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Event.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform {

class AudioClip;
class AudioMixer;

// Japanese speech on espeak-ng, synthesised into memory and played through the mixer.
// Synthesis runs on a worker thread, one call into the speech engine at a time.
class TextToSpeech final : public EngineSystem {
public:
    TextToSpeech();
    ~TextToSpeech() override;

    // The running engine's speech service, made on first use.
    static TextToSpeech& Get();

    // The speech engine and its Japanese voice are installed (starts the engine when needed).
    bool IsSupported();
    // Starts the speech engine in the background; IsReady turns true once it can speak.
    void Ready();
    bool IsReady() const;

    // Speaks the text at volume 0..1, cutting off any speech in progress.
    void Speak(const std::string& text, float volume = 1);
    // Silences the current speech; it does not count as finished.
    void Stop();
    // From Speak until the speech has ended or was stopped.
    bool IsSpeaking() const { return m_speaking; }
    // Raised on the main thread, from the frame loop, each time a speech has been heard to its end.
    Event<> speechFinished;

    // Renders speech into a mono clip at the speech engine's rate. Blocks; callable from any thread.
    // Throws when the speech engine is not installed.
    static std::shared_ptr<AudioClip> SynthesizeToClip(const std::string& text);
    // The same on a worker thread; the result is delivered on the main thread.
    static Task<std::shared_ptr<AudioClip>> SynthesizeToClipAsync(std::string text, CancellationToken ct = {});
    // The engine's phoneme names for the text, clauses joined by a space; a switch of language shows as
    // "(en)" ... "(ja)". Blocks; throws when the speech engine is not installed.
    static std::string Phonemes(const std::string& text);
    // Blocks until no synthesis is queued or running (shutdown, tests).
    static void WaitForSynthesis();

    void OnPhase(FramePhase phase) override;

private:
    struct Life {
        bool alive = true;
    };
    Task<void> SpeakAsync(std::string text, float volume, uint64_t request, std::shared_ptr<Life> life);
    void PlayClip(const std::shared_ptr<AudioClip>& clip, float volume);

    std::shared_ptr<Life> m_life = std::make_shared<Life>();
    std::shared_ptr<AudioMixer> m_mixer;
    VoiceHandle m_voice;
    uint64_t m_request = 0;
    bool m_speaking = false;
    bool m_playing = false;
};

}  // namespace Platform
