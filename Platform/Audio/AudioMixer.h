#pragma once
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "Platform/Audio/AudioPcm.h"
#include "Platform/Audio/VoiceHandle.h"

namespace Platform {

enum class VoiceState : uint8_t { Stopped, Scheduled, Playing, Paused };

struct VoiceStatus {
    VoiceState state = VoiceState::Stopped;
    double position = 0;  // in frames of the clip
    // Scheduled voices count as playing, as they do for sources.
    bool IsPlaying() const { return state == VoiceState::Scheduled || state == VoiceState::Playing; }
};

class AudioStreamCursor;

struct VoicePlay {
    std::shared_ptr<const AudioPcm> pcm;
    // A streamed clip's reading, opened by Play on the main thread.
    std::shared_ptr<AudioStreamCursor> stream = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double startPosition = 0;  // clip frames
    int64_t startFrame = -1;   // output frame to start at; -1: at the clock as it reads now
    int64_t endFrame = std::numeric_limits<int64_t>::max();
};

// One stretch of the mix in which a voice sounded a clip at one volume.
struct VoiceSpan {
    std::string clip;    // the clip's name
    uint32_t voice = 0;  // the mixer's voice slot
    float volume = 0;    // the voice's own, before the master volume
    bool loop = false;
    int64_t startFrame = 0;  // output frames, end exclusive
    int64_t endFrame = 0;
    float peak = 0;  // the largest sample it added to the mix, master volume included
};

// What the mixer played while recording: every voice's spans in the order they began, the frames the
// output limiter turned down, and the samples that still went past full scale and were clamped.
struct MixRecord {
    std::vector<VoiceSpan> spans;
    int64_t limitedFrames = 0;
    int64_t clippedSamples = 0;
};

// Mixes voices into interleaved stereo float at a fixed output rate, resampling linearly.
// The main thread sends commands through a short-locked queue; Render applies them at the start of
// each block, so a voice started at the clock's current frame starts exactly there. The clock
// (DspFrames) counts frames handed out to the output, advanced by whole blocks. A streamed clip (music)
// is decoded by its voice's reading on the render thread as the mix reaches it (AudioStreamCursor).
class AudioMixer {
public:
    static constexpr int kMaxVoices = 256;
    static constexpr int64_t kNow = -1;
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
    // The output never goes past this: where voices meet above it, the limiter turns the whole mix down
    // at once and lets it back up over about kLimiterReleaseSeconds.
    static constexpr float kLimiterCeiling = 0.98f;
    static constexpr double kLimiterReleaseSeconds = 0.08;

    explicit AudioMixer(int sampleRate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int SampleRate() const { return m_sampleRate; }
    int64_t DspFrames() const { return m_committed.load(std::memory_order_acquire); }
    double DspTime() const { return static_cast<double>(DspFrames()) / m_sampleRate; }
    int64_t SecondsToFrames(double seconds) const;

    // Main thread. Acquire gives an empty handle when every voice is taken.
    VoiceHandle Acquire();
    void Release(VoiceHandle voice);
    bool IsValid(VoiceHandle voice) const;
    int FreeVoices() const { return static_cast<int>(m_free.size()); }

    // Returns the output frame the voice starts at (the clock's current frame for kNow).
    int64_t Play(VoiceHandle voice, VoicePlay play);
    void Stop(VoiceHandle voice);
    void Pause(VoiceHandle voice);
    void Resume(VoiceHandle voice);
    void Seek(VoiceHandle voice, double position);
    void SetVolume(VoiceHandle voice, float volume);
    void SetPitch(VoiceHandle voice, float pitch);
    void SetLoop(VoiceHandle voice, bool loop);
    void SetStartFrame(VoiceHandle voice, int64_t frame);  // a scheduled voice only
    void SetEndFrame(VoiceHandle voice, int64_t frame);
    // As last rendered; a command not yet rendered shows the state it leads to.
    VoiceStatus Status(VoiceHandle voice) const;

    void SetMasterVolume(float volume) { m_masterVolume.store(volume); }
    float MasterVolume() const { return m_masterVolume.load(); }
    void SetMute(bool mute) { m_mute.store(mute); }
    bool IsMuted() const { return m_mute.load(); }

    // The render thread (device callback), or the main thread when no device runs; one at a time.
    void Render(float* stereoOut, int frames);
    int ActiveVoices() const { return m_activeCount.load(std::memory_order_relaxed); }

    // Main thread: frees sound buffers and stream readings the render thread has let go of.
    void CollectGarbage();

    // Keeps a record of what each voice plays. Only for runs without a device, where the thread that
    // calls these is the one that renders: recording allocates as it goes.
    void StartRecord();
    MixRecord TakeRecord();
    void StopRecord();
    // The record so far; a span still sounding grows as the mixer renders.
    const MixRecord& Record() const { return m_record; }
    bool IsRecording() const { return m_recording; }

private:
    enum class Op : uint8_t { Play, Stop, Pause, Resume, Seek, Volume, Pitch, Loop, StartAt, EndAt };
    struct Command {
        Op op;
        uint32_t voice;
        uint32_t seq;  // state sequence to acknowledge, 0 for none
        VoicePlay play;
        double value = 0;
        int64_t frame = 0;
    };
    struct Voice;
    struct Shared;
    struct Slot {
        uint32_t generation = 0;
        bool used = false;
        uint32_t seq = 0;
        VoiceStatus expected;
    };

    Slot* MainSlot(VoiceHandle voice);
    const Slot* MainSlot(VoiceHandle voice) const;
    int64_t Push(Command command);
    int64_t PushState(VoiceHandle voice, Command command, VoiceState expected, double position);
    void Apply(Command& command, int64_t blockStart);
    // The frames of the block the voice sounded in, [from, to).
    struct Sounded {
        int from = 0;
        int to = 0;
    };
    Sounded MixVoice(Voice& v, float* out, int64_t blockStart, int frames, float gain);
    void MixRecorded(uint32_t index, float* out, int64_t blockStart, int frames, float gain);
    void Retire(Voice& v);
    void Touch(uint32_t index);

    const int m_sampleRate;

    // Main thread.
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    std::vector<std::shared_ptr<const void>> m_retiredMain;

    // Guarded by m_mutex.
    std::mutex m_mutex;
    std::vector<Command> m_queue;
    std::vector<std::shared_ptr<const void>> m_retiredShared;
    std::atomic<int64_t> m_committed{0};

    // Render thread.
    std::vector<Command> m_applying;
    std::unique_ptr<Voice[]> m_voices;
    std::vector<uint32_t> m_active;
    std::vector<uint32_t> m_touched;
    std::vector<std::shared_ptr<const void>> m_retiredLocal;
    bool m_recording = false;
    MixRecord m_record;
    std::vector<float> m_voiceScratch;
    float m_limiterGain = 1.0f;
    const float m_limiterRelease;  // share of the way back to full gain per frame

    // Read by both.
    std::unique_ptr<Shared[]> m_shared;
    std::atomic<float> m_masterVolume{1};
    std::atomic<bool> m_mute{false};
    std::atomic<int> m_activeCount{0};
};

}  // namespace Platform
