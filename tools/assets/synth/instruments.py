"""The music's voices. A pitched voice takes a frequency and how long the note is held."""

from functools import cache

import numpy as np

from synth.dsp import clock, decay, faded, filtered, fm, glide, noise, saw, sine, square, sweep
from synth.dsp import wind


def stereo(voice):
    """Two takes of `voice(seed)`, one for each ear."""
    return np.array([voice(1), voice(2)])


def kick():
    t = clock(0.26)
    body = np.tanh(1.8 * sine(t, glide(t, 190, 50, 0.022)) * decay(t, 0.075))
    return faded(body + 0.15 * noise(t, 1200, 5000) * decay(t, 0.004), release=0.06)


def snare():
    t = clock(0.28)
    claps = sum(decay(abs(t - start), 0.004) * (t >= start) for start in (0, 0.009, 0.019))
    shell = sine(t, glide(t, 260, 185, 0.015)) * decay(t, 0.035)
    rattle = stereo(lambda seed: noise(t, 1000, 7500, seed)) * (0.4 * claps + decay(t, 0.05))
    return faded(rattle + 0.8 * shell)


def cymbal(lag, lowest):
    t = clock(6 * lag)
    return faded(stereo(lambda seed: noise(t, lowest, 13000, seed)) * decay(t, lag))


def riser(seconds):
    t = clock(seconds)
    return faded(wind(t, sweep(t, 500, 7000), 1800) * (t / seconds) ** 2, release=0.03)


@cache
def bass(pitch, held):
    t = clock(held)
    growl = saw(t, pitch, glide(t, 1500, 330, 0.06))
    return faded((growl + 0.35 * sine(t, pitch)) * decay(t, 0.9), 0.004, 0.03)


@cache
def pad(pitch, held):
    t = clock(held + 0.35)

    def strings(seed):
        detunings = np.array([0.994, 1, 1.006]) + np.random.default_rng(seed).normal(0, 0.0015, 3)
        return sum(saw(t, pitch * detuning, 1500) for detuning in detunings)

    return faded(filtered(stereo(strings), "highpass", 160), 0.15, 0.5)


@cache
def pluck(pitch, held):
    t = clock(held + 0.15)
    return faded(square(t, pitch, glide(t, 3500, 600, 0.045)) * decay(t, 0.07), 0.002, 0.05)


@cache
def keys(pitch, held):
    t = clock(held + 0.4)
    tine = fm(t, pitch, 1, 0.3 + 1.6 * decay(t, 0.15)) + 0.12 * sine(t, 4 * pitch) * decay(t, 0.08)
    return faded(tine * decay(t, 0.45), 0.004, 0.4)


@cache
def lead(pitch, held):
    t = clock(held + 0.05)
    sung = pitch * (1 + 0.005 * sine(t, 5.5) * np.clip((t - 0.15) / 0.25, 0, 1))
    cutoff = glide(t, 4200, 2200, 0.15)
    sides = stereo(lambda seed: saw(t, sung * (1 + 0.003 * (-1) ** seed), cutoff))
    return faded((0.6 * sides + square(t, sung, cutoff)) * glide(t, 1, 0.65, 0.12), 0.008, 0.08)
