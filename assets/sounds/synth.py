#!/usr/bin/env python3
"""Synthesises the app's sounds as 16-bit mono WAV files into the given folder."""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(freq, secs, volume=0.5, attack=0.005, decay=8.0, shape="sine"):
    out = []
    for i in range(int(RATE * secs)):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        phase = 2 * math.pi * freq * t
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "bell":
            v = math.sin(phase) + 0.4 * math.sin(2.76 * phase) + 0.2 * math.sin(5.4 * phase)
            v /= 1.6
        else:  # soft square for plucks
            v = math.tanh(3 * math.sin(phase))
        out.append(v * env * volume)
    return out


def noise(secs, volume=0.4, decay=40.0, seed=1):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) * volume * math.exp(-decay * i / RATE) for i in range(int(RATE * secs))]


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def seq(*parts, gap=0.0):
    out = []
    for part in parts:
        out += part + [0.0] * int(RATE * gap)
    return out


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def music():
    # A calm eight-bar loop: soft bell arpeggios over a low pad.
    chords = [(261.6, 329.6, 392.0), (220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (196.0, 246.9, 293.7)]
    beat = 0.3
    out = []
    for bar in range(8):
        chord = chords[bar % 4]
        pad = mix(*[tone(f / 2, beat * 8, 0.08, attack=0.3, decay=0.4) for f in chord])
        notes = []
        for step in range(8):
            f = chord[step % 3] * (2 if step in (3, 7) else 1)
            notes += tone(f, beat, 0.18, decay=5.0, shape="bell")
        out += mix(pad, notes)
    return out


SOUNDS = {
    "click": lambda: mix(tone(1400, 0.05, 0.5, decay=80), noise(0.02, 0.15, 200)),
    "chip": lambda: mix(tone(2600, 0.09, 0.35, decay=45, shape="bell"), noise(0.04, 0.3, 120, seed=3)),
    "card": lambda: noise(0.12, 0.5, 30, seed=7),
    "win": lambda: seq(*[tone(f, 0.14, 0.4, decay=6, shape="bell") for f in (523.3, 659.3, 784.0, 1046.5)]),
    "lose": lambda: seq(*[tone(f, 0.22, 0.4, decay=5) for f in (392.0, 349.2, 293.7)]),
    "tick": lambda: tone(1800, 0.04, 0.4, decay=90, shape="square"),
    "coins": lambda: seq(*[tone(2000 + 300 * (i % 3), 0.07, 0.3, decay=40, shape="bell") for i in range(8)]),
    "winner": lambda: mix(tone(784.0, 0.6, 0.3, decay=3, shape="bell"), tone(1175.0, 0.6, 0.2, decay=3, shape="bell")),
    "notify": lambda: seq(tone(880, 0.12, 0.35, decay=10, shape="bell"), tone(1318.5, 0.2, 0.35, decay=8, shape="bell")),
    "takeoff": lambda: seq(*[tone(220 * 1.12 ** i, 0.09, 0.3, decay=4, shape="square") for i in range(10)]),
    "crash": lambda: mix(noise(0.9, 0.6, 5, seed=11), tone(70, 0.8, 0.5, decay=4)),
    "wheel": lambda: seq(*[tone(1500, 0.03, 0.3, decay=90, shape="square") for _ in range(16)], gap=0.09),
    "music": music,
}

if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(folder / f"{name}.wav", make())
