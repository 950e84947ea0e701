#!/usr/bin/env python3
"""Writes the hand-made seeds of Mp3Fuzz (seeds/Mp3Fuzz/): short tones encoded by the system's libmp3lame
through ctypes, one of each MPEG version and channel mode the decoder meets (MPEG-1 stereo with the encoder's
header frame, MPEG-2 mono, MPEG-2.5 mono without it, constant and variable rate). Run: python3 make-mp3-seeds.py
"""
import ctypes
import math
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "Mp3Fuzz")
lame = ctypes.CDLL("libmp3lame.so.0")
lame.lame_init.restype = ctypes.c_void_p
for name in ["lame_set_num_channels", "lame_set_in_samplerate", "lame_set_out_samplerate", "lame_set_brate", "lame_set_VBR",
             "lame_set_VBR_q", "lame_set_bWriteVbrTag", "lame_set_mode", "lame_set_quality"]:
    getattr(lame, name).argtypes = [ctypes.c_void_p, ctypes.c_int]
lame.lame_init_params.argtypes = [ctypes.c_void_p]
lame.lame_encode_buffer_interleaved.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_short), ctypes.c_int,
                                                ctypes.POINTER(ctypes.c_ubyte), ctypes.c_int]
lame.lame_encode_flush.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ubyte), ctypes.c_int]
lame.lame_get_lametag_frame.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ubyte), ctypes.c_size_t]
lame.lame_get_lametag_frame.restype = ctypes.c_size_t
lame.lame_close.argtypes = [ctypes.c_void_p]

STEREO, MONO = 0, 3
VBR_OFF, VBR_DEFAULT = 0, 4


def encode(name, channels, rate, seconds, bitrate, vbr, tag):
    frames = int(rate * seconds)
    samples = (ctypes.c_short * (frames * channels))()
    for i in range(frames):
        for c in range(channels):
            samples[i * channels + c] = round(12000 * math.sin(2 * math.pi * (440 + 220 * c) * i / rate))
    gf = lame.lame_init()
    lame.lame_set_num_channels(gf, channels)
    lame.lame_set_in_samplerate(gf, rate)
    lame.lame_set_out_samplerate(gf, rate)
    lame.lame_set_mode(gf, STEREO if channels == 2 else MONO)
    lame.lame_set_VBR(gf, vbr)
    if vbr == VBR_OFF:
        lame.lame_set_brate(gf, bitrate)
    else:
        lame.lame_set_VBR_q(gf, 6)
    lame.lame_set_bWriteVbrTag(gf, 1 if tag else 0)
    lame.lame_set_quality(gf, 5)
    if lame.lame_init_params(gf) < 0:
        raise RuntimeError(f"{name}: encoder setup failed")
    out = (ctypes.c_ubyte * (frames * 2 + 8192))()
    size = lame.lame_encode_buffer_interleaved(gf, samples, frames, out, len(out))
    size += lame.lame_encode_flush(gf, ctypes.cast(ctypes.byref(out, size), ctypes.POINTER(ctypes.c_ubyte)), len(out) - size)
    data = bytearray(out[:size])
    if tag:
        # The header frame was written empty at the start; its counts are known now.
        header = (ctypes.c_ubyte * 4096)()
        length = lame.lame_get_lametag_frame(gf, header, len(header))
        data[:length] = bytes(header[:length])
    lame.lame_close(gf)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


encode("stereo-44100-cbr-tagged.mp3", 2, 44100, 0.1, 64, VBR_OFF, True)
encode("mono-22050-vbr-tagged.mp3", 1, 22050, 0.15, 0, VBR_DEFAULT, True)
encode("mono-8000-cbr.mp3", 1, 8000, 0.2, 8, VBR_OFF, False)
