#!/usr/bin/env python3
"""Writes tone_stereo_44100.mp3: the tone of tone_stereo_44100.ogg (0.5 s, 440 Hz at 0.5 on the left,
660 Hz at 0.25 on the right) encoded by Debian's `lame`, whose header records the exact length.
Run: python3 make_mp3_fixture.py
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 44100
FRAMES = RATE // 2

with tempfile.TemporaryDirectory() as tmp:
    wav = os.path.join(tmp, "tone.wav")
    with wave.open(wav, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<hh", round(0.5 * 32767 * math.sin(2 * math.pi * 440 * i / RATE)),
                                           round(0.25 * 32767 * math.sin(2 * math.pi * 660 * i / RATE)))
                               for i in range(FRAMES)))
    subprocess.run(["lame", "--quiet", "-m", "s", "-b", "128", "--noreplaygain", wav,
                    os.path.join(HERE, "tone_stereo_44100.mp3")], check=True)
