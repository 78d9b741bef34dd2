#!/usr/bin/env python3
"""Write the two short sounds Calorama plays after a food search.

Usage: python3 tools/make_sounds.py OUTPUT_FOLDER

found.wav     mono 44.1 kHz, 0.31 s: rising two-note chime (880 Hz, then 1320 Hz).
notfound.wav  stereo 22.05 kHz, 0.92 s: a tone sliding down from 440 Hz to 220 Hz.

Both are 16-bit PCM at about 40 % of full scale, computed (no randomness), so
running the script again gives the same bytes.
"""
import array
import math
import os
import sys
import wave

AMPLITUDE = 0.4 * 32767


def fade(i, count, fade_in, fade_out):
    """Gain 0..1 ramping up over fade_in samples and down over the last fade_out,
    so the sound starts and stops without a click."""
    return min(1.0, i / fade_in, (count - 1 - i) / fade_out)


def chime(rate):
    samples = []
    for frequency, seconds in ((880.0, 0.13), (1320.0, 0.18)):
        count = round(seconds * rate)
        for i in range(count):
            t = i / rate
            # A soft second harmonic and an exponential decay make it sound like a bell;
            # the sum peaks near 1.1, hence the division.
            tone = math.sin(2 * math.pi * frequency * t) + 0.25 * math.sin(4 * math.pi * frequency * t)
            gain = math.exp(-t * 9) * fade(i, count, 0.004 * rate, 0.012 * rate)
            samples.append(tone / 1.1 * gain)
    return samples


def slide_down(rate, seconds=0.92, start=440.0, end=220.0):
    count = round(seconds * rate)
    samples = []
    phase = 0.0
    for i in range(count):
        # Glide in pitch evenly (exponentially in Hz); accumulate the phase so the slide stays smooth.
        frequency = start * (end / start) ** (i / count)
        phase += 2 * math.pi * frequency / rate
        samples.append(math.sin(phase) * fade(i, count, 0.01 * rate, 0.15 * rate))
    return samples


def write_wav(path, rate, channels, samples):
    frames = array.array("h")
    for value in samples:
        frames.extend([round(value * AMPLITUDE)] * channels)
    if sys.byteorder == "big":
        frames.byteswap()  # WAV data is little-endian
    with wave.open(path, "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames.tobytes())


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: make_sounds.py OUTPUT_FOLDER")
    folder = argv[1]
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, "found.wav"), 44100, 1, chime(44100))
    write_wav(os.path.join(folder, "notfound.wav"), 22050, 2, slide_down(22050))


if __name__ == "__main__":
    main(sys.argv)
