#!/usr/bin/env python3
"""Renders the app's music and sound effects into Resources/Audio/BGM and Resources/Audio/SE.

Needs (Debian): fluidsynth fluid-soundfont-gm vorbis-tools lame. The rendered files are committed,
so building and testing never need these; run this only after changing compose.py or this file:
    python3 scripts/music/compose.py && python3 scripts/music/render.py

Loops are rendered three times in a row and the middle pass is kept, so the reverb of the end rings
into the start; the first moments are blended with the notes that followed the middle pass, so the
last sample leads into the first as smoothly as any two neighbours.
"""

import array
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

import compose

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BGM = os.path.join(ROOT, "Resources", "Audio", "BGM")
SE = os.path.join(ROOT, "Resources", "Audio", "SE")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
SEAM_SECONDS = 0.05

# Music sits well under the voices: loudness by RMS, and a ceiling for the peaks.
MUSIC_RMS_DB = -24.0
EFFECT_PEAK_DB = -4.0
SOFT_PEAK_DB = -10.0  # the wrong-answer sound, and the counting tick that rings under the chime and the voices
CEILING_DB = -1.5


def db(x):
    return 10 ** (x / 20)


# --- fluidsynth ----------------------------------------------------------------------------------

def render_midi(song, passes, tail_beats):
    """-> interleaved stereo floats of the song played `passes` times plus a ringing tail."""
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "song.mid")
        raw = os.path.join(tmp, "song.raw")
        with open(mid, "wb") as f:
            f.write(compose.midi_bytes(song, passes, tail_beats))
        subprocess.run(["fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", "0.5", "-r", str(RATE),
                        "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, mid], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        samples = array.array("f")
        with open(raw, "rb") as f:
            samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def frames_of(song, beats):
    return round(beats * 60 / song.bpm * RATE)


def loop_cut(song, samples):
    """The middle of three passes, its first moments blended with what followed it."""
    length = frames_of(song, song.beats)
    assert abs(length - beats_exact(song)) < 1e-6, (song.name, "a pass must be a whole number of samples")
    fade = int(SEAM_SECONDS * RATE)
    start, end = 2 * length, 4 * length  # interleaved stereo: 2 values a frame
    out = samples[start:end]
    after = samples[end:end + 2 * fade]
    for i in range(2 * fade):
        w = (i // 2) / fade
        out[i] = out[i] * w + after[i] * (1 - w)
    return out


def beats_exact(song):
    return song.beats * 60 / song.bpm * RATE


def trim_tail(samples, channels, floor_db=-60.0, fade_seconds=0.04):
    """Cuts the silence after the last sound and fades the last moments out."""
    floor = db(floor_db)
    last = len(samples) - 1
    while last > 0 and abs(samples[last]) < floor:
        last -= 1
    end = min(len(samples), (last // channels + 1) * channels)
    out = samples[:end]
    fade = min(len(out) // channels, int(fade_seconds * RATE))
    frames = len(out) // channels
    for f in range(frames - fade, frames):
        w = (frames - f) / fade
        for c in range(channels):
            out[f * channels + c] *= w
    return out


def trim_head(samples, channels, floor_db=-70.0):
    floor = db(floor_db)
    first = 0
    while first < len(samples) and abs(samples[first]) < floor:
        first += 1
    first = max(0, first // channels - 32) * channels  # keep the very start of the attack
    return samples[first:]


def to_mono(samples):
    return array.array("f", ((samples[i] + samples[i + 1]) * 0.5 for i in range(0, len(samples) - 1, 2)))


# --- levels --------------------------------------------------------------------------------------

def peak(samples):
    return max(abs(min(samples)), abs(max(samples)))


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples))


def scale(samples, gain):
    return array.array("f", (x * gain for x in samples))


def level_music(samples):
    gain = db(MUSIC_RMS_DB) / rms(samples)
    gain = min(gain, db(CEILING_DB) / peak(samples))
    return scale(samples, gain)


def level_effect(samples, peak_db=EFFECT_PEAK_DB):
    return scale(samples, db(min(peak_db, CEILING_DB)) / peak(samples))


# --- synthesised effects -------------------------------------------------------------------------

def tone(seconds, freq_at, amp_at, harmonics=((1, 1.0),)):
    """A mono tone whose frequency and amplitude follow functions of time."""
    out = array.array("f")
    phase = 0.0
    frames = int(seconds * RATE)
    release = int(0.02 * RATE)  # the end always fades to zero, so a cut never clicks
    for i in range(frames):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        fade = min(1.0, (frames - i) / release)
        out.append(fade * amp_at(t) * sum(a * math.sin(k * phase) for k, a in harmonics))
    return out


def envelope(attack, decay):
    return lambda t: min(1.0, t / attack) * math.exp(-max(0.0, t - attack) / decay)


def wrong_answer():
    # Two soft, low notes falling a fourth: round sine with a touch of octave, no buzz.
    def note(freq):
        return tone(0.24, lambda t: freq * (1 - 0.02 * t), envelope(0.02, 0.07), ((1, 1.0), (2, 0.18)))
    gap = array.array("f", [0.0] * int(0.05 * RATE))
    return note(392.0) + gap + note(294.0)


def pop():
    # A small mouth-pop: a quick upward sweep.
    return tone(0.09, lambda t: 380 + 9000 * t, envelope(0.002, 0.025), ((1, 1.0), (2, 0.1)))


def peta():
    # A soft pat as a star goes: a short falling sweep.
    return tone(0.14, lambda t: 900 * math.exp(-t * 12) + 250, envelope(0.003, 0.035), ((1, 1.0), (3, 0.06)))


# --- writers -------------------------------------------------------------------------------------

def pcm16(samples):
    rng = random.Random(1)  # fixed dither: rendering twice gives the same bytes
    data = array.array("h")
    for x in samples:
        v = int(round(x * 32767 + rng.random() - rng.random()))
        data.append(max(-32768, min(32767, v)))
    if sys.byteorder != "little":
        data.byteswap()
    return data.tobytes()


def pcm24(samples):
    data = bytearray()
    for x in samples:
        data += struct.pack("<i", max(-8388608, min(8388607, int(round(x * 8388607)))))[:3]
    return bytes(data)


def write_wav(path, samples, channels, width=2):
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(RATE)
        w.writeframes(pcm16(samples) if width == 2 else pcm24(samples))


def write_encoded(path, samples, channels):
    ext = os.path.splitext(path)[1]
    if ext == ".wav":
        write_wav(path, samples, channels)
        return
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, samples, channels)
        if ext == ".ogg":
            subprocess.run(["oggenc", "--quiet", "-q", "3", "--serial", "1", "-o", path, wav], check=True)
        elif ext == ".mp3":
            subprocess.run(["lame", "--quiet", "-V", "4", "--noreplaygain", wav, path], check=True)
        else:
            raise ValueError(path)


# --- the catalogue -------------------------------------------------------------------------------

def by_name():
    return {song.name: song for song in compose.songs()}


def intro_into_loop(intro, loop):
    """The intro followed by the loop, so the intro's last notes ring into the loop's start."""
    both = compose.Song(intro.name, intro.bpm, intro.beats_per_bar, intro.bars + loop.bars, False)
    both.channels = dict(loop.channels)
    both.channels.update(intro.channels)
    both.notes = list(intro.notes) + [(s + intro.beats, b, c, k, v) for s, b, c, k, v in loop.notes]
    return both


def music(songs):
    intro, loop = songs["opening_intro"], songs["opening_loop"]
    assert intro.bpm == loop.bpm
    both = render_midi(intro_into_loop(intro, loop), 1, 0)
    yield "BGM/opening_intro.ogg", both[:2 * frames_of(intro, intro.beats)], 2, "music"
    for name, out in [("opening_loop", "opening_loop.ogg"), ("Thinking", "Thinking.ogg"), ("Building", "Building.ogg"),
                      ("Toy", "Toy.ogg")]:
        yield "BGM/" + out, loop_cut(songs[name], render_midi(songs[name], 3, 0)), 2, "music"
    rest = songs["opening_musicbox"]
    yield ("BGM/opening_musicbox_80_44.1kHz24bit_target-6.wav", to_mono(loop_cut(rest, render_midi(rest, 3, 0))), 1,
           "music24")
    jingle = render_midi(songs["Jingle"], 1, 4)
    yield "BGM/Jingle.ogg", trim_tail(jingle, 2, -54, 0.3), 2, "music"


def effects(songs):
    def played(name, tail_beats=2):
        return trim_tail(trim_head(render_midi(songs[name], 1, tail_beats), 2), 2)

    yield "SE/Accent32-1.mp3", played("fruit_appear"), 2, "soft"
    yield "SE/Accent34-3.mp3", wrong_answer(), 1, "soft"
    yield "SE/punyon_mijikai_3.mp3", played("correct"), 2, "effect"
    yield "SE/celebration.wav", played("star_appear"), 2, "effect"
    yield "SE/peta.mp3", peta(), 1, "effect"
    yield "SE/cheers.mp3", played("cheers"), 2, "effect"
    yield "SE/Motion-Pop11-1.ogg", pop(), 1, "effect"
    for name in ["achievement_cloud", "achievement_kirakira", "achievement_balloon", "achievement_card",
                 "achievement_rare", "theme_stage_circle", "rest_end"]:
        yield "SE/" + name + ".ogg", played(name), 2, "effect"


def write_side(path):
    """Music is decoded as it plays, never held whole: its clip's settings say so beside it."""
    with open(path + ".meta.json", "w") as f:
        f.write('{"kind": "music"}\n')


def main():
    os.makedirs(BGM, exist_ok=True)
    os.makedirs(SE, exist_ok=True)
    if sys.argv[1:] == ["--side-files"]:
        # Everything under BGM/ is music: the side files alone, without fluidsynth.
        for name in sorted(os.listdir(BGM)):
            if not name.endswith(".meta.json"):
                write_side(os.path.join(BGM, name))
        return
    songs = by_name()
    only = set(sys.argv[1:])
    for rel, samples, channels, kind in list(music(songs)) + list(effects(songs)):
        if only and os.path.basename(rel) not in only:
            continue
        path = os.path.join(ROOT, "Resources", "Audio", rel)
        if kind == "music" or kind == "music24":
            samples = level_music(samples)
        else:
            samples = level_effect(samples, SOFT_PEAK_DB if kind == "soft" else EFFECT_PEAK_DB)
        if kind == "music24":
            write_wav(path, samples, channels, 3)
        else:
            write_encoded(path, samples, channels)
        if kind.startswith("music"):
            write_side(path)
        seconds = len(samples) / channels / RATE
        print(f"render: {rel:58s} {seconds:6.2f} s  peak {20 * math.log10(peak(samples)):6.1f} dBFS"
              f"  rms {20 * math.log10(rms(samples)):6.1f} dBFS")


if __name__ == "__main__":
    main()
