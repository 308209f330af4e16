"""The music: two minutes in A minor that loop, in sections of eight bars.

Time is counted in steps, sixteen to a bar. A rhythm has a character for each step of a bar; a
melody is a list of "note:steps", where "r" is a rest.
"""

from collections import defaultdict
from dataclasses import dataclass

import numpy as np

from sheets import ASSETS
from synth import dsp, instruments

STEP = 60 / 126 / 4  # seconds, at 126 beats a minute
BAR = 16
SECTION = 8 * BAR
LOUDNESS = -18  # dB over the loudest section; the game plays music at half volume
CEILING = dsp.gain(-2)
LOOP_SEAM = 0.02  # seconds of fade at the end, where the loop starts again
LOOP_REST = 0.01  # seconds of silence after that fade, the last of the loop
MP3_QUALITY = -3.2  # a variable bit rate: only then does SoX record the padding for a gapless loop

# Name: the bass note, and the notes of the pad.
CHORDS = {
    "Am": ("A1", "A3 C4 E4 G4"),
    "C": ("C2", "G3 C4 E4 G4"),
    "Dm": ("D2", "A3 C4 D4 F4"),
    "Em": ("E2", "G3 B3 D4 E4"),
    "F": ("F1", "A3 C4 E4 F4"),
    "G": ("G1", "G3 B3 D4 G4"),
}
VERSE_CHORDS = "Am Am F F Dm Dm Em G"
CHORUS_CHORDS = "F G Am C Dm F G Em"
BRIDGE_CHORDS = "Dm Am F C Dm Am F G"

VERSE = """
    E5:3 A4:3 C5:2 E5:4 D5:2 C5:2   A4:8 r:4 G4:2 A4:2
    C5:3 F4:3 A4:2 C5:4 D5:2 E5:2   C5:8 r:8
    F5:3 A4:3 D5:2 F5:4 E5:2 D5:2   A4:8 r:4 C5:2 D5:2
    E5:3 B4:3 G4:2 B4:4 E5:4        D5:10 r:6
"""
CHORUS = """
    A5:3 G5:3 A5:2 r:2 C5:2 F5:2 A5:2   G5:6 D5:2 r:2 D5:2 E5:2 G5:2
    E5:3 D5:3 E5:2 r:2 A4:2 C5:2 D5:2   E5:6 G5:6 r:4
    A5:3 G5:3 A5:2 r:2 D5:2 F5:2 A5:2   C6:6 A5:6 G5:2 F5:2
    G5:3 D5:3 G5:2 B5:4 G5:4            E5:12 r:4
"""
BRIDGE = """
    A4:6 D5:6 F5:4   E5:12 r:4   A4:6 C5:6 A5:4   G5:12 r:4
    F5:6 E5:6 D5:4   E5:6 C5:6 A4:4   C5:6 D5:6 E5:4   D5:8 B4:8
"""

# The rhythms of kick, snare, closed and open hi-hat; a digit is a hit's strength, from 1 to 9.
DRUMS = {
    "none": ("", "", "", ""),
    "light": ("8.......8.......", "", "..7...7...7...74", ""),
    "broken": ("9.....7.9.......", "....9.......9...", "5.8.5.835.8.5384", ""),
    "half": ("9.........7.....", "........9.......", "6.4.6.4.6.4.6.43", "..............6."),
    "driving": ("9...9...9...9...", "....9.......9...", "53.453.453.453.4", "..8...8...8...8."),
    "fill": ("9...9...9.......", "....9...4.5.6789", "53.453.4", "..8...8."),
    "roll": ("9...9...9...9...", "2233445566778899", "", ""),
    "stop": ("9.....8.9.......", "....8...9.......", "5.8.5.83", ""),
}

# Bass lines: (step, steps held, multiple of the bass note's frequency).
LONG_BASS = ((0, 7, 1), (8, 5, 1), (14, 2, 2))
SKIPPING_BASS = ((0, 2, 1), (3, 2, 1), (6, 1, 2), (8, 2, 1), (11, 2, 1), (14, 1, 2), (15, 1, 1))
ROLLING_BASS = tuple((step, 1, 2 if step % 4 == 2 else 1) for step in range(BAR) if step % 4)

# Arpeggios: a digit picks a note of the chord, and 4 to 7 are the same notes an octave higher.
SPARSE_ARPEGGIO = "0..2..4.1..3..5."
BUSY_ARPEGGIO = "0242135302421464"


@dataclass(frozen=True)
class Section:
    chords: str
    drums: str
    last_bar: str  # the drums that lead into the next section
    bass: tuple = ()
    arpeggio: str = ""
    keys: str = ""
    lead: str = ""


SONG = (
    Section(VERSE_CHORDS, "light", "fill", LONG_BASS, SPARSE_ARPEGGIO),
    Section(VERSE_CHORDS, "broken", "broken", SKIPPING_BASS, keys=VERSE),
    Section(VERSE_CHORDS, "broken", "fill", SKIPPING_BASS, BUSY_ARPEGGIO, keys=VERSE),
    Section(CHORUS_CHORDS, "driving", "fill", ROLLING_BASS, SPARSE_ARPEGGIO, lead=CHORUS),
    Section(BRIDGE_CHORDS, "none", "light", keys=BRIDGE),
    Section(BRIDGE_CHORDS, "half", "roll", LONG_BASS, BUSY_ARPEGGIO, lead=BRIDGE),
    Section(CHORUS_CHORDS, "driving", "fill", ROLLING_BASS, BUSY_ARPEGGIO, lead=CHORUS),
    Section(VERSE_CHORDS, "broken", "stop", SKIPPING_BASS, SPARSE_ARPEGGIO, lead=VERSE),
)
LENGTH = dsp.samples(len(SONG) * SECTION * STEP)

# Track: (its loudest bar in dB, echo, reverberation, how far it ducks under the kick).
DESK = {
    "kick": (-20, 0, 0, 0),
    "snare": (-25, 0, 0.25, 0),
    "closed": (-32, 0, 0.05, 0),
    "open": (-32, 0, 0.1, 0),
    "crash": (-32, 0, 0.3, 0),
    "riser": (-31, 0.2, 0.4, 0),
    "bass": (-21, 0, 0, 0.6),
    "pad": (-25, 0, 0.45, 0.55),
    "arpeggio": (-27, 0.45, 0.25, 0.3),
    "keys": (-22.5, 0.35, 0.35, 0),
    "lead": (-21.5, 0.3, 0.3, 0.15),
}
KIT = {
    "kick": instruments.kick(),
    "snare": instruments.snare(),
    "closed": instruments.cymbal(0.014, 7000),
    "open": instruments.cymbal(0.055, 6000),
}
CRASH = instruments.cymbal(0.5, 3500)


def marks(rhythm):
    """The steps of a rhythm that hold a digit, each with its digit."""
    return [(step, int(mark)) for step, mark in enumerate(rhythm) if mark != "."]


def bar_notes(section, chord, drums):
    """Yields (track, step, sound) for the accompaniment of one bar."""
    for (track, hit), rhythm in zip(KIT.items(), DRUMS[drums]):
        for step, strength in marks(rhythm):
            yield track, step, hit * strength / 9
    root, voicing = CHORDS[chord]
    pitches = [dsp.hertz(note) for note in voicing.split()]
    for pitch in pitches:
        yield "pad", 0, instruments.pad(pitch, BAR * STEP)
    for step, held, multiple in section.bass:
        yield "bass", step, instruments.bass(dsp.hertz(root) * multiple, held * STEP)
    for step, degree in marks(section.arpeggio):
        octave, note = divmod(degree, len(pitches))
        yield "arpeggio", step, instruments.pluck(pitches[note] * 2**octave, STEP)


def melody_notes(track, voice, melody):
    step = 0
    for word in melody.split():
        note, held = word.split(":")
        if note != "r":
            yield track, step, voice(dsp.hertz(note), int(held) * STEP)
        step += int(held)


def section_notes(section):
    for bar, chord in enumerate(section.chords.split()):
        drums = section.last_bar if (bar + 1) * BAR == SECTION else section.drums
        for track, step, sound in bar_notes(section, chord, drums):
            yield track, bar * BAR + step, sound
    yield from melody_notes("keys", instruments.keys, section.keys)
    yield from melody_notes("lead", instruments.lead, section.lead)
    if section.lead or section.drums == "none":
        yield "crash", 0, CRASH
    if section.drums == "driving":
        yield "riser", -2 * BAR, instruments.riser(2 * BAR * STEP)


def record():
    """The dry stereo tracks. What rings past the end is heard at the start, as in the loop."""
    tracks = defaultdict(lambda: np.zeros((2, LENGTH), np.float32))
    for number, section in enumerate(SONG):
        for track, step, sound in section_notes(section):
            start = dsp.samples((number * SECTION + step) * STEP)
            tracks[track][:, (start + np.arange(sound.shape[-1])) % LENGTH] += sound
    return tracks


def looped_convolution(sound, response):
    return np.fft.irfft(np.fft.rfft(sound, LENGTH) * np.fft.rfft(response, LENGTH), LENGTH)


def echoes(sound):
    """Repeats every three steps, from the left and the right in turn."""
    dull = dsp.filtered(sound.mean(axis=0), "bandpass", (300, 3000))
    result = np.zeros_like(sound)
    for repeat in range(5):
        result[repeat % 2] += 0.55**repeat * np.roll(dull, dsp.samples(3 * STEP * (repeat + 1)))
    return result


def mix(tracks):
    pulse = looped_convolution(abs(tracks["kick"][0]), dsp.decay(dsp.clock(0.3), 0.03))
    pulse /= pulse.max()
    dry = to_echo = to_hall = 0
    for name, (level, echo, hall, duck) in DESK.items():
        track = tracks[name] * (1 - duck * pulse)
        track *= dsp.gain(level - dsp.loudness(track, BAR * STEP))
        dry, to_echo, to_hall = dry + track, to_echo + echo * track, to_hall + hall * track
    response = np.array([dsp.room(2.2, seed) for seed in (1, 3)])
    return dry + echoes(to_echo) + looped_convolution(to_hall, response)


def mastered(music):
    music = dsp.filtered(music, "highpass", 30)
    music *= dsp.gain(LOUDNESS - dsp.loudness(music, SECTION * STEP))
    # The game's decoder drops the encoder's padding, so the last beat runs into the first kick:
    # both ends only close in a few milliseconds, without the dip that a long fade leaves. A fade
    # that ran to the last sample would still be at half level 10 ms before it; the rest after it
    # keeps only the encoder's smear, some 60 dB down, so the loop closes on silence.
    rest = dsp.samples(LOOP_REST)
    music = CEILING * np.tanh(music[:, :-rest] / CEILING)
    music = dsp.faded(music, attack=0.004, release=LOOP_SEAM)
    return np.pad(music, ((0, 0), (0, rest)))


def main():
    dsp.encode(mastered(mix(record())), ASSETS / "sfx_vunk.mp3", MP3_QUALITY)


if __name__ == "__main__":
    main()
