/*
 * Runs one stereo mixer and decides who pulls samples from it: SDL's callback thread, the engine's
 * Render phase, or explicit Render calls. The constructor picks the output and SetOutput can
 * change it later; the mixer object survives the change, so playing voices carry over. Both
 * main-thread paths pass their samples through KeepRendered, which feeds the capture buffer and
 * the WAV file, while the device callback bypasses it. Voices in m_oneShots are swept at the end
 * of each frame and given back to the mixer once stopped.
 */
#include "Platform/Audio/AudioSystem.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/WavWriter.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"

namespace Platform {

namespace {

AudioOutput g_defaultOutput = AudioOutput::Auto;
constexpr int kDeviceBufferFrames = 512;
constexpr int kChunkFrames = 1024;

bool IsSilentDriver(const char* name) { return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "disk") == 0); }

}  // namespace

void AudioSystem::SetDefaultOutput(AudioOutput output) { g_defaultOutput = output; }
AudioOutput AudioSystem::DefaultOutput() { return g_defaultOutput; }

AudioSystem& AudioSystem::Get() { return Engine::Current().GetSystem<AudioSystem>(); }

AudioSystem::AudioSystem() {
    AudioOutput wanted = g_defaultOutput;
    // Reading the variable first spares starting SDL audio just to find a silent driver. An
    // explicit Device request skips this test and opens whatever driver SDL has.
    if (wanted == AudioOutput::Auto && IsSilentDriver(std::getenv("SDL_AUDIODRIVER"))) wanted = AudioOutput::FrameClock;
    if ((wanted == AudioOutput::Auto || wanted == AudioOutput::Device) && OpenDevice(wanted == AudioOutput::Auto)) return;
    m_mixer = std::make_shared<AudioMixer>(kDefaultSampleRate);
    // A device that failed to open lands here as well, for Auto and Device alike, and falls back
    // to FrameClock.
    m_output = wanted == AudioOutput::Manual ? AudioOutput::Manual : AudioOutput::FrameClock;
}

AudioSystem::~AudioSystem() { CloseDevice(); }

void AudioSystem::WriteOutputTo(const std::string& path) {
    // The writer is made before anything else changes, so if it throws, the current output keeps
    // running.
    auto file = std::make_unique<WavWriter>(path, m_mixer->SampleRate(), 2);
    if (m_output == AudioOutput::Device) SetOutput(AudioOutput::FrameClock);
    m_outputFile = std::move(file);
}

void AudioSystem::CloseOutputFile() {
    if (!m_outputFile) return;
    // Taking the writer out of the member first means IsWritingOutput is already false if Close
    // throws.
    std::unique_ptr<WavWriter> file = std::move(m_outputFile);
    file->Close();
}

bool AudioSystem::OpenDevice(bool automatic) {
    if (!m_sdlAudio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no audio subsystem (") + SDL_GetError() + "); running on the frame clock");
            return false;
        }
        m_sdlAudio = true;
    }
    // The environment may name no driver and SDL still settle on a silent one, so the driver in
    // use is checked again after the start.
    if (automatic && IsSilentDriver(SDL_GetCurrentAudioDriver())) {
        CloseDevice();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = m_mixer ? m_mixer->SampleRate() : kDefaultSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceBufferFrames;
    want.callback = &AudioSystem::DeviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // A mixer that exists keeps its rate (voices are scheduled on it); SDL converts to the device.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, m_mixer ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        Log::Warning(std::string("Audio: cannot open the output device (") + SDL_GetError() + "); running on the frame clock");
        CloseDevice();
        return false;
    }
    // The device starts paused, so the callback cannot run before the mixer is there.
    if (!m_mixer) m_mixer = std::make_shared<AudioMixer>(have.freq);
    m_output = AudioOutput::Device;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void AudioSystem::DeviceCallback(void* userdata, uint8_t* stream, int len) {
    // SDL counts bytes and the mixer counts frames: a stereo float frame takes 8 bytes, so 4096
    // bytes are 512 frames.
    static_cast<AudioSystem*>(userdata)->m_mixer->Render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

// Undoes just the parts that were set up, so OpenDevice can call it from a half-finished start.
// The device has to go before the subsystem it belongs to.
void AudioSystem::CloseDevice() {
    if (m_device) {
        SDL_CloseAudioDevice(m_device);  // waits for a running callback
        m_device = 0;
    }
    if (m_sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlAudio = false;
    }
}

void AudioSystem::SetOutput(AudioOutput output) {
    // What is written to the file would otherwise be taken by the device.
    if (m_outputFile && output != AudioOutput::Manual) output = AudioOutput::FrameClock;
    // m_output never holds Auto, so asking for Auto gets past this test and reopens even a running
    // device.
    if (output == m_output) return;
    CloseDevice();
    // OpenDevice leaves m_output alone when it fails, so the fallback has to be in place before it
    // is tried.
    m_output = AudioOutput::FrameClock;
    m_frameDebt = 0;
    if (output == AudioOutput::Manual) m_output = AudioOutput::Manual;
    else if (output != AudioOutput::FrameClock) OpenDevice(output == AudioOutput::Auto);
}

std::vector<float> AudioSystem::Render(int frames) {
    if (m_output == AudioOutput::Device) throw InvalidOperationException("The audio device renders the mixer; Render is for runs without one.");
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2);
    for (int done = 0; done < frames;) {
        // The mixer gets at most 1024 frames per call: 2500 frames go out as 1024, 1024 and 452.
        int n = std::min(kChunkFrames, frames - done);
        m_mixer->Render(out.data() + static_cast<size_t>(done) * 2, n);
        done += n;
    }
    KeepRendered(out.data(), frames);
    return out;
}

void AudioSystem::KeepRendered(const float* stereo, int frames) {
    if (frames <= 0) return;
    const size_t n = static_cast<size_t>(frames) * 2;
    if (m_capturing) m_capture.insert(m_capture.end(), stereo, stereo + n);
    if (m_outputFile) m_outputFile->Write(std::span<const float>(stereo, n));
}

// Advances the mixer even when nobody keeps the samples, so voices still reach their end without a
// device. The scratch buffer is reused between calls.
void AudioSystem::RenderInto(int frames) {
    m_scratch.resize(static_cast<size_t>(kChunkFrames) * 2);
    for (int done = 0; done < frames;) {
        int n = std::min(kChunkFrames, frames - done);
        m_mixer->Render(m_scratch.data(), n);
        KeepRendered(m_scratch.data(), n);
        done += n;
    }
}

void AudioSystem::RenderFrameTime() {
    Engine& engine = Engine::Current();
    const auto& step = engine.GetSettings().fixedFrameStep;
    // Audio runs in real time: the unscaled frame duration, exact under a fixed step.
    double seconds = step ? *step : engine.GetClock().unscaledDeltaTime;
    // The fraction of a frame left over is carried on, so audio does not drift from engine time.
    // At 44100 Hz and 1/144 s a step is 306.25 frames: three steps render 306 and the fourth 307.
    m_frameDebt += seconds * m_mixer->SampleRate();
    // The small tolerance lets a sum such as 799.9999999 count as 800. The debt then comes out
    // slightly below zero, which the clamp on the next line removes.
    double whole = std::floor(m_frameDebt + 1e-6);
    m_frameDebt = std::max(0.0, m_frameDebt - whole);
    RenderInto(static_cast<int>(whole));
}

void AudioSystem::StartCapture() {
    m_capturing = true;
    m_capture.clear();
}

std::vector<float> AudioSystem::TakeCapture() {
    std::vector<float> out;
    // The swap leaves an empty buffer and capturing goes on, so successive calls return
    // consecutive stretches of audio.
    out.swap(m_capture);
    return out;
}

void AudioSystem::StopCapture() {
    m_capturing = false;
    m_capture.clear();
}

VoiceHandle AudioSystem::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    if (!clip) return {};
    VoiceHandle voice = m_mixer->Acquire();
    if (!voice) {
        // Voices that ended since the last end-of-frame sweep still occupy the pool; freeing them
        // now may make room for this sound.
        ReleaseFinished();
        voice = m_mixer->Acquire();
    }
    if (!voice) {
        Log::Warning("Audio: every voice is busy; '" + clip->Name() + "' is not played");
        return {};
    }
    VoicePlay play;
    play.pcm = clip->Pcm();
    play.volume = std::max(0.0f, volume);
    play.pitch = std::max(0.0f, pitch);
    m_mixer->Play(voice, std::move(play));
    m_oneShots.push_back(voice);
    return voice;
}

void AudioSystem::ReleaseWhenDone(VoiceHandle voice) {
    if (m_mixer->IsValid(voice)) m_oneShots.push_back(voice);
}

void AudioSystem::ReleaseFinished() {
    std::erase_if(m_oneShots, [this](VoiceHandle v) {
        // A stale handle means the voice was already released elsewhere, so it is dropped from the
        // list before its status is asked for.
        if (!m_mixer->IsValid(v)) return true;
        if (m_mixer->Status(v).state != VoiceState::Stopped) return false;
        m_mixer->Release(v);
        return true;
    });
}

void AudioSystem::SetVolume(float volume) { m_mixer->SetMasterVolume(std::clamp(volume, 0.0f, 1.0f)); }

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render && m_output == AudioOutput::FrameClock) RenderFrameTime();
    if (phase == FramePhase::EndOfFrame) {
        ReleaseFinished();
        m_mixer->CollectGarbage();
    }
}

}  // namespace Platform
