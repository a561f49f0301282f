#!/usr/bin/env python3
"""Writes the game's sound files under assets/SFX: short synthesised effects and a looping music track.

Run from the repository root: python3 scripts/make_sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "SFX")


def note(freq_from, freq_to, seconds, volume=0.5, shape="sine", attack=0.005, decay=None):
    """A tone gliding from one pitch to another, with a short attack and an exponential fade."""
    n = int(RATE * seconds)
    decay = decay if decay is not None else seconds / 4
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq_from + (freq_to - freq_from) * (i / max(1, n - 1))
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.4
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(v * env * volume)
    return out


def noise(seconds, volume=0.3, decay=0.05, seed=1):
    rnd = random.Random(seed)
    n = int(RATE * seconds)
    return [rnd.uniform(-1, 1) * volume * math.exp(-(i / RATE) / decay) for i in range(n)]


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))
    print(path, "%.2f s" % (len(samples) / RATE))


def arpeggio(freqs, step, volume=0.4, shape="sine"):
    return seq(*[note(f, f, step, volume, shape, decay=step / 2) for f in freqs])


def lay(out, freqs, step, make):
    """Places one tone a step, cycling through `freqs`, until `out` is full."""
    seconds = len(out) / RATE
    t, i = 0.0, 0
    while t < seconds - 1e-6:
        tone = make(freqs[i % len(freqs)], min(step, seconds - t))
        start = int(t * RATE)
        for k, v in enumerate(tone[: len(out) - start]):
            out[start + k] += v
        i += 1
        t += step


def music(seconds=6.0, bpm=100):
    """A calm loop: a plucked melody over a soft bass, whole bars so the end meets the start."""
    beat = 60.0 / bpm
    melody = [523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1047, 988, 784, 659, 587]
    bass = [131, 131, 175, 175, 131, 131, 196, 196]
    out = [0.0] * int(RATE * seconds)
    lay(out, melody, beat / 2, lambda f, d: note(f, f, d, 0.25, "triangle", decay=beat / 5))
    lay(out, bass, beat, lambda f, d: note(f, f, d, 0.3, "sine", attack=0.02, decay=beat))
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    random.seed(7)
    write("btn_click", note(1200, 900, 0.06, 0.5, "square", decay=0.02))
    write("window_close", note(700, 300, 0.18, 0.5, "sine", decay=0.06))
    write("bubble", mix(note(400, 1400, 0.15, 0.5, "sine", decay=0.05), noise(0.03, 0.1, 0.01)))
    write("coineff", seq(note(1319, 1319, 0.07, 0.4, "square", decay=0.04),
                         note(1976, 1976, 0.25, 0.4, "square", decay=0.08)))
    write("item_merge", mix(note(330, 660, 0.25, 0.5, "triangle", decay=0.1), noise(0.05, 0.15, 0.02)))
    write("main_btn_spawn", seq(note(600, 900, 0.08, 0.4, "square", decay=0.04),
                                note(900, 1200, 0.12, 0.4, "square", decay=0.05)))
    write("merge_item_discover", arpeggio([523, 659, 784, 1047], 0.09, 0.4, "triangle"))
    write("new_discover", seq(*[mix(noise(0.06, 0.6, 0.015, seed=s), silence(0.09)) for s in range(4)]))
    write("floor_start_build", mix(note(220, 180, 0.3, 0.5, "square", decay=0.08), noise(0.2, 0.3, 0.05)))
    write("floor_done", arpeggio([392, 523, 659, 784, 1047], 0.08, 0.4, "sine") +
          note(1047, 1047, 0.25, 0.35, "sine", decay=0.12))
    write("build_speed_up", note(300, 1500, 0.4, 0.45, "triangle", decay=0.3))
    # A gentle hammering that loops while a floor is under construction.
    knock = mix(note(160, 120, 0.08, 0.5, "sine", decay=0.03), noise(0.04, 0.3, 0.01, seed=3))
    write("floor_constructing", seq(knock, silence(0.22), knock, silence(0.38)))
    write("bgm", music())


if __name__ == "__main__":
    main()
