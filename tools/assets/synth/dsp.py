"""Oscillators, envelopes, filters and meters.

A sound is an array of samples at RATE with full scale at 1: shape (n,) for mono, (2, n) for
stereo. Times are seconds. A frequency is in hertz: one number, or an array with one per sample.
"""

import subprocess

import numpy as np
from scipy import signal

RATE = 44100
HIGHEST_PARTIAL = 15000  # Hz; far enough below half the rate that nothing aliases
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note written like "A4" or "G#5"."""
    semitone = SEMITONES[note[0]] + ("#" in note) + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample of a sound."""
    return np.arange(samples(seconds)) / RATE


def glide(t, start, end, lag):
    """A frequency that leaves `start` and settles on `end` with the time constant `lag`."""
    return end + (start - end) * np.exp(-t / lag)


def sweep(t, start, end):
    """A frequency that rises or falls evenly in pitch over the whole sound."""
    return np.geomspace(start, end, len(t))


def decay(t, lag):
    return np.exp(-t / lag)


def swell(t, peak):
    """An envelope that rises to 1 at the time `peak` and dies away."""
    return (t / peak * np.exp(1 - t / peak)) ** 2


def faded(sound, attack=0.001, release=0.01):
    """The sound with both ends brought to zero, so that it cannot click."""
    t = np.arange(sound.shape[-1]) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def phase(t, frequency):
    return 2 * np.pi * np.cumsum(np.broadcast_to(frequency, t.shape)) / RATE


def sine(t, frequency):
    return np.sin(phase(t, frequency))


def fm(t, frequency, ratio, depth):
    """A sine whose phase is bent, by `depth` radians, by another at `ratio` times its pitch."""
    angle = phase(t, frequency)
    return np.sin(angle + depth * np.sin(ratio * angle))


def saw(t, frequency, cutoff, stride=1):
    """A low-passed sawtooth, summed from its partials; `stride` 2 gives a square wave."""
    angle = phase(t, frequency)
    top = min(HIGHEST_PARTIAL, 4 * np.max(cutoff))
    return sum(
        np.sin(n * angle) / n / np.sqrt(1 + (n * frequency / cutoff) ** 4)
        for n in range(1, max(int(top / np.max(frequency)), 1) + 1, stride)
    )


def square(t, frequency, cutoff):
    return saw(t, frequency, cutoff, stride=2)


def struck(t, frequency, modes):
    """A struck body; each of its `modes` is (ratio to the pitch, level, decay time)."""
    return sum(level * sine(t, frequency * ratio) * decay(t, lag) for ratio, level, lag in modes)


def filtered(sound, kind, corner):
    """The sound through a "lowpass", a "highpass" or, with two corners, a "bandpass"."""
    return signal.sosfilt(signal.butter(2, corner, kind, fs=RATE, output="sos"), sound)


def noise(t, low, high, seed=0):
    """Noise between two frequencies, about as strong as a full sine."""
    band = filtered(np.random.default_rng(seed).normal(size=len(t)), "bandpass", (low, high))
    return 0.5 * band / band.std()


def wind(t, centre, width):
    """A band of noise `width` hertz wide whose centre may move."""
    return noise(t, 20, width / 2) * sine(t, centre)


def mixed(*cues):
    """Mono sounds laid over each other; a cue is (start time, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, sound in cues))
    for start, sound in cues:
        result[samples(start) :][: len(sound)] += faded(sound)
    return result


def room(seconds, seed=0):
    """The impulse response, of unit energy, of a hall that dies away within `seconds`."""
    t = clock(seconds)
    dark = noise(t, 250, 2500, seed) * decay(t, seconds / 6.9)
    bright = noise(t, 2500, 8000, seed + 1) * decay(t, seconds / 12)
    response = faded(dark + 0.6 * bright, attack=0.015)
    return response / np.linalg.norm(response)


def in_hall(sound, seconds, level=0.2):
    """A mono sound with reverberation, which makes it `seconds` longer."""
    return mixed((0, sound), (0, level * signal.fftconvolve(faded(sound), room(seconds))))


def loudness(sound, window):
    """The level in dB of the loudest `window` seconds, weighted roughly as the ear does."""
    body = filtered(np.atleast_2d(sound), "highpass", 80)
    power = (body**2 + 1.5 * filtered(body, "highpass", 1500) ** 2).mean(axis=0)
    size = samples(window)
    return 10 * np.log10(signal.fftconvolve(power, np.ones(size)).max() / size)


def encode(sound, path, quality):
    """Writes a sound in the format of the path's suffix; `quality` is SoX's -C value."""
    channels = np.atleast_2d(sound)
    source = ["-t", "f32", "-r", str(RATE), "-c", str(len(channels)), "-"]
    subprocess.run(
        ["sox", "-R", *source, "-C", str(quality), "--comment", "", str(path)],
        input=channels.T.astype(np.float32).tobytes(),
        check=True,
    )
