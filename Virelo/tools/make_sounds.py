#!/usr/bin/env python3
"""Synthesises Virelo's short interface sounds into Resources/Virelo_Virelo.bundle.

Run once after changing a recipe; the results are committed. WAV files are
written here (16-bit mono, 22050 Hz); the CAF and M4A files are converted from
a WAV rendering with ffmpeg (Debian package "ffmpeg").
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = os.path.normpath(os.path.join(HERE, "..", "..", "Resources", "Virelo_Virelo.bundle"))


def env(t, length, attack=0.005, decay=None):
    """A short attack, then an exponential fade to silence at the end."""
    if t < attack:
        return t / attack
    decay = decay or length / 4
    return math.exp(-(t - attack) / decay) * max(0.0, 1 - t / length)


def tone(freqs, length, glide=1.0, decay=None, noise=0.0, vibrato=0.0, seed=0):
    """Sine partials (frequency, weight) with an optional pitch glide and noise."""
    rng = random.Random(seed)
    samples = []
    phase = [0.0] * len(freqs)
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        k = glide ** (t / length)
        value = 0.0
        for j, (f, w) in enumerate(freqs):
            f_now = f * k * (1 + vibrato * math.sin(2 * math.pi * 7 * t))
            phase[j] += 2 * math.pi * f_now / RATE
            value += w * math.sin(phase[j])
        if noise:
            value += noise * (rng.random() * 2 - 1)
        samples.append(value * env(t, length, decay=decay))
    return samples


def seq(*parts, gap=0.0):
    out = []
    for p in parts:
        out += p + [0.0] * int(gap * RATE)
    return out


def noise_burst(length, decay, seed, lowpass=0.3):
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(length * RATE)):
        last += lowpass * ((rng.random() * 2 - 1) - last)
        out.append(last * 3 * env(i / RATE, length, attack=0.001, decay=decay))
    return out


def write_wav(path, samples, gain=0.6):
    peak = max(1e-9, max(abs(s) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(32767 * gain * s / peak)) for s in samples))


RECIPES = {
    "2022-accept.wav": lambda: seq(tone([(660, 1), (1320, 0.3)], 0.09), tone([(990, 1), (1980, 0.3)], 0.16)),
    "2022-app-open.wav": lambda: tone([(440, 1), (880, 0.4)], 0.35, glide=2.0, decay=0.15),
    "2022-cute-pop-up.wav": lambda: tone([(700, 1)], 0.12, glide=2.2, decay=0.05),
    "2022-dice.wav": lambda: seq(*[noise_burst(0.03, 0.008, s, 0.6) for s in range(5)], gap=0.025),
    "2022-fast-spring.wav": lambda: tone([(300, 1)], 0.3, glide=3.0, vibrato=0.2, decay=0.12),
    "2022-game-click.wav": lambda: tone([(1800, 1), (3600, 0.2)], 0.04, decay=0.01, noise=0.2, seed=7),
    "2022-bubbles.wav": lambda: seq(*[tone([(500 + 140 * i, 1)], 0.06, glide=1.8, decay=0.02) for i in range(4)], gap=0.02),
    "2022-button.wav": lambda: tone([(1200, 1)], 0.05, decay=0.012),
    "2022-change-screen.wav": lambda: noise_burst(0.28, 0.1, 3, 0.08),
    "2022-crack.wav": lambda: noise_burst(0.12, 0.02, 11, 0.9),
    "2022-idea.wav": lambda: seq(tone([(880, 1)], 0.08), tone([(1108, 1)], 0.08), tone([(1318, 1)], 0.2)),
    "2022-interface-button.wav": lambda: tone([(950, 1), (1900, 0.2)], 0.06, decay=0.015),
    "2022-mouse-click.wav": lambda: noise_burst(0.025, 0.004, 5, 0.7),
    "2022-notification.wav": lambda: seq(tone([(1046, 1), (2093, 0.2)], 0.14), tone([(784, 1), (1568, 0.2)], 0.24)),
    "2022-plop.wav": lambda: tone([(420, 1)], 0.1, glide=0.4, decay=0.03),
    "2022-pop.wav": lambda: tone([(600, 1)], 0.06, glide=1.6, decay=0.015),
    "2022-pops.wav": lambda: seq(*[tone([(600 + 90 * i, 1)], 0.05, glide=1.6, decay=0.012) for i in range(3)], gap=0.03),
    "2022-star.wav": lambda: tone([(1568, 1), (2349, 0.5), (3136, 0.25)], 0.4, decay=0.12, vibrato=0.01),
    "2022-swoosh.wav": lambda: noise_burst(0.3, 0.12, 17, 0.05),
    "2022-tittle-whoosh.wav": lambda: noise_burst(0.22, 0.07, 19, 0.15),
}
for i in range(1, 10):
    RECIPES["pop%d.wav" % i] = (lambda i=i: tone([(380 + 60 * i, 1)], 0.07, glide=1.5 + 0.05 * i, decay=0.018))
for i in range(1, 6):
    RECIPES["whoo%d.wav" % i] = (lambda i=i: seq(noise_burst(0.18 + 0.02 * i, 0.06, 30 + i, 0.06 + 0.02 * i)))

CONVERTED = {
    "2023-microwaveBing.caf": (lambda: tone([(1975, 1), (3950, 0.3)], 0.6, decay=0.25), ["-c:a", "pcm_s16le", "-f", "caf"]),
    "keyPull.m4a": (lambda: noise_burst(0.08, 0.02, 41, 0.4), ["-c:a", "aac", "-b:a", "48k", "-f", "ipod"]),
    "keyPush.m4a": (lambda: noise_burst(0.07, 0.015, 43, 0.6), ["-c:a", "aac", "-b:a", "48k", "-f", "ipod"]),
}


def main():
    os.makedirs(BUNDLE, exist_ok=True)
    for name, recipe in RECIPES.items():
        write_wav(os.path.join(BUNDLE, name), recipe())
    with tempfile.TemporaryDirectory() as tmp:
        for name, (recipe, codec) in CONVERTED.items():
            source = os.path.join(tmp, name + ".wav")
            write_wav(source, recipe())
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", source, "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact", *codec,
                            os.path.join(BUNDLE, name)], check=True)
    print("%d sounds written to %s" % (len(RECIPES) + len(CONVERTED), BUNDLE))


if __name__ == "__main__":
    sys.exit(main())
