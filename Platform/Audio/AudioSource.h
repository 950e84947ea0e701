#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "Platform/Audio/VoiceHandle.h"
#include "Platform/Core/Component.h"

namespace Platform {

class AudioClip;
class AudioMixer;

// Plays a clip on the engine's mixer: volume, pitch, loop, pause, a start and an end scheduled on the
// audio clock (AudioSettings::dspTime), and overlapping one-shots. Disabling or destroying it stops it.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A different clip stops the sound playing now.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_volume; }
    void SetVolume(float volume);  // 0..1; also changes one-shots that are sounding
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);  // playback speed, 0..3
    bool loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool mute() const { return m_mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    // The clip is scheduled or sounding, or a one-shot is.
    bool isPlaying() const;
    // Seconds into the clip; set while stopped, it is where the next Play begins.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int frames);

    void Play();
    // Starts the clip exactly at that audio-clock time; a time already past starts at once, skipping what was missed.
    void PlayScheduled(double dspTime);
    void SetScheduledStartTime(double dspTime);
    void SetScheduledEndTime(double dspTime);
    // The audio-clock time at which the last Play or PlayScheduled starts the clip.
    double StartDspTime() const { return m_startDspTime; }
    // Stops the clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // Plays another clip over this one at volume x volumeScale; it is not affected by loop or Play.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceHandle voice;
        float scale;
    };

    AudioMixer& Mixer();
    bool CanPlay(const char* what) const;
    void Start(int64_t startFrame);
    float Gain() const { return m_mute ? 0.0f : m_volume; }
    void ApplyGain();
    void PruneOneShots() const;
    void ReleaseVoice();

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = false;
    double m_pendingTime = 0;
    double m_startDspTime = 0;
    std::shared_ptr<AudioMixer> m_mixer;  // held so the voice can be released whatever is torn down first
    VoiceHandle m_voice;
    mutable std::vector<OneShot> m_oneShots;
};

}  // namespace Platform
