/*
 * Turns a component's playback calls into commands on the shared mixer. The source keeps one voice
 * for its clip, acquired at the first start and reused by later ones, plus a list of one-shot
 * voices obtained through AudioSystem. Volume, pitch and loop are stored here first, so they can
 * be set before a mixer is held, and Start copies them into the next play. While the voice is
 * stopped the position lives in m_pendingTime, in seconds; otherwise the mixer's status supplies
 * it.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(AudioSource, AudioSource);

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { ReleaseVoice(); }

// Fetched on first need. Elsewhere a null m_mixer means nothing was started, so there is no voice
// to command.
AudioMixer& AudioSource::Mixer() {
    if (!m_mixer) m_mixer = AudioSystem::Get().SharedMixer();
    return *m_mixer;
}

// Runs from both OnDestroy and the destructor; the handle and the list are emptied so the second
// run names no voice already given back.
void AudioSource::ReleaseVoice() {
    if (!m_mixer) return;
    m_mixer->Release(m_voice);
    m_voice = {};
    for (auto& o : m_oneShots) m_mixer->Stop(o.voice);  // the audio system releases them once stopped
    m_oneShots.clear();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    // Stopped before the swap, because the voice's position counts frames of the old clip while
    // time() divides by the frequency of m_clip.
    if (m_mixer) m_mixer->Stop(m_voice);
    m_clip = std::move(clip);
    m_pendingTime = 0;
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    ApplyGain();
}

void AudioSource::ApplyGain() {
    if (!m_mixer) return;
    m_mixer->SetVolume(m_voice, Gain());
    for (auto& o : m_oneShots) m_mixer->SetVolume(o.voice, Gain() * o.scale);
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::clamp(pitch, 0.0f, 3.0f);
    if (!m_mixer) return;
    m_mixer->SetPitch(m_voice, m_pitch);
    for (auto& o : m_oneShots) m_mixer->SetPitch(o.voice, m_pitch);
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_mixer) m_mixer->SetLoop(m_voice, loop);
}

void AudioSource::PruneOneShots() const {
    if (!m_mixer) return;
    std::erase_if(m_oneShots, [this](const OneShot& o) { return !m_mixer->IsValid(o.voice) || !m_mixer->Status(o.voice).IsPlaying(); });
}

bool AudioSource::isPlaying() const {
    if (!m_mixer) return false;
    if (m_mixer->Status(m_voice).IsPlaying()) return true;
    PruneOneShots();
    return !m_oneShots.empty();
}

float AudioSource::time() const {
    if (!m_mixer || !m_clip) return static_cast<float>(m_pendingTime);
    VoiceStatus s = m_mixer->Status(m_voice);
    // Start clears m_pendingTime, so a sound that has run out reads 0 unless a new position was
    // set.
    if (s.state == VoiceState::Stopped) return static_cast<float>(m_pendingTime);
    return static_cast<float>(s.position / m_clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (m_mixer && m_clip && m_mixer->Status(m_voice).state != VoiceState::Stopped) {
        m_mixer->Seek(m_voice, static_cast<double>(seconds) * m_clip->frequency());
        return;
    }
    m_pendingTime = seconds;
}

int AudioSource::timeSamples() const {
    if (!m_clip) return 0;
    VoiceStatus s = m_mixer ? m_mixer->Status(m_voice) : VoiceStatus{};
    double frames = s.state == VoiceState::Stopped ? m_pendingTime * m_clip->frequency() : s.position;
    // A position stored as seconds may come back a hair under its whole frame, such as 2.9999999
    // for 3, and the cast would then cut it to 2.
    return static_cast<int>(frames + 1e-6);
}

void AudioSource::SetTimeSamples(int frames) {
    if (!m_clip) return;
    if (m_mixer && m_mixer->Status(m_voice).state != VoiceState::Stopped) {
        m_mixer->Seek(m_voice, std::max(frames, 0));
        return;
    }
    m_pendingTime = static_cast<double>(std::max(frames, 0)) / m_clip->frequency();
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + what + ": the source on '" + (GetNode() ? GetNode()->Name() : std::string()) +
                 "' is disabled and cannot play");
    return false;
}

void AudioSource::Play() {
    if (CanPlay("Play")) Start(AudioMixer::kNow);
}

void AudioSource::PlayScheduled(double dspTime) {
    // Mixer() rather than m_mixer, as the output rate is needed even before the first start: 2.5 s
    // at 48000 is frame 120000.
    if (CanPlay("PlayScheduled")) Start(Mixer().SecondsToFrames(dspTime));
}

void AudioSource::Start(int64_t startFrame) {
    if (!m_clip) return;
    AudioMixer& mixer = Mixer();
    if (!mixer.IsValid(m_voice)) m_voice = mixer.Acquire();
    // Leaving here keeps m_pendingTime, so a later attempt still begins at the requested position.
    if (!m_voice) {
        Log::Warning("AudioSource: every voice is busy; '" + m_clip->Name() + "' is not played");
        return;
    }
    VoicePlay play;
    play.pcm = m_clip->Pcm();
    play.volume = Gain();
    play.pitch = m_pitch;
    play.loop = m_loop;
    // Seconds become clip frames, not output frames: 1.5 s of a 44100 clip is 66150.
    play.startPosition = m_pendingTime * m_clip->frequency();
    play.startFrame = startFrame;
    // The position serves one start only; kept, it would also offset the next Play.
    m_pendingTime = 0;
    // The returned frame resolves kNow to a real one, so the start time is right for immediate
    // plays too: 96000 at 48000 is 2.0 s.
    int64_t at = mixer.Play(m_voice, std::move(play));
    m_startDspTime = static_cast<double>(at) / mixer.SampleRate();
}

void AudioSource::SetScheduledStartTime(double dspTime) {
    if (!m_mixer) return;
    m_mixer->SetStartFrame(m_voice, m_mixer->SecondsToFrames(dspTime));
    m_startDspTime = dspTime;
}

// Applies to the current play alone: Start builds a new VoicePlay with no end, so call this after
// PlayScheduled.
void AudioSource::SetScheduledEndTime(double dspTime) {
    if (m_mixer) m_mixer->SetEndFrame(m_voice, m_mixer->SecondsToFrames(dspTime));
}

void AudioSource::Stop() {
    // Cleared ahead of the mixer check, so a position set before anything played is dropped as
    // well.
    m_pendingTime = 0;
    if (!m_mixer) return;
    m_mixer->Stop(m_voice);
    for (auto& o : m_oneShots) m_mixer->Stop(o.voice);
    m_oneShots.clear();
}

void AudioSource::Pause() {
    if (!m_mixer) return;
    m_mixer->Pause(m_voice);
    for (auto& o : m_oneShots) m_mixer->Pause(o.voice);
}

void AudioSource::UnPause() {
    if (!m_mixer) return;
    m_mixer->Resume(m_voice);
    for (auto& o : m_oneShots) m_mixer->Resume(o.voice);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource.PlayOneShot was called without a clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Called for its side effect: without m_mixer set, later volume, pause and stop calls would
    // return before reaching the one-shot.
    Mixer();
    // Finished entries go before a new one is added, so repeated one-shots don't grow the list
    // without end.
    PruneOneShots();
    float scale = std::max(0.0f, volumeScale);
    VoiceHandle voice = AudioSystem::Get().PlayOneShot(clip, Gain() * scale, m_pitch);
    if (voice) m_oneShots.push_back(OneShot{voice, scale});
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Start(AudioMixer::kNow);
}

// The voice is stopped but stays reserved for the next start; ReleaseVoice gives it back.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoice(); }

}  // namespace Platform
