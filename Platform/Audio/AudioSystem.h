#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Engine.h"

namespace Platform {

class AudioClip;
class WavWriter;

// Where the mixer's output goes and what drives its clock.
enum class AudioOutput {
    Auto,        // the SDL device, or the frame clock under SDL's dummy driver or when no device opens
    Device,      // SDL's audio callback pulls the mixer on its own thread
    FrameClock,  // no device: each engine frame renders that frame's duration of audio
    Manual,      // no device: only explicit Render calls advance the mixer
};

// The engine's audio: one mixer, its output, the listener's volume and mute, and fire-and-forget voices.
class AudioSystem final : public EngineSystem {
public:
    static constexpr int kDefaultSampleRate = 48000;

    AudioSystem();
    ~AudioSystem() override;

    // The running engine's audio system, made on first use.
    static AudioSystem& Get();
    // Output chosen by systems created from now on (process-wide; tests pick FrameClock or Manual).
    static void SetDefaultOutput(AudioOutput output);
    static AudioOutput DefaultOutput();

    // The output in use: Device, FrameClock or Manual.
    AudioOutput Output() const { return m_output; }
    void SetOutput(AudioOutput output);

    AudioMixer& Mixer() { return *m_mixer; }
    const std::shared_ptr<AudioMixer>& SharedMixer() const { return m_mixer; }
    int SampleRate() const { return m_mixer->SampleRate(); }
    double DspTime() const { return m_mixer->DspTime(); }

    // Renders frames now on the calling (main) thread and returns them as interleaved stereo.
    // Not allowed while a device pulls the mixer.
    std::vector<float> Render(int frames);

    // Keeps what the main thread renders (FrameClock, Manual) until taken.
    void StartCapture();
    std::vector<float> TakeCapture();
    void StopCapture();

    // Writes everything the mixer renders from now on to a WAV file (32-bit float stereo at the mixer's
    // rate) in place of a device: a device in use is closed and the mixer runs on the frame clock.
    // Throws when the file cannot be made.
    void WriteOutputTo(const std::string& path);
    // Completes the file; throws when it could not be written in full. The system's end does it too.
    void CloseOutputFile();
    bool IsWritingOutput() const { return m_outputFile != nullptr; }

    // Plays a clip once on a pooled voice that is reused when the sound ends; empty when none is free.
    VoiceHandle PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1, float pitch = 1);
    // Hands a voice to the pool: it is released once its sound has ended.
    void ReleaseWhenDone(VoiceHandle voice);

    // Listener.
    void SetVolume(float volume);
    float Volume() const { return m_mixer->MasterVolume(); }
    void SetMute(bool mute) { m_mixer->SetMute(mute); }
    bool IsMuted() const { return m_mixer->IsMuted(); }

    void OnPhase(FramePhase phase) override;

private:
    bool OpenDevice(bool automatic);
    static void DeviceCallback(void* userdata, uint8_t* stream, int len);
    void CloseDevice();
    void RenderFrameTime();
    void RenderInto(int frames);
    void KeepRendered(const float* stereo, int frames);
    void ReleaseFinished();

    AudioOutput m_output = AudioOutput::FrameClock;
    std::shared_ptr<AudioMixer> m_mixer;
    uint32_t m_device = 0;
    bool m_sdlAudio = false;
    double m_frameDebt = 0;
    bool m_capturing = false;
    std::vector<float> m_capture;
    std::unique_ptr<WavWriter> m_outputFile;
    std::vector<float> m_scratch;
    std::vector<VoiceHandle> m_oneShots;
};

}  // namespace Platform
