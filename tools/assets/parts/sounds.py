"""The sound effects.

Their notes belong to the music's key, A minor, so that a rally plays along with it. What is heard
all match long is short and quiet, and each kind of bounce has a register of its own.
"""

import numpy as np

from sheets import ASSETS
from synth import dsp
from synth.dsp import clock, decay, faded, fm, glide, hertz, in_hall, mixed, noise, saw, sine
from synth.dsp import square, struck, sweep, swell, wind

LOUDNESS_WINDOW = 0.1  # seconds
CEILING = dsp.gain(-4)  # the mixer adds effects and music without a limiter
INAUDIBLE = dsp.gain(-54)  # relative to a sound's peak; a longer tail only occupies a channel
VORBIS_QUALITY = 7
COUNTDOWN_BEAT = 0.6  # seconds between the countdown's digits
TYPING_BEAT = 0.04  # seconds, about the pace at which letters appear

GLASS = ((1, 1, 0.035), (2.32, 0.55, 0.022), (4.25, 0.3, 0.012))
STEEL = ((1, 1, 0.028), (1.59, 0.45, 0.018), (2.65, 0.25, 0.012))


def tick(t, low, high):
    """The instant of contact."""
    return noise(t, low, high) * decay(t, 0.003)


def chime(note, lag=0.07):
    t = clock(6 * lag)
    return fm(t, hertz(note), 2, 1.3 * decay(t, 0.8 * lag)) * decay(t, lag)


def stab(note, lag=0.07, cutoff=5000):
    """A brassy note of two detuned saws."""
    t = clock(6 * lag)
    opening = glide(t, cutoff, cutoff / 4, lag)
    pair = saw(t, hertz(note) * 0.998, opening) + 0.6 * saw(t, hertz(note) * 1.003, opening)
    return pair * decay(t, lag)


def beep(note, seconds):
    t = clock(seconds)
    return faded(square(t, hertz(note), 3 * hertz(note)) * decay(t, seconds), 0.003, seconds / 2)


def shard(note):
    return struck(clock(0.2), hertz(note), GLASS)


def thump(start, end, lag):
    """A falling low tone, overdriven so that small loudspeakers carry it."""
    t = clock(6 * lag)
    return np.tanh(2 * sine(t, glide(t, start, end, lag / 2)) * decay(t, lag))


def run(voice, notes, beat):
    """The notes, separated by spaces, one every `beat` seconds."""
    return mixed(*((i * beat, voice(note)) for i, note in enumerate(notes.split())))


def chord(voice, notes):
    return run(voice, notes, 0) / len(notes.split()) ** 0.5


def ball_on_paddle():
    t = clock(0.17)
    ping = fm(t, glide(t, 900, hertz("E5"), 0.004), 2, 2.2 * decay(t, 0.022)) * decay(t, 0.034)
    return ping + 0.45 * sine(t, hertz("E4")) * decay(t, 0.02) + 0.35 * tick(t, 2000, 7000)


def ball_on_wall():
    t = clock(0.14)
    return struck(t, glide(t, 460, hertz("D4"), 0.005), STEEL) + 0.5 * tick(t, 500, 2000)


def ball_on_ball():
    t = clock(0.07)
    return struck(t, hertz("A6"), ((1, 1, 0.011), (1.5, 0.5, 0.007))) + 0.3 * tick(t, 2500, 8000)


def ball_on_floor():
    t = clock(0.09)
    return sine(t, glide(t, 260, 125, 0.012)) * decay(t, 0.017) + 0.25 * tick(t, 300, 900)


def ball_on_cube():
    t = clock(0.16)
    grit = noise(t, 1500, 6500) * decay(t, 0.02) * (0.6 + 0.4 * sine(t, 130))
    knock = sine(t, hertz("G4")) * decay(t, 0.014)
    return 0.7 * struck(t, hertz("C6"), GLASS) + 0.8 * grit + 0.7 * knock


def goal():
    return in_hall(mixed((0, run(stab, "E5 G5", 0.07)), (0.14, stab("C6", 0.1))), 0.5)


def goal_conceded():
    t = clock(0.5)
    groan = saw(t, sweep(t, hertz("A3"), hertz("D3")), glide(t, 2200, 350, 0.15)) * decay(t, 0.14)
    steps = run(lambda note: stab(note, 0.05, 2400), "F4 D4", 0.1)
    return in_hall(mixed((0, 0.6 * thump(170, 60, 0.06)), (0, steps), (0.2, 1.6 * groan)), 0.4)


def bonus_taken():
    return in_hall(run(chime, "A5 E6 C6 G6 A6", 0.04), 0.5, 0.3)


def bonus_arrives():
    t = clock(0.45)
    warble = sweep(t, hertz("E4"), hertz("E6")) * (1 + 0.06 * sine(t, 24))
    return in_hall(fm(t, warble, 2, 0.6) * swell(t, 0.11), 0.4, 0.3)


def freeze():
    t = clock(0.8)
    frost = wind(t, sweep(t, 7500, 2500), 2500) * swell(t, 0.14)
    icicles = run(shard, "E7 B6 D7 A6 B6 E6 A6 D6", 0.05)
    return in_hall(mixed((0, 0.8 * frost), (0, icicles), (0.42, chime("B5", 0.1))), 0.7, 0.35)


def thaw():
    def drip(note):
        t = clock(0.12)
        return sine(t, glide(t, 0.6 * hertz(note), 1.1 * hertz(note), 0.015)) * decay(t, 0.025)

    t = clock(0.15)
    crack = noise(t, 2500, 9000) * decay(t, 0.018) + 0.6 * struck(t, hertz("E7"), GLASS)
    return in_hall(mixed((0, crack), (0.07, run(drip, "A5 E6 C6 A6", 0.065))), 0.35)


def cannon():
    t = clock(0.3)
    puff = wind(t, glide(t, 1900, 450, 0.04), 900) * decay(t, 0.04)
    latch = struck(t, 520, STEEL) + 0.6 * tick(t, 1500, 4500)
    return mixed((0, thump(300, 75, 0.045)), (0, 1.1 * puff), (0.17, 0.16 * latch))


def blast():
    t = clock(0.5)
    wave = saw(t, glide(t, 520, 82, 0.06), glide(t, 4500, 300, 0.08)) * decay(t, 0.1)
    air = wind(t, sweep(t, 900, 4000), 1400) * swell(t, 0.06)
    return in_hall(mixed((0, wave), (0, 0.55 * air), (0, 0.4 * thump(160, 55, 0.07))), 0.35)


def beam():
    t = clock(0.42)
    ray = fm(t, glide(t, 2400, hertz("A4"), 0.07), 0.5, 2.5 * decay(t, 0.2))
    sizzle = 0.3 * noise(t, 3000, 8000)
    return in_hall((ray + sizzle) * (0.7 + 0.3 * sine(t, 45)) * decay(t, 0.1), 0.35)


def field_hum(start, end):
    """A force field that changes from one note to another."""
    t = clock(0.32)
    pitch = glide(t, hertz(start), hertz(end), 0.07)
    hum = saw(t, pitch, 4 * pitch) + 0.5 * sine(t, 3.02 * pitch)
    return in_hall(faded(hum * (0.8 + 0.2 * sine(t, 30)), 0.015, 0.2), 0.25)


def button():
    t = clock(0.02)
    return mixed((0, 0.4 * tick(t, 2000, 6000)), (0, chime("A5", 0.014)), (0.04, chime("E6", 0.02)))


def small_button():
    t = clock(0.06)
    return square(t, hertz("D6"), 3000) * decay(t, 0.011) + 0.2 * tick(t, 1500, 5000)


def start():
    t = clock(0.5)
    rush = wind(t, sweep(t, 600, 6000), 1500) * swell(t, 0.12)
    climb = run(lambda note: stab(note, 0.04), "A3 E4 A4", 0.055)
    arrival = chord(lambda note: stab(note, 0.14), "A3 A4 E5 A5")
    return in_hall(mixed((0, 0.5 * rush), (0, 0.8 * climb), (0.165, arrival)), 0.7, 0.3)


def purchase():
    coins = run(shard, "G6 C7 A6 E7 C7 G7", 0.045)
    bell = chord(lambda note: chime(note, 0.16), "C5 G5 E6 C7")
    return in_hall(mixed((0, 0.5 * thump(320, 160, 0.02)), (0, 0.6 * coins), (0.29, bell)), 0.7)


def slide():
    t = clock(0.26)
    return wind(t, sweep(t, 900, 3200), 1300) * swell(t, 0.05)


def typing():
    def key(note):
        t = clock(0.03)
        return (sine(t, hertz(note)) + 0.3 * noise(t, 3000, 7000)) * decay(t, 0.005)

    notes = "E6 A6 G6 E6 C7 A6 E6 G6 A6 D6 G6 C7 E6 A6 A6"
    return faded(run(key, notes, TYPING_BEAT), release=0.2)


def countdown():
    beat = mixed((0, beep("A4", 0.22)), (0, 0.4 * thump(220, 110, 0.03)))
    go = mixed((0, beep("A5", 0.6)), (0, 0.45 * chord(lambda note: stab(note, 0.14), "A3 E4 E5")))
    cues = ((i * COUNTDOWN_BEAT, sound) for i, sound in enumerate((beat, beat, beat, go)))
    return in_hall(mixed(*cues), 0.5)


def clock_warning():
    return in_hall(run(lambda note: beep(note, 0.075), "B5 B5", 0.11), 0.25, 0.12)


def clock_ends():
    horn = chord(lambda note: stab(note, 0.22, 4000), "C4 G4 C5 E5")
    return in_hall(mixed((0, beep("E6", 0.5)), (0, 1.2 * horn), (0.12, chime("G6", 0.2))), 0.9, 0.3)


# File name after "sfx_": the sound, and its loudness in dB.
EFFECTS = {
    "ball_paddle": (ball_on_paddle, -21),
    "ball_wall": (ball_on_wall, -25),
    "ball_ball": (ball_on_ball, -28),
    "ball_surface": (ball_on_floor, -32),  # several times for each ball, with no cooldown
    "ball_cube": (ball_on_cube, -27),  # a cube that breaks plays it twice at once
    "ball_goal": (goal, -19),
    "ball_goal_miss": (goal_conceded, -17),
    "ball_bonus": (bonus_taken, -19),
    "ball_bonus_spawn": (bonus_arrives, -22),
    "bonus_frozenin": (freeze, -18),
    "bonus_frozenout": (thaw, -21),
    "cannon_rollback": (cannon, -23),
    "feature_impulsewave": (blast, -20),  # the autopilots fire it too
    "feature_cubedestroeyr": (beam, -20),
    "feature_start": (lambda: field_hum("A2", "E4"), -21),
    "feature_stop": (lambda: field_hum("A4", "E2"), -23),
    "button_1": (button, -21),
    "button_2": (small_button, -25),
    "button_start": (start, -17),
    "button_purchase": (purchase, -17),
    "menu_slide": (slide, -26),
    "text_appear": (typing, -28),
    "countdown": (countdown, -16),
    "timer_2": (clock_warning, -18),
    "timer_final": (clock_ends, -15),
}


def finished(sound, loudness):
    """The sound at its loudness, without rumble or a silent tail, and with both ends at zero."""
    sound = dsp.filtered(sound, "highpass", 40)
    audible = np.flatnonzero(abs(sound) > INAUDIBLE * abs(sound).max())
    sound = faded(sound[: audible[-1]], release=0.02)
    wanted = dsp.gain(loudness - dsp.loudness(sound, LOUDNESS_WINDOW))
    # The codec smears an attack backwards; a little silence keeps that off the first sample.
    return np.pad(sound * min(wanted, CEILING / abs(sound).max()), dsp.samples(0.003))


def main():
    for name, (make, loudness) in EFFECTS.items():
        dsp.encode(finished(make(), loudness), ASSETS / f"sfx_{name}.ogg", VORBIS_QUALITY)


if __name__ == "__main__":
    main()
