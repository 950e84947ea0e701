#include "Platform/Device/TextToSpeech.h"

#include <espeak-ng/speak_lib.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <cstring>
#include <mutex>
#include <vector>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Tasks/TaskScheduler.h"
#include "Platform/Tasks/Waits.h"

namespace Platform {

namespace {

constexpr const char* kVoiceName = "ja";
// Slower and a little higher than the engine's defaults (175 words a minute, pitch 50), for small
// children; Base/Scripts/Audio/TextToSpeech/README.md says why these values.
constexpr int kRate = 140;
constexpr int kPitch = 60;

// The process-wide speech engine. espeak-ng keeps global state and is not re-entrant,
// so every call goes through one lock.
class SpeechEngine {
public:
    static SpeechEngine& Instance() {
        static SpeechEngine engine;
        return engine;
    }

    enum class State { NotStarted, Ready, Unavailable };

    State Start() {
        if (State s = m_state.load(); s != State::NotStarted) return s;  // no wait behind a running synthesis
        std::lock_guard lock(m_mutex);
        return StartLocked();
    }
    State CurrentState() const { return m_state.load(); }

    std::vector<short> Synthesize(const std::string& text, int& rate) {
        std::lock_guard lock(m_mutex);
        if (StartLocked() != State::Ready) throw InvalidOperationException("Text-to-speech is not available: " + m_reason);
        std::vector<short> samples;
        m_sink = &samples;
        espeak_ERROR e = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        m_sink = nullptr;
        if (e != EE_OK) throw InvalidOperationException("Text-to-speech failed for '" + text + "' (error " + std::to_string(e) + ")");
        rate = m_rate;
        return samples;
    }

    std::string Phonemes(const std::string& text) {
        std::lock_guard lock(m_mutex);
        if (StartLocked() != State::Ready) throw InvalidOperationException("Text-to-speech is not available: " + m_reason);
        // The engine hands back one clause at a time and advances the pointer to the next.
        std::string out;
        const void* next = text.c_str();
        while (next) {
            const char* clause = espeak_TextToPhonemes(&next, espeakCHARS_UTF8, 0);
            if (!clause) break;
            if (!*clause) continue;
            if (!out.empty()) out += ' ';
            out += clause;
        }
        return out;
    }

    // Work queued on or running in a worker; WaitIdle returns when there is none.
    void BeginJob() {
        std::lock_guard lock(m_jobsMutex);
        ++m_jobs;
    }
    void EndJob() {
        {
            std::lock_guard lock(m_jobsMutex);
            --m_jobs;
        }
        m_jobsChanged.notify_all();
    }
    void WaitIdle() {
        std::unique_lock lock(m_jobsMutex);
        m_jobsChanged.wait(lock, [this] { return m_jobs == 0; });
    }

private:
    State StartLocked() {
        if (m_state != State::NotStarted) return m_state;
        // DONT_EXIT: a missing data folder must fail here, not end the process.
        int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            m_reason = "the speech engine did not start";
        } else if (espeak_SetVoiceByName(kVoiceName) != EE_OK) {
            m_reason = "no Japanese voice is installed";
        } else if (espeak_SetParameter(espeakRATE, kRate, 0) != EE_OK || espeak_SetParameter(espeakPITCH, kPitch, 0) != EE_OK) {
            m_reason = "the speech engine refused the rate or pitch";
        } else {
            espeak_SetSynthCallback(&SpeechEngine::Collect);
            m_rate = rate;
            m_state = State::Ready;
            return m_state;
        }
        Log::Warning("Text-to-speech: " + m_reason);
        m_state = State::Unavailable;
        return m_state;
    }

    static int Collect(short* wav, int count, espeak_EVENT*) {
        // Runs inside espeak_Synth, under the engine lock.
        auto* sink = Instance().m_sink;
        if (wav && sink && count > 0) sink->insert(sink->end(), wav, wav + count);
        return 0;
    }

    std::mutex m_mutex;
    std::atomic<State> m_state{State::NotStarted};
    std::string m_reason;
    int m_rate = 22050;
    std::vector<short>* m_sink = nullptr;

    std::mutex m_jobsMutex;
    std::condition_variable m_jobsChanged;
    int m_jobs = 0;
};

// Back to the main thread; the job counts as done only once its continuation is queued there,
// so a caller that waited for synthesis finds the result on the next frame.
struct ReturnToMainThread {
    TaskScheduler* scheduler;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        SpeechEngine& engine = SpeechEngine::Instance();
        scheduler->Post([h] { h.resume(); });
        engine.EndJob();  // the frame may already be running on the main thread: touch nothing of it
    }
    void await_resume() const noexcept {}
};

}  // namespace

TextToSpeech::TextToSpeech() = default;

TextToSpeech::~TextToSpeech() {
    m_life->alive = false;
    if (m_mixer) m_mixer->Release(m_voice);
}

TextToSpeech& TextToSpeech::Get() { return Engine::Current().GetSystem<TextToSpeech>(); }

bool TextToSpeech::IsSupported() { return SpeechEngine::Instance().Start() == SpeechEngine::State::Ready; }

void TextToSpeech::Ready() {
    auto& engine = SpeechEngine::Instance();
    if (engine.CurrentState() != SpeechEngine::State::NotStarted) return;
    engine.BeginJob();
    TaskScheduler::Current().RunOnWorker([&engine] {
        engine.Start();
        engine.EndJob();
    });
}

bool TextToSpeech::IsReady() const { return SpeechEngine::Instance().CurrentState() == SpeechEngine::State::Ready; }

std::shared_ptr<AudioClip> TextToSpeech::SynthesizeToClip(const std::string& text) {
    int rate = 0;
    std::vector<short> samples = SpeechEngine::Instance().Synthesize(text, rate);
    // Held at the engine's own 16 bits: half of what floats would take.
    return AudioClip::CreatePcm16(text, std::move(samples), 1, rate);
}

Task<std::shared_ptr<AudioClip>> TextToSpeech::SynthesizeToClipAsync(std::string text, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    ReturnToMainThread main{&TaskScheduler::Current()};
    SpeechEngine::Instance().BeginJob();
    co_await SwitchToThreadPool();
    std::shared_ptr<AudioClip> clip;
    std::exception_ptr failure;
    try {
        clip = SynthesizeToClip(text);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await main;
    if (failure) std::rethrow_exception(failure);
    ct.ThrowIfCancellationRequested();
    co_return clip;
}

std::string TextToSpeech::Phonemes(const std::string& text) { return SpeechEngine::Instance().Phonemes(text); }

void TextToSpeech::WaitForSynthesis() { SpeechEngine::Instance().WaitIdle(); }

void TextToSpeech::Speak(const std::string& text, float volume) {
    Stop();
    m_speaking = true;
    SpeakAsync(text, std::clamp(volume, 0.0f, 1.0f), ++m_request, m_life).Forget();
}

Task<void> TextToSpeech::SpeakAsync(std::string text, float volume, uint64_t request, std::shared_ptr<Life> life) {
    std::shared_ptr<AudioClip> clip;
    try {
        clip = co_await SynthesizeToClipAsync(std::move(text));
    } catch (const std::exception& e) {
        // The service may be gone by now; touch it only while it lives.
        if (life->alive && request == m_request) m_speaking = false;
        Log::Error(std::string("Text-to-speech: ") + e.what());
        co_return;
    }
    if (!life->alive || request != m_request) co_return;  // stopped or replaced meanwhile
    PlayClip(clip, volume);
}

void TextToSpeech::PlayClip(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!m_mixer) m_mixer = AudioSystem::Get().SharedMixer();
    if (!m_mixer->IsValid(m_voice)) m_voice = m_mixer->Acquire();
    if (!m_voice) {
        Log::Warning("Text-to-speech: every voice is busy; the speech is not heard");
        m_speaking = false;
        return;
    }
    VoicePlay play;
    play.pcm = clip->Pcm();
    play.volume = volume;
    m_mixer->Play(m_voice, std::move(play));
    m_playing = true;
}

void TextToSpeech::Stop() {
    ++m_request;  // drops a synthesis still running
    m_speaking = false;
    m_playing = false;
    if (m_mixer) m_mixer->Stop(m_voice);
}

void TextToSpeech::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Update || !m_playing) return;
    if (m_mixer->Status(m_voice).state != VoiceState::Stopped) return;
    m_playing = false;
    m_speaking = false;
    speechFinished.Invoke();
}

}  // namespace Platform
