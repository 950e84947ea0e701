#!/usr/bin/env python3
"""The app's music and soundfont effects, written as notes, saved as Standard MIDI files.

Run: python3 scripts/music/compose.py   (writes scripts/music/midi/*.mid)
Then scripts/music/render.py turns them into the files under Resources/Audio/.

Notation: a voice is a string of "PITCH/BEATS" tokens, "r/BEATS" a rest; PITCH like C5, F#4, Bb3.
A chord line is one chord name per bar or "Dm G" for two halves of a bar.
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MIDI_DIR = os.path.join(HERE, "midi")
PPQ = 480

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    base = NOTE_BASE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


def parse(line):
    """'E5/1 G5/0.5 r/1' -> [(pitch or None, beats)]."""
    out = []
    for token in line.split():
        if token == "|":  # bar lines are for the reader
            continue
        name, beats = token.split("/")
        out.append((None if name == "r" else pitch(name), float(beats)))
    return out


# Chord tones as semitones over the root; enough for the gentle harmony used here.
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7)}


def chord(name):
    root = name[0]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    return NOTE_BASE[root[0]] + (1 if "#" in root else -1 if "b" in root else 0), CHORD_KINDS[rest]


def chord_bars(line, beats_per_bar):
    """'C Am | Dm G' -> [(start beat, length, root pc, intervals)] per chord."""
    out = []
    for bar, text in enumerate(line.split("|")):
        names = text.split()
        length = beats_per_bar / len(names)
        for i, name in enumerate(names):
            root, kind = chord(name)
            out.append((bar * beats_per_bar + i * length, length, root, kind))
    return out


class Song:
    def __init__(self, name, bpm, beats_per_bar, bars, loop):
        self.name = name
        self.bpm = bpm
        self.beats_per_bar = beats_per_bar
        self.bars = bars
        self.loop = loop
        self.channels = {}  # channel -> (program, volume, pan, reverb)
        self.notes = []  # (start beat, beats, channel, pitch, velocity)

    @property
    def beats(self):
        return self.bars * self.beats_per_bar

    def instrument(self, channel, program, volume=100, pan=64, reverb=40):
        self.channels[channel] = (program, volume, pan, reverb)

    def note(self, start, beats, channel, key, velocity):
        self.notes.append((start, beats, channel, key, velocity))

    def melody(self, channel, line, start=0.0, velocity=80, legato=0.95, transpose=0):
        t = start
        for key, beats in parse(line):
            if key is not None:
                # A light stress on the strong beats keeps the tune singing without a drum.
                accent = 6 if abs(t % self.beats_per_bar) < 1e-6 else 0
                self.note(t, beats * legato, channel, key + transpose, min(127, velocity + accent))
            t += beats
        return t

    def arpeggio(self, channel, chords, pattern, base_octave, step, velocity=60, length=None):
        """Broken chords: pattern indexes chord tones (0 root, 1 third, 2 fifth, 3 octave...)."""
        for start, beats, root, kind in chords:
            t = start
            i = 0
            while t < start + beats - 1e-6:
                idx = pattern[i % len(pattern)]
                if idx is not None:
                    octave, tone = divmod(idx, len(kind))
                    key = 12 * (base_octave + 1) + root + kind[tone] + 12 * octave
                    self.note(t, length or step * 0.9, channel, key, velocity)
                t += step
                i += 1

    def bass(self, channel, chords, octave, pattern, velocity=70):
        """pattern: (beat offset, tone index, beats); tone 0 root, 2 fifth, -1 fifth below."""
        for start, beats, root, kind in chords:
            for offset, tone, length in pattern:
                if offset >= beats - 1e-6:
                    continue
                key = 12 * (octave + 1) + root
                if tone == 2:
                    key += kind[2]
                elif tone == -1:
                    key += kind[2] - 12
                elif tone == 1:
                    key += kind[1]
                self.note(start + offset, length, channel, key, velocity)

    def block(self, channel, chords, octave, velocity=50, tones=(0, 1, 2)):
        for start, beats, root, kind in chords:
            for tone in tones:
                self.note(start, beats * 0.98, channel, 12 * (octave + 1) + root + kind[tone % len(kind)] + 12 * (tone // len(kind)), velocity)

    def drums(self, pattern, bars=None, velocity_scale=1.0, first_bar=0):
        """pattern: list of (beat offset in bar, drum key, velocity) repeated every bar."""
        for bar in range(first_bar, bars if bars is not None else self.bars):
            for offset, key, velocity in pattern:
                self.note(bar * self.beats_per_bar + offset, 0.25, 9, key, int(velocity * velocity_scale))


# --- Standard MIDI file writer -------------------------------------------------------------------

def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    events.sort(key=lambda e: (e[0], e[1]))
    data = bytearray()
    now = 0
    for tick, _order, payload in events:
        data += vlq(tick - now) + payload
        now = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def midi_bytes(song, passes=1, tail_beats=0):
    """The song `passes` times in a row (a loop renders three times; the middle pass is kept),
    then `tail_beats` of silence so the last notes ring out."""
    tempo = round(60_000_000 / song.bpm)
    conductor = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
                 (0, 0, b"\xff\x58\x04" + bytes([song.beats_per_bar, 2, 24, 8]))]
    end = int(round((song.beats * passes + tail_beats) * PPQ))
    conductor.append((end, 9, b"\xff\x01\x00"))  # a marker keeps the file running to the end of the tail
    tracks = [track_chunk(conductor)]
    for channel, (program, volume, pan, reverb) in sorted(song.channels.items()):
        events = [(0, 0, bytes([0xB0 | channel, 7, volume])), (0, 0, bytes([0xB0 | channel, 10, pan])),
                  (0, 0, bytes([0xB0 | channel, 91, reverb])), (0, 0, bytes([0xB0 | channel, 93, 0]))]
        if channel != 9:
            events.append((0, 1, bytes([0xC0 | channel, program])))
        for p in range(passes):
            offset = p * song.beats
            for start, beats, ch, key, velocity in song.notes:
                if ch != channel:
                    continue
                on = int(round((start + offset) * PPQ))
                off = max(on + 1, int(round((start + offset + beats) * PPQ)))
                events.append((on, 3, bytes([0x90 | channel, key, max(1, min(127, velocity))])))
                events.append((off, 2, bytes([0x80 | channel, key, 0])))
        tracks.append(track_chunk(events))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    return header + b"".join(tracks)


# --- General MIDI programs and drum keys used ---------------------------------------------------
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 8, 9, 10, 11, 12, 13
NYLON_GUITAR, ACOUSTIC_BASS, PIZZICATO, STRINGS, TIMPANI = 24, 32, 45, 48, 47
TRUMPET, FRENCH_HORN, TUBA, BRASS, BASSOON, CLARINET, FLUTE, PICCOLO, OCARINA = 56, 60, 58, 61, 70, 71, 73, 72, 79
APPLAUSE, HARP = 126, 46
KICK, SIDE_STICK, SNARE, CLOSED_HAT, TRIANGLE_OPEN, SHAKER, HIGH_WOOD, LOW_WOOD, CRASH = 36, 37, 38, 42, 81, 70, 76, 77, 49
TAMBOURINE, SUSPENDED = 54, 52


# --- The title ------------------------------------------------------------------------------------
TITLE_CHORDS = "C | Am | F | G | C | Am | Dm G | C | F | G | Em Am | Dm G | C | Am | F G | C G7"
TITLE_TUNE = ("E5/1 E5/0.5 G5/0.5 C6/1 G5/1 | A5/1 G5/0.5 E5/0.5 C5/2 | F5/1 A5/1 G5/1 F5/1 | E5/1 D5/1 G4/2 | "
              "E5/1 E5/0.5 G5/0.5 C6/1 D6/1 | E6/1 D6/0.5 C6/0.5 A5/2 | F5/1 A5/1 G5/1 B5/1 | C6/3 r/1 | "
              "A5/1 A5/0.5 C6/0.5 A5/1 F5/1 | G5/1 B5/0.5 D6/0.5 B5/1 G5/1 | E5/1 G5/1 A5/1 C6/1 | D6/1.5 C6/0.5 B5/1 G5/1 | "
              "C6/1 G5/0.5 E5/0.5 G5/1 C6/1 | A5/1 C6/0.5 A5/0.5 E5/2 | F5/1 A5/1 D5/1 B4/1 | C5/2 G4/0.5 A4/0.5 B4/1")


def title_band(song):
    song.instrument(0, PIANO, 92, 56, 45)
    song.instrument(1, GLOCKENSPIEL, 60, 80, 50)
    song.instrument(2, NYLON_GUITAR, 78, 40, 35)
    song.instrument(3, ACOUSTIC_BASS, 96, 64, 20)
    song.instrument(4, STRINGS, 52, 70, 60)
    song.instrument(9, 0, 70, 64, 30)


def title_loop():
    song = Song("opening_loop", 93.75, 4, 16, True)
    title_band(song)
    chords = chord_bars(TITLE_CHORDS, 4)
    song.melody(0, TITLE_TUNE, velocity=78)
    # The bells double the second half an octave up, so the repeat of the tune brightens.
    second_half = "|".join(TITLE_TUNE.split("|")[8:])
    song.melody(1, second_half, start=32, velocity=58, legato=0.6, transpose=12)
    song.arpeggio(2, chords, [0, 2, 4, 2, 3, 2, 4, 2], 3, 0.5, velocity=48)
    song.bass(3, chords, 2, [(0, 0, 1.5), (1.5, 0, 0.5), (2, 2, 1.8)], velocity=72)
    song.block(4, chords, 4, velocity=38)
    song.drums([(0, KICK, 40), (1, SIDE_STICK, 28), (2, KICK, 34), (3, SIDE_STICK, 28)]
               + [(b / 2, SHAKER, 30 if b % 2 else 22) for b in range(8)])
    return song


def title_intro():
    # Two bars of bells over a held chord rising to G7, leading into the first bar of the loop.
    song = Song("opening_intro", 93.75, 4, 4, False)
    title_band(song)
    song.instrument(5, CELESTA, 70, 50, 55)
    chords = chord_bars("F | C | Dm | G7", 4)
    song.melody(5, "C6/0.5 A5/0.5 F5/0.5 A5/0.5 C6/0.5 F6/0.5 E6/1 | E6/0.5 C6/0.5 G5/0.5 C6/0.5 E6/0.5 G6/0.5 E6/1 | "
                   "F6/0.5 D6/0.5 A5/0.5 D6/0.5 F6/0.5 A6/0.5 G6/1 | G6/1 F6/1 D6/1 B5/1", velocity=66, legato=0.8)
    song.block(4, chords, 4, velocity=44)
    song.bass(3, chords, 2, [(0, 0, 3.8)], velocity=64)
    song.arpeggio(2, chord_bars("G7", 4), [0, 1, 2, 3], 3, 1, velocity=40, length=0.9)
    for i in range(4):
        song.note(12 + i, 0.3, 9, SHAKER, 18 + 6 * i)
    song.note(15.5, 0.3, 9, SIDE_STICK, 30)
    return song


def title_rest():
    # The title tune in three-four on a music box, for the quiet minutes of a rest.
    song = Song("opening_musicbox", 80, 3, 8, True)
    song.instrument(0, MUSIC_BOX, 110, 64, 55)
    song.instrument(1, MUSIC_BOX, 80, 64, 55)
    song.melody(0, "E5/1 G5/1 C6/1 A5/1 G5/1 E5/1 F5/1 A5/1 G5/1 D5/2 G4/1 "
                   "E5/1 G5/1 C6/1 E6/1 D6/1 C6/1 A5/1 G5/1 B5/1 C6/2 G4/1", velocity=72, legato=0.9)
    chords = chord_bars("C | Am | F | G | C | Am | F G7 | C", 3)
    for start, beats, root, kind in chords:
        key = 60 + root - (12 if root > 7 else 0)
        song.note(start, beats * 0.9, 1, key - 12, 56)
        if beats >= 3:
            song.note(start + 1, 0.9, 1, key + kind[1], 44)
            song.note(start + 2, 0.9, 1, key + kind[2], 44)
    return song


# --- The three work tracks ------------------------------------------------------------------------

def thinking():
    # Letters: a calm, wondering tune that leaves room for the voice.
    song = Song("Thinking", 96, 4, 16, True)
    song.instrument(0, MARIMBA, 84, 50, 40)
    song.instrument(1, CLARINET, 70, 76, 50)
    song.instrument(2, PIZZICATO, 80, 60, 40)
    song.instrument(3, FLUTE, 62, 84, 55)
    song.instrument(9, 0, 60, 64, 30)
    chords = chord_bars("F | Dm | Bb | C | F | Dm | Gm C | F | Bb | C | Am Dm | Gm C | F | Dm | Bb C | F C", 4)
    tune_a = ("A4/1 C5/1 F5/1.5 E5/0.5 | D5/1 F5/1 A4/2 | Bb4/1 D5/1 F5/1 D5/1 | C5/1.5 D5/0.5 E5/2 | "
              "A4/1 C5/1 F5/1.5 G5/0.5 | A5/1 F5/1 D5/2 | Bb4/1 D5/1 E5/1 G5/1 | F5/3 r/1")
    tune_b = ("D5/1 F5/1 Bb5/1.5 A5/0.5 | G5/1 E5/1 C5/2 | C5/1 E5/1 F5/1 A5/1 | G5/1.5 F5/0.5 E5/1 C5/1 | "
              "A4/1 C5/1 F5/1.5 G5/0.5 | A5/1 G5/0.5 F5/0.5 D5/2 | D5/1 F5/1 E5/1 G5/1 | F5/2 C5/1 E5/1")
    song.melody(1, tune_a, velocity=70)
    song.melody(3, tune_b, start=32, velocity=64, transpose=12)
    song.arpeggio(0, chords, [0, 1, 2, 3, 2, 1, 2, 1], 4, 0.5, velocity=52)
    song.bass(2, chords, 2, [(0, 0, 0.5), (2, 2, 0.5)], velocity=78)
    song.drums([(1, HIGH_WOOD, 22), (3, LOW_WOOD, 22)])
    return song


def building():
    # Numbers: a bouncing, busy tune, like blocks being stacked one by one.
    song = Song("Building", 120, 4, 16, True)
    song.instrument(0, XYLOPHONE, 80, 56, 35)
    song.instrument(1, BASSOON, 84, 70, 30)
    song.instrument(2, PIZZICATO, 72, 40, 40)
    song.instrument(3, TRUMPET, 56, 86, 45)
    song.instrument(9, 0, 70, 64, 25)
    chords = chord_bars("G | G | C | D | G | Em | C D | G | C | D | Bm Em | Am D | G | Em | C D | G D7", 4)
    tune_a = ("G5/0.5 r/0.5 B5/0.5 r/0.5 D6/1 B5/1 | A5/0.5 B5/0.5 A5/0.5 G5/0.5 D5/2 | E5/0.5 r/0.5 G5/0.5 r/0.5 C6/1 G5/1 | "
              "F#5/0.5 G5/0.5 A5/0.5 B5/0.5 A5/2 | G5/0.5 r/0.5 B5/0.5 r/0.5 D6/1 E6/1 | D6/0.5 B5/0.5 G5/0.5 B5/0.5 E5/2 | "
              "E5/0.5 G5/0.5 C6/1 D5/0.5 F#5/0.5 A5/1 | G5/2 r/2")
    tune_b = ("C6/0.5 r/0.5 E6/0.5 r/0.5 C6/1 G5/1 | D6/0.5 r/0.5 A5/0.5 r/0.5 F#5/1 D5/1 | B5/1 D6/1 G5/1 B5/1 | "
              "A5/0.5 B5/0.5 C6/0.5 A5/0.5 F#5/2 | G5/0.5 r/0.5 B5/0.5 r/0.5 D6/1 B5/1 | E6/0.5 D6/0.5 B5/0.5 G5/0.5 E5/2 | "
              "E5/1 C6/1 D5/1 A5/1 | G5/2 D5/0.5 E5/0.5 F#5/1")
    song.melody(0, (tune_a + " " + tune_b), velocity=74, legato=0.7)
    song.melody(3, "r/4 " * 8 + "G4/3 r/1 A4/3 r/1 D5/2 B4/2 C5/2 A4/2 B4/3 r/1 G4/3 r/1 E4/2 F#4/2 G4/2 A4/2",
                velocity=46, legato=0.9)
    song.bass(1, chords, 2, [(0, 0, 0.4), (1, 2, 0.4), (2, 0, 0.4), (3, 2, 0.4)], velocity=70)
    song.arpeggio(2, chords, [None, 1, None, 2, None, 1, None, 3], 4, 0.5, velocity=46)
    song.drums([(0, KICK, 44), (1, SNARE, 22), (2, KICK, 38), (3, SNARE, 22)]
               + [(b / 2, CLOSED_HAT, 24 if b % 2 else 18) for b in range(8)])
    return song


def toy():
    # Wisdom: a toy-box tune on bells and a small guitar.
    song = Song("Toy", 125, 4, 16, True)
    song.instrument(0, CELESTA, 96, 60, 45)
    song.instrument(1, NYLON_GUITAR, 72, 44, 35)
    song.instrument(2, ACOUSTIC_BASS, 88, 64, 20)
    song.instrument(3, GLOCKENSPIEL, 54, 86, 50)
    song.instrument(4, OCARINA, 58, 72, 50)
    song.instrument(9, 0, 66, 64, 30)
    chords = chord_bars("D | G | A | D | D | G | Em A | D | G | A | F#m Bm | Em A | D | G | Em A | D A7", 4)
    tune_a = ("F#5/1 A5/1 D6/1 A5/1 | B5/1 G5/0.5 B5/0.5 D6/2 | C#6/1 A5/0.5 C#6/0.5 E6/1 C#6/1 | D6/2 A5/2 | "
              "F#5/1 A5/1 D6/1 F#6/1 | E6/1 D6/0.5 B5/0.5 G5/2 | G5/1 B5/1 A5/1 C#6/1 | D6/3 r/1")
    tune_b = ("B4/1 D5/1 G5/1 B5/1 | A5/1 E5/0.5 A5/0.5 C#5/2 | C#5/1 F#5/1 D5/1 F#5/1 | E5/1 G5/1 A5/2 | "
              "F#5/1 A5/1 D6/1 A5/1 | B5/1 G5/0.5 B5/0.5 D6/2 | B5/1 G5/1 A5/1 C#6/1 | D6/2 A5/1 r/1")
    song.melody(0, tune_a, velocity=76)
    song.melody(4, tune_b, start=32, velocity=66, transpose=-12)
    song.melody(3, tune_b, start=32, velocity=44, legato=0.5)
    song.arpeggio(1, chords, [0, 2, 1, 2], 3, 1, velocity=50, length=0.8)
    song.bass(2, chords, 2, [(0, 0, 0.9), (2, 2, 0.9)], velocity=70)
    song.drums([(0, KICK, 36), (2, KICK, 30), (1, TAMBOURINE, 18), (3, TAMBOURINE, 18), (3.5, TRIANGLE_OPEN, 16)])
    return song


def clear_jingle():
    song = Song("Jingle", 120, 4, 2, False)
    song.instrument(0, TRUMPET, 92, 60, 50)
    song.instrument(1, GLOCKENSPIEL, 74, 80, 55)
    song.instrument(2, STRINGS, 70, 64, 60)
    song.instrument(3, TIMPANI, 84, 64, 40)
    song.instrument(4, TRUMPET, 76, 40, 50)
    fanfare = "G4/0.333 C5/0.333 E5/0.334 G5/1 E5/0.5 G5/0.5 C6/4"
    song.melody(0, fanfare, velocity=86, legato=0.9)
    song.melody(4, "G4/0.333 G4/0.333 C5/0.334 E5/1 C5/0.5 E5/0.5 G5/4", velocity=70, legato=0.9)
    song.melody(1, "r/1 G5/1 E5/0.5 G5/0.5 C6/0.5 E6/0.5 G6/0.5 C7/2.5", velocity=70, legato=0.8)
    song.block(2, chord_bars("C", 4)[:1], 4, velocity=56)
    song.note(4, 3.5, 2, 60, 58)
    song.note(4, 3.5, 2, 64, 58)
    song.note(4, 3.5, 2, 67, 58)
    song.note(4, 3.5, 2, 72, 58)
    for i in range(6):
        song.note(1 + i * 0.5 if i < 3 else 2.5 + (i - 3) * 0.25, 0.25, 3, 43, 40 + i * 8)
    song.note(3, 1, 3, 48, 96)
    song.note(3, 0.5, 9, CRASH, 54)
    return song


# --- Effects played from the soundfont -----------------------------------------------------------

def effect(name, bpm=120):
    return Song(name, bpm, 4, 1, False)


def fruit_appear():
    song = effect("fruit_appear")
    song.instrument(0, XYLOPHONE, 110, 64, 30)
    song.melody(0, "C6/0.125 G6/0.125 C7/0.5", velocity=90, legato=1.0)
    return song


def correct():
    song = effect("correct", 150)
    song.instrument(0, CELESTA, 120, 58, 45)
    song.instrument(1, GLOCKENSPIEL, 100, 70, 45)
    song.instrument(2, VIBRAPHONE, 90, 64, 45)
    song.melody(0, "E6/0.25 G6/0.25 C7/1.5", velocity=100, legato=1.0)
    song.melody(1, "r/0.25 G6/0.25 E7/1.5", velocity=86, legato=1.0)
    song.note(0.5, 1.5, 2, 72, 70)
    song.note(0.5, 1.5, 2, 76, 70)
    song.note(0.5, 1.5, 2, 79, 70)
    return song


def star_appear():
    song = effect("star_appear", 120)
    song.instrument(0, GLOCKENSPIEL, 110, 50, 60)
    song.instrument(1, CELESTA, 100, 78, 60)
    run = ["C6", "E6", "G6", "C7", "E7", "G7", "C8"]
    for i, name in enumerate(run):
        song.note(i * 0.125, 0.8, i % 2, pitch(name), 70 + i * 4)
    song.note(0.875, 1.2, 0, pitch("G7"), 70)
    song.note(1.0, 1.2, 1, pitch("E7"), 64)
    return song


def cheers():
    song = effect("cheers", 132)
    song.bars = 2
    song.instrument(0, TRUMPET, 100, 56, 50)
    song.instrument(1, BRASS, 84, 72, 50)
    song.instrument(2, APPLAUSE, 90, 64, 40)
    song.instrument(3, GLOCKENSPIEL, 70, 84, 50)
    song.melody(0, "C5/0.5 C5/0.25 C5/0.25 E5/0.5 G5/0.5 E5/0.5 G5/0.5 C6/2", velocity=92, legato=0.85)
    song.melody(1, "E4/0.5 E4/0.25 E4/0.25 G4/0.5 C5/0.5 G4/0.5 C5/0.5 E5/2", velocity=76, legato=0.85)
    song.melody(3, "r/3 C7/0.25 G6/0.25 E6/0.25 G6/0.25 C7/1", velocity=64, legato=0.7)
    song.note(0, 4.5, 2, 60, 72)
    song.note(0.3, 4.2, 2, 64, 64)
    return song


def achievement(name):
    """The achievement effect: cloud puff, sparkle, balloons, the card turning and the rare card."""
    song = effect("achievement_" + name, 120)
    if name == "cloud":
        song.instrument(0, VIBRAPHONE, 100, 64, 70)
        song.melody(0, "C5/0.25 G5/0.25 C6/1", velocity=70, legato=1.0)
    elif name == "kirakira":
        song.instrument(0, CELESTA, 110, 48, 70)
        song.instrument(1, GLOCKENSPIEL, 90, 80, 70)
        for i, name_ in enumerate(["G6", "C7", "E7", "G7", "E7", "G7", "C8"]):
            song.note(i * 0.1, 0.9, i % 2, pitch(name_), 62 + i * 4)
    elif name == "balloon":
        song.instrument(0, MARIMBA, 110, 64, 45)
        song.melody(0, "G5/0.25 C6/0.25 E6/0.25 G6/0.75", velocity=84, legato=1.0)
    elif name == "card":
        song.instrument(0, XYLOPHONE, 100, 64, 40)
        song.melody(0, "E6/0.125 F6/0.125 G6/0.125 A6/0.125 B6/0.125 C7/0.5", velocity=78, legato=1.0)
    elif name == "rare":
        song.instrument(0, TRUMPET, 100, 56, 55)
        song.instrument(1, GLOCKENSPIEL, 90, 80, 60)
        song.melody(0, "C5/0.333 E5/0.333 G5/0.334 C6/2", velocity=88, legato=0.9)
        song.melody(1, "r/1 C7/0.25 E7/0.25 G7/1.5", velocity=70, legato=1.0)
    return song


def theme_stage_circle():
    # The circle of a theme-stage button swells into the next work.
    song = effect("theme_stage_circle", 120)
    song.instrument(0, VIBRAPHONE, 100, 64, 60)
    song.instrument(1, HARP, 90, 64, 60)
    song.melody(1, "C5/0.125 E5/0.125 G5/0.125 C6/0.125 E6/0.125 G6/0.125 C7/0.75", velocity=74, legato=1.0)
    song.note(0.75, 1.0, 0, pitch("C6"), 60)
    return song


def rest_end():
    # The train brings the rest-over panel in: a soft two-tone whistle.
    song = effect("rest_end", 100)
    song.instrument(0, OCARINA, 100, 64, 60)
    song.instrument(1, OCARINA, 80, 64, 60)
    song.melody(0, "E5/0.75 r/0.25 E5/1.5", velocity=74)
    song.melody(1, "G5/0.75 r/0.25 G5/1.5", velocity=64)
    return song


def songs():
    return [title_intro(), title_loop(), title_rest(), thinking(), building(), toy(), clear_jingle(),
            fruit_appear(), correct(), star_appear(), cheers(),
            achievement("cloud"), achievement("kirakira"), achievement("balloon"), achievement("card"),
            achievement("rare"), theme_stage_circle(), rest_end()]


def check(song):
    for start, beats, channel, key, velocity in song.notes:
        assert 0 <= key <= 127, (song.name, key)
        assert start + 1e-6 >= 0 and start < song.beats + 1e-6, (song.name, start, song.beats)


def main():
    os.makedirs(MIDI_DIR, exist_ok=True)
    for song in songs():
        check(song)
        with open(os.path.join(MIDI_DIR, song.name + ".mid"), "wb") as f:
            f.write(midi_bytes(song))
    print("compose: wrote", len(songs()), "files to", os.path.relpath(MIDI_DIR))


if __name__ == "__main__":
    main()
