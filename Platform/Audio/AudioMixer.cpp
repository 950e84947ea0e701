/*
 * Mixes voices into stereo blocks on a render thread while the main thread steers them through a
 * command queue. Main-thread calls check the handle and queue a command under m_mutex; Render
 * swaps the queue out, applies it in order, mixes the active voices, limits the sum and publishes
 * each touched voice's state through atomics. Until Render acknowledges a command, Status answers
 * with the state the main thread expects. Finished clips travel back through the retired lists, so
 * CollectGarbage has to be called regularly to free them off the render thread.
 */
#include "Platform/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include "Platform/Audio/AudioStream.h"
#include "Platform/Core/Log.h"

namespace Platform {

// A voice as the render thread sees it. position counts frames of the clip, fractions included,
// while startFrame and endFrame count frames of the output clock. active means the voice is listed
// in m_active, touched that it is listed in m_touched for this block.
struct AudioMixer::Voice {
    std::shared_ptr<const AudioPcm> pcm;
    std::shared_ptr<AudioStreamCursor> stream;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    VoiceState state = VoiceState::Stopped;
    bool pausedWhileScheduled = false;
    bool active = false;
    bool touched = false;
    uint32_t ack = 0;
    double position = 0;
    int64_t startFrame = 0;
    int64_t endFrame = kNever;
    int32_t span = -1;  // the record's span it is extending, while recording
};

// What Render tells the main thread about a voice. ack is written last and read first, so a
// matching ack vouches for the state and position beside it.
struct AudioMixer::Shared {
    std::atomic<uint32_t> ack{0};
    std::atomic<uint8_t> state{0};
    std::atomic<double> position{0};
};

AudioMixer::AudioMixer(int sampleRate)
    : m_sampleRate(sampleRate),
      m_voices(new Voice[kMaxVoices]),
      m_limiterRelease(static_cast<float>(1.0 - std::exp(-1.0 / (kLimiterReleaseSeconds * sampleRate)))),
      m_shared(new Shared[kMaxVoices]) {
    // The free list is filled from the top down and taken from the back, so voice 0 is handed out
    // first.
    m_slots.resize(kMaxVoices);
    m_free.reserve(kMaxVoices);
    for (int i = kMaxVoices - 1; i >= 0; --i) m_free.push_back(static_cast<uint32_t>(i));
    // Reserved up front so the render thread never allocates.
    m_queue.reserve(256);
    m_applying.reserve(256);
    m_active.reserve(kMaxVoices);
    m_touched.reserve(kMaxVoices);
    // Room for a clip and a stream cursor per voice, each retired up to twice in a block.
    m_retiredLocal.reserve(kMaxVoices * 4);
    m_retiredShared.reserve(kMaxVoices * 8);
    m_retiredMain.reserve(kMaxVoices * 8);
}

AudioMixer::~AudioMixer() = default;

int64_t AudioMixer::SecondsToFrames(double seconds) const { return std::llround(seconds * m_sampleRate); }

// Main thread --------------------------------------------------------------------------------

VoiceHandle AudioMixer::Acquire() {
    // With every voice taken the caller gets an empty handle, which the other calls ignore.
    if (m_free.empty()) return {};
    uint32_t index = m_free.back();
    m_free.pop_back();
    Slot& s = m_slots[index];
    s.used = true;
    // A new generation makes handles of the slot's former owner stale. Zero is skipped on
    // wrap-around, so a slot in use never carries it.
    if (++s.generation == 0) s.generation = 1;
    return VoiceHandle{index, s.generation};
}

void AudioMixer::Release(VoiceHandle voice) {
    Slot* s = MainSlot(voice);
    if (!s) return;
    // Stop has to come before the slot is marked unused, or its command would be dropped as coming
    // from a stale handle. A second Release finds no slot, so an index cannot enter the free list
    // twice.
    Stop(voice);
    s->used = false;
    m_free.push_back(voice.index);
}

bool AudioMixer::IsValid(VoiceHandle voice) const { return MainSlot(voice) != nullptr; }

// Null for an empty handle, an index out of range, a released voice, or a slot that has since been
// handed out again.
AudioMixer::Slot* AudioMixer::MainSlot(VoiceHandle voice) {
    if (!voice || voice.index >= m_slots.size()) return nullptr;
    Slot& s = m_slots[voice.index];
    return (s.used && s.generation == voice.generation) ? &s : nullptr;
}

const AudioMixer::Slot* AudioMixer::MainSlot(VoiceHandle voice) const {
    return const_cast<AudioMixer*>(this)->MainSlot(voice);
}

int64_t AudioMixer::Push(Command command) {
    std::lock_guard lock(m_mutex);
    // Read under the lock that Render takes to advance the clock: the voice starts at this very frame.
    if (command.op == Op::Play && command.play.startFrame == kNow) command.play.startFrame = m_committed.load();
    // Taken before the command is moved away. Only Play passes this value on to its caller.
    int64_t start = command.play.startFrame;
    m_queue.push_back(std::move(command));
    return start;
}

// Sends a command that changes what Status reports. The slot remembers the new sequence number and
// the expected outcome, so a Play is seen as playing before any block was rendered. Zero is
// skipped because Apply reads it as a command without acknowledgement.
int64_t AudioMixer::PushState(VoiceHandle voice, Command command, VoiceState expected, double position) {
    Slot* s = MainSlot(voice);
    if (!s) return 0;
    if (++s->seq == 0) s->seq = 1;
    command.voice = voice.index;
    command.seq = s->seq;
    s->expected = VoiceStatus{expected, position};
    return Push(std::move(command));
}

// Returns the output frame the voice starts at. A play without a clip, or with a stream that fails
// to open, stops the voice instead, so an earlier sound does not go on under the new request.
int64_t AudioMixer::Play(VoiceHandle voice, VoicePlay play) {
    if (!play.pcm) {
        Stop(voice);
        return DspFrames();
    }
    if (play.pcm->stream && !play.stream) {
        try {
            // The cursor is made on the calling thread, which keeps the work of opening the stream
            // out of Render.
            play.stream = std::make_shared<AudioStreamCursor>(*play.pcm);
            // The first frames are decoded here rather than in the first block the voice sounds in.
            const auto first = static_cast<int64_t>(std::max(0.0, play.startPosition));
            play.stream->Frame(first, first, play.loop);
        } catch (const std::exception& e) {
            Log::Warning(std::string("AudioMixer: ") + e.what());
            Stop(voice);
            return DspFrames();
        }
    }
    // Read before play is moved into the command.
    double position = play.startPosition;
    VoiceState expected = play.startFrame == kNow || play.startFrame <= DspFrames() ? VoiceState::Playing : VoiceState::Scheduled;
    return PushState(voice, Command{Op::Play, 0, 0, std::move(play)}, expected, position);
}

void AudioMixer::Stop(VoiceHandle voice) { PushState(voice, Command{Op::Stop, 0, 0, {}}, VoiceState::Stopped, 0); }

void AudioMixer::Pause(VoiceHandle voice) {
    // Status includes commands still in the queue, so a Pause right after a Play works. The
    // position passed on is the last one known, until Render reports where the voice really
    // halted.
    VoiceStatus now = Status(voice);
    if (!now.IsPlaying()) return;
    PushState(voice, Command{Op::Pause, 0, 0, {}}, VoiceState::Paused, now.position);
}

void AudioMixer::Resume(VoiceHandle voice) {
    VoiceStatus now = Status(voice);
    if (now.state != VoiceState::Paused) return;
    PushState(voice, Command{Op::Resume, 0, 0, {}}, VoiceState::Playing, now.position);
}

// The state stays as it was and only the position moves. Status repeats the requested position
// unclamped until Apply has fitted it to the clip.
void AudioMixer::Seek(VoiceHandle voice, double position) {
    VoiceStatus now = Status(voice);
    Command c{Op::Seek, 0, 0, {}};
    c.value = position;
    PushState(voice, std::move(c), now.state, position);
}

// Like the setters below, this bypasses PushState and keeps sequence number 0: it changes nothing
// Status reports, and must not disturb an acknowledgement still awaited.
void AudioMixer::SetVolume(VoiceHandle voice, float volume) {
    if (!MainSlot(voice)) return;
    Command c{Op::Volume, voice.index, 0, {}};
    c.value = volume;
    Push(std::move(c));
}

void AudioMixer::SetPitch(VoiceHandle voice, float pitch) {
    if (!MainSlot(voice)) return;
    Command c{Op::Pitch, voice.index, 0, {}};
    c.value = pitch;
    Push(std::move(c));
}

void AudioMixer::SetLoop(VoiceHandle voice, bool loop) {
    if (!MainSlot(voice)) return;
    Command c{Op::Loop, voice.index, 0, {}};
    c.value = loop ? 1 : 0;
    Push(std::move(c));
}

// Has an effect only while the voice is still waiting to start when the command is applied.
void AudioMixer::SetStartFrame(VoiceHandle voice, int64_t frame) {
    if (!MainSlot(voice)) return;
    Command c{Op::StartAt, voice.index, 0, {}};
    c.frame = frame;
    Push(std::move(c));
}

void AudioMixer::SetEndFrame(VoiceHandle voice, int64_t frame) {
    if (!MainSlot(voice)) return;
    Command c{Op::EndAt, voice.index, 0, {}};
    c.frame = frame;
    Push(std::move(c));
}

VoiceStatus AudioMixer::Status(VoiceHandle voice) const {
    const Slot* s = MainSlot(voice);
    if (!s) return {};
    const Shared& sh = m_shared[voice.index];
    // The acquire pairs with the release store in Render: once the numbers match, the state and
    // position read next are at least as new as that command.
    if (sh.ack.load(std::memory_order_acquire) != s->seq) return s->expected;
    return VoiceStatus{static_cast<VoiceState>(sh.state.load(std::memory_order_relaxed)), sh.position.load(std::memory_order_relaxed)};
}

void AudioMixer::CollectGarbage() {
    {
        std::lock_guard lock(m_mutex);
        // Only the swap happens under the lock. Freeing the clips after it keeps Render from
        // waiting while large buffers are released.
        m_retiredShared.swap(m_retiredMain);
    }
    m_retiredMain.clear();
}

// Render thread ------------------------------------------------------------------------------

void AudioMixer::Retire(Voice& v) {
    // Two places a voice: a voice retires at most twice a block (a new play, then its end).
    if (v.pcm && m_retiredLocal.size() < m_retiredLocal.capacity()) m_retiredLocal.push_back(std::move(v.pcm));
    // Moved rather than dropped, since dropping the last reference would free memory on the render
    // thread. The resets below empty the voice even when the list has no room.
    if (v.stream && m_retiredLocal.size() < m_retiredLocal.capacity()) m_retiredLocal.push_back(std::move(v.stream));
    v.pcm.reset();
    v.stream.reset();
}

// The flag lets an index in once a block, so m_touched stays within its reserved size.
void AudioMixer::Touch(uint32_t index) {
    Voice& v = m_voices[index];
    if (v.touched) return;
    v.touched = true;
    m_touched.push_back(index);
}

void AudioMixer::Apply(Command& c, int64_t blockStart) {
    Voice& v = m_voices[c.voice];
    Touch(c.voice);
    // Setters carry 0 and leave the last acknowledged number in place.
    if (c.seq) v.ack = c.seq;
    switch (c.op) {
        case Op::Play:
            Retire(v);
            v.span = -1;
            v.pcm = std::move(c.play.pcm);
            v.stream = std::move(c.play.stream);
            v.volume = c.play.volume;
            v.pitch = c.play.pitch;
            v.loop = c.play.loop;
            v.position = std::max(0.0, c.play.startPosition);
            v.startFrame = c.play.startFrame;
            v.endFrame = c.play.endFrame;
            // Even an immediate play begins as scheduled; MixVoice turns it to playing in the
            // block that reaches its start frame.
            v.state = VoiceState::Scheduled;
            // A voice restarted while it sounds is already in the list, and a second entry would
            // mix it twice in each block.
            if (!v.active) {
                v.active = true;
                m_active.push_back(c.voice);
            }
            break;
        case Op::Stop:
            // Ends the recorded span here. The clip itself is retired at the end of Render,
            // together with those that ran out.
            v.span = -1;
            v.state = VoiceState::Stopped;
            v.position = 0;
            break;
        case Op::Pause:
            if (v.state == VoiceState::Playing || v.state == VoiceState::Scheduled) {
                // Remembered so that Resume returns a voice that had not begun to waiting for its
                // start.
                v.pausedWhileScheduled = v.state == VoiceState::Scheduled;
                v.state = VoiceState::Paused;
            }
            break;
        case Op::Resume:
            if (v.state == VoiceState::Paused) {
                // A resumed voice goes on from where it was; it does not make up for the pause.
                v.state = v.pausedWhileScheduled ? VoiceState::Scheduled : VoiceState::Playing;
                // A start at frame 1000 that passed during the pause becomes 5000 when the block
                // begins there, so MixVoice finds nothing missed to skip; a start still ahead is
                // kept.
                v.startFrame = std::max(v.startFrame, blockStart);
            }
            break;
        case Op::Seek: {
            double frames = v.pcm ? static_cast<double>(v.pcm->Frames()) : 0;
            // A position at the very end is allowed: a looping voice wraps to the beginning,
            // another one stops at its next mix. Without a clip the position is 0.
            v.position = std::clamp(c.value, 0.0, std::max(0.0, frames));
            break;
        }
        case Op::Volume: v.volume = static_cast<float>(c.value); break;
        case Op::Pitch: v.pitch = static_cast<float>(c.value); break;
        case Op::Loop: v.loop = c.value != 0; break;
        case Op::StartAt:
            if (v.state == VoiceState::Scheduled) v.startFrame = c.frame;
            break;
        case Op::EndAt: v.endFrame = c.frame; break;
    }
}

namespace {

// The clip's frames as the mix reads them: frame i0 and the one it leans towards, i1.
struct FloatFrames {
    const float* data;
    int channels;
    // Points straight into the clip, so no earlier frame can be overwritten and the second
    // argument is not needed.
    const float* Frame(int64_t i, int64_t) const { return data + i * channels; }
};

struct Pcm16Frames {
    const int16_t* data;
    int channels;
    float a[2], b[2];  // i0's samples, then i1's (the same frame at a clip's end)
    // Converts one frame on demand. The frame named by keep goes to a and its neighbour to b,
    // because the mix uses both at once and a single buffer would lose the first.
    const float* Frame(int64_t i, int64_t keep) {
        float* to = i == keep ? a : b;
        const int16_t* p = data + i * channels;
        to[0] = p[0] * (1.0f / 32768.0f);
        if (channels >= 2) to[1] = p[1] * (1.0f / 32768.0f);
        return to;
    }
};

struct StreamFrames {
    AudioStreamCursor* cursor;
    bool loop;
    // keep names the frame the mix still reads after asking for its neighbour.
    const float* Frame(int64_t i, int64_t keep) const { return cursor->Frame(i, keep, loop); }
};

// Adds frames [from, to) of the block, reading the clip at `position` advancing by `step`.
// Returns false when a non-looping clip ran out.
template <int Channels, class Frames>
bool MixSpan(Frames& clip, int64_t frames, bool loop, double& position, double step, float gain,
             float* out, int from, int to, int& reached) {
    reached = to;
    for (int i = from; i < to; ++i) {
        // Tested before each read, so a position left at or past the end by the last step or a
        // seek never reaches the clip's data.
        if (position >= static_cast<double>(frames)) {
            if (!loop) {
                reached = i;
                return false;
            }
            // The remainder rather than one subtraction, since a high pitch on a short clip can
            // overshoot by several lengths.
            position = std::fmod(position, static_cast<double>(frames));
        }
        // Linear interpolation: position 2.25 gives three quarters of frame 2 and one quarter of
        // frame 3. The last frame leans towards frame 0 in a loop and towards itself otherwise.
        int64_t i0 = static_cast<int64_t>(position);
        float f = static_cast<float>(position - static_cast<double>(i0));
        int64_t i1 = i0 + 1;
        if (i1 >= frames) i1 = loop ? 0 : i0;
        const float* a = clip.Frame(i0, i0);
        const float* b = clip.Frame(i1, i0);
        float l = a[0] + (b[0] - a[0]) * f;
        float r = l;
        if constexpr (Channels == 2) r = a[1] + (b[1] - a[1]) * f;
        out[2 * i] += l * gain;
        out[2 * i + 1] += r * gain;
        position += step;
    }
    // A clip that ends exactly with the block is reported now, so its voice stops in this block
    // and not one later.
    return loop || position < static_cast<double>(frames);
}

template <class Frames>
bool MixClip(Frames clip, int channels, int64_t frames, bool loop, double& position, double step, float gain, float* out,
             int from, int to, int& reached) {
    // The channel count is settled once, outside the sample loop. Mono goes equally to both sides,
    // and channels past the second are not heard.
    return channels >= 2 ? MixSpan<2>(clip, frames, loop, position, step, gain, out, from, to, reached)
                         : MixSpan<1>(clip, frames, loop, position, step, gain, out, from, to, reached);
}

}  // namespace

// Adds the voice to out and returns the stretch of the block it sounded in, empty when it was
// silent. This is where a voice passes from scheduled to playing and on to stopped.
AudioMixer::Sounded AudioMixer::MixVoice(Voice& v, float* out, int64_t blockStart, int frames, float gain) {
    if (v.state != VoiceState::Scheduled && v.state != VoiceState::Playing) return {};
    const int64_t blockEnd = blockStart + frames;
    int64_t length = v.pcm ? v.pcm->Frames() : 0;
    // A clip without frames stops here, before its length is used as a divisor for wrapping.
    if (length == 0 || (v.pcm->stream && !v.stream)) {
        v.state = VoiceState::Stopped;
        return {};
    }
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 1 advances by
    // 0.5. A negative pitch counts as 0 and holds the position.
    double step = static_cast<double>(v.pcm->frequency) / m_sampleRate * std::max(0.0f, v.pitch);
    int from = 0;
    if (v.state == VoiceState::Scheduled) {
        if (v.startFrame >= blockEnd) return {};
        if (v.startFrame >= blockStart) {
            // A start at frame 1100 in a block from 1000 leaves the first 100 frames untouched.
            from = static_cast<int>(v.startFrame - blockStart);
        } else {
            // Started late (scheduled in the past): keep to the timeline by skipping what was missed.
            v.position += static_cast<double>(blockStart - v.startFrame) * step;
            // A clip that does not loop may now lie past its end; MixSpan notices and the voice
            // stops without a sound.
            if (v.loop) v.position = std::fmod(v.position, static_cast<double>(length));
        }
        v.state = VoiceState::Playing;
    }
    int to = frames;
    // An end at frame 1300 in a block from 1000 gives 300. An end before the start gives an empty
    // stretch, never a negative one.
    if (v.endFrame < blockEnd) to = static_cast<int>(std::max<int64_t>(from, v.endFrame - blockStart));

    int reached = to;
    const AudioPcm& pcm = *v.pcm;
    const float g = gain * v.volume;
    bool more;
    if (v.stream) more = MixClip(StreamFrames{v.stream.get(), v.loop}, pcm.channels, length, v.loop, v.position, step, g, out, from, to, reached);
    else if (!pcm.pcm16.empty()) more = MixClip(Pcm16Frames{pcm.pcm16.data(), pcm.channels, {}, {}}, pcm.channels, length, v.loop, v.position, step, g, out, from, to, reached);
    else more = MixClip(FloatFrames{pcm.samples.data(), pcm.channels}, pcm.channels, length, v.loop, v.position, step, g, out, from, to, reached);
    // An end that falls exactly on the block's edge counts as reached, since the next block has
    // nothing left to play.
    if (!more || v.endFrame <= blockEnd) {
        v.state = VoiceState::Stopped;
        v.position = 0;
    }
    return {from, reached};
}

void AudioMixer::MixRecorded(uint32_t index, float* out, int64_t blockStart, int frames, float gain) {
    Voice& v = m_voices[index];
    // The clip's name is read before the mix, which lets go of a clip that ended.
    const AudioPcm* pcm = v.pcm.get();
    const float volume = v.volume;
    const bool loop = v.loop;
    // The voice is mixed alone into silence first, so that its own peak can be measured before it
    // joins the others in out.
    std::fill(m_voiceScratch.begin(), m_voiceScratch.begin() + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
    const Sounded sounded = MixVoice(v, m_voiceScratch.data(), blockStart, frames, gain);
    if (sounded.to <= sounded.from || !pcm) return;
    float peak = 0;
    for (int i = sounded.from * 2; i < sounded.to * 2; ++i) {
        out[i] += m_voiceScratch[i];
        peak = std::max(peak, std::abs(m_voiceScratch[i]));
    }
    const int64_t start = blockStart + sounded.from, end = blockStart + sounded.to;
    auto& spans = m_record.spans;
    // A span grows only while the sound is unbroken and the volume unchanged: frames 0 to 512 and
    // then 512 to 1024 become one span, while a gap or a new volume starts another.
    if (v.span >= 0 && spans[v.span].endFrame == start && spans[v.span].volume == volume) {
        spans[v.span].endFrame = end;
        spans[v.span].peak = std::max(spans[v.span].peak, peak);
    } else {
        spans.push_back(VoiceSpan{pcm->name, index, volume, loop, start, end, peak});
        v.span = static_cast<int32_t>(spans.size() - 1);
    }
}

void AudioMixer::StartRecord() {
    m_record = {};
    for (int i = 0; i < kMaxVoices; ++i) m_voices[i].span = -1;
    m_recording = true;
}

MixRecord AudioMixer::TakeRecord() {
    MixRecord taken = std::move(m_record);
    m_record = {};
    // The voices' span numbers point into the list just taken away. Clearing them makes a voice
    // that is still sounding open a new span in the next record.
    for (int i = 0; i < kMaxVoices; ++i) m_voices[i].span = -1;
    return taken;
}

void AudioMixer::StopRecord() {
    m_recording = false;
    TakeRecord();
}

// Fills out with frames interleaved stereo frames, overwriting what it held. Nothing is mixed
// under the lock, so callers on the main thread wait only for the swap and the hand-over.
void AudioMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    int64_t blockStart;
    {
        std::lock_guard lock(m_mutex);
        m_applying.swap(m_queue);
        blockStart = m_committed.load();
        // Commands pushed from now on read the clock after this block, and start in the next one.
        m_committed.store(blockStart + frames, std::memory_order_release);
        for (auto& p : m_retiredLocal) {
            // Stops at the reserved size, because growing the list would allocate on this thread.
            if (m_retiredShared.size() == m_retiredShared.capacity()) break;
            m_retiredShared.push_back(std::move(p));
        }
    }
    m_retiredLocal.clear();

    for (auto& c : m_applying) Apply(c, blockStart);
    // Apply has moved clips and cursors of new plays into their voices, so clearing releases none
    // of those; the capacity stays for the next swap.
    m_applying.clear();

    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    float gain = m_mute.load(std::memory_order_relaxed) ? 0.0f : m_masterVolume.load(std::memory_order_relaxed);
    if (m_recording && m_voiceScratch.size() < static_cast<size_t>(frames) * 2) m_voiceScratch.resize(static_cast<size_t>(frames) * 2);
    for (uint32_t index : m_active) {
        if (m_recording) MixRecorded(index, out, blockStart, frames, gain);
        else MixVoice(m_voices[index], out, blockStart, frames, gain);
        // Active voices are published every block, even without a command, since their position
        // moves on.
        Touch(index);
    }
    // A voice, an effect and the music peaking together would clip: the limiter takes the frame down to
    // the ceiling and eases back, which is heard as a moment's dip instead of a crackle.
    for (size_t f = 0; f < static_cast<size_t>(frames); ++f) {
        float* frame = out + f * 2;
        const float peak = std::max(std::abs(frame[0]), std::abs(frame[1]));
        if (peak * m_limiterGain > kLimiterCeiling) {
            // The gain drops at once, on the very frame that is too loud: a peak of 2 sets it to
            // half the ceiling. Both channels share it, which keeps the stereo balance.
            m_limiterGain = kLimiterCeiling / peak;
            if (m_recording) ++m_record.limitedFrames;
        }
        for (int ch = 0; ch < 2; ++ch) {
            frame[ch] *= m_limiterGain;
            // Written as a negation so that NaN, which fails every comparison, is counted too.
            if (m_recording && !(std::abs(frame[ch]) <= 1.0f)) ++m_record.clippedSamples;
            frame[ch] = std::isnan(frame[ch]) ? 0.0f : std::clamp(frame[ch], -1.0f, 1.0f);
        }
        // Closes a fixed share of the gap to full gain each frame, about 63 percent of it after
        // kLimiterReleaseSeconds.
        m_limiterGain += (1.0f - m_limiterGain) * m_limiterRelease;
    }

    for (uint32_t index : m_touched) {
        Voice& v = m_voices[index];
        Shared& sh = m_shared[index];
        sh.state.store(static_cast<uint8_t>(v.state), std::memory_order_relaxed);
        sh.position.store(v.position, std::memory_order_relaxed);
        // Stored last with release order, so a reader that sees this number also sees the state
        // and position above.
        sh.ack.store(v.ack, std::memory_order_release);
        v.touched = false;
        // Voices stopped by command and those that ran out in this block both give up their clip
        // here.
        if (v.state == VoiceState::Stopped) {
            Retire(v);
            v.active = false;
        }
    }
    m_touched.clear();
    // Removed only now, as the mixing loop above walks this list.
    std::erase_if(m_active, [this](uint32_t index) { return !m_voices[index].active; });
    m_activeCount.store(static_cast<int>(m_active.size()), std::memory_order_relaxed);
}

}  // namespace Platform
