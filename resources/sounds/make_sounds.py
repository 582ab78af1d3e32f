#!/usr/bin/env python3
"""Writes the program's five short sounds as 16-bit mono WAV files beside this script.

The sounds are made from sine tones and a little noise with a fixed seed, so running the
script again writes the same files.
"""
import math
import pathlib
import struct
import wave

RATE = 22050
HERE = pathlib.Path(__file__).resolve().parent


def tone(freq_from, freq_to, seconds, volume=0.5, decay=6.0):
    """A sine sweep from one frequency to another with an exponential fade."""
    count = int(RATE * seconds)
    samples, phase = [], 0.0
    for i in range(count):
        t = i / count
        freq = freq_from + (freq_to - freq_from) * t
        phase += 2 * math.pi * freq / RATE
        attack = min(1.0, i / (RATE * 0.004))  # no click at the start
        samples.append(volume * attack * math.exp(-decay * t) * math.sin(phase))
    return samples


def noise(seconds, volume=0.4, decay=5.0, seed=12345):
    """Low-passed white noise with a fade, from a fixed linear congruential generator."""
    count = int(RATE * seconds)
    samples, state, smooth = [], seed, 0.0
    for i in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        white = state / 0x3FFFFFFF - 1.0
        smooth += 0.35 * (white - smooth)
        samples.append(volume * math.exp(-decay * i / count) * smooth)
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    with wave.open(str(HERE / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in clipped))


SOUNDS = {
    # A file opened as a new board: two rising notes.
    "SND_OPEN": tone(660, 660, 0.07, decay=3) + tone(990, 990, 0.12, decay=5),
    # A file inserted or the clipboard pasted: a short falling thud.
    "SND_DROP": tone(320, 140, 0.12, volume=0.6, decay=7),
    # A run ended: one high blip.
    "SND_BLIP01": tone(1320, 1320, 0.06, decay=8),
    # The selection copied: two quick blips.
    "SND_BLIP02": tone(1760, 1760, 0.035, decay=6) + silence(0.03) + tone(1760, 1760, 0.035, decay=6),
    # Cells cleared or cut: a brief hiss.
    "SND_DELETE": noise(0.16),
}

if __name__ == "__main__":
    for name, samples in SOUNDS.items():
        write(name, samples)
