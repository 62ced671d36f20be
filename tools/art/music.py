"""A small synthesiser for the three looping music clips.

A clip is a list of notes on a beat grid. Every note, its release and the reverb are mixed
into the loop circularly (what sounds past the end is added back at the start), so the loop
has no seam: the last sample leads into the first exactly as any two neighbours do.
"""
import numpy as np

SR = 44100
A4 = 440.0
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10)}


def midi(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    n = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def freq(m):
    return A4 * 2 ** ((m - 69) / 12)


def chord(sym, octave=4):
    """'Am' -> midi notes of A minor from A{octave}; 'C/E' puts E in the bass (returned apart)."""
    bass = None
    if "/" in sym:
        sym, b = sym.split("/")
        bass = midi(b + str(octave - 2))
    root = sym[0] + (sym[1] if len(sym) > 1 and sym[1] in "#b" else "")
    quality = sym[len(root):]
    r = midi(root + str(octave))
    notes = [r + i for i in CHORDS[quality]]
    return notes, (bass if bass is not None else r - 24)


def melody(text):
    """'E5:1.5 D5:0.5 R:1' -> [(start beat, length, midi or None)]."""
    out, t = [], 0.0
    for tok in text.split():
        name, dur = tok.split(":")
        d = float(dur)
        out.append((t, d, None if name == "R" else midi(name)))
        t += d
    return out, t


# -- instruments (mono arrays at SR) ----------------------------------------------------------

def _t(seconds):
    return np.arange(int(seconds * SR)) / SR


def _release(x, hold, rel):
    n_hold = int(hold * SR)
    env = np.ones(len(x))
    n_rel = len(x) - n_hold
    if n_rel > 0:
        env[n_hold:] = np.linspace(1, 0, n_rel) ** 2
    return x * env


def _attack(x, a):
    n = min(len(x), max(1, int(a * SR)))
    x[:n] *= np.linspace(0, 1, n)
    return x


def piano(f, dur, vel=1.0):
    t = _t(dur + 1.2)
    x = np.zeros_like(t)
    for n in range(1, 9):
        fn = f * n * np.sqrt(1 + 0.0004 * n * n)
        if fn > SR / 2.2:
            break
        x += np.sin(2 * np.pi * fn * t) * (1 / n ** 1.3) * np.exp(-t * (0.9 + 0.7 * n))
    x = _attack(x, 0.004)
    return _release(x, dur, 0.3) * vel * 0.5


def flute(f, dur, vel=1.0):
    t = _t(dur + 0.25)
    vib = 1 + 0.004 * np.sin(2 * np.pi * 5.2 * t) * np.clip((t - 0.25) * 3, 0, 1)
    ph = 2 * np.pi * f * np.cumsum(vib) / SR
    x = np.sin(ph) + 0.22 * np.sin(2 * ph) + 0.08 * np.sin(3 * ph)
    x *= 0.85 + 0.15 * np.exp(-t * 3)
    x = _attack(x, 0.06)
    return _release(x, dur, 0.2) * vel * 0.32


def bell(f, dur, vel=1.0):
    t = _t(max(dur, 0.2) + 1.5)
    idx = 2.5 * np.exp(-t * 4)
    x = np.sin(2 * np.pi * f * t + idx * np.sin(2 * np.pi * f * 3.5 * t)) * np.exp(-t * 2.8)
    x += 0.3 * np.sin(2 * np.pi * f * 2 * t) * np.exp(-t * 5)
    return _attack(x, 0.002) * vel * 0.3


def epiano(f, dur, vel=1.0):
    t = _t(dur + 0.6)
    idx = 1.4 * np.exp(-t * 5)
    x = np.sin(2 * np.pi * f * t + idx * np.sin(2 * np.pi * f * t)) * np.exp(-t * 1.8)
    x += 0.15 * np.sin(2 * np.pi * 4 * f * t) * np.exp(-t * 12)
    x = _attack(x, 0.003)
    return _release(x, dur, 0.2) * vel * 0.3


def _saw(f, t, harmonics=14):
    x = np.zeros_like(t)
    for n in range(1, harmonics + 1):
        if f * n > SR / 2.2:
            break
        x += np.sin(2 * np.pi * f * n * t) / n ** 1.4
    return x


def pad(f, dur, vel=1.0):
    t = _t(dur + 0.8)
    x = sum(_saw(f * d, t, 10) for d in (0.997, 1.0, 1.004)) / 3
    x = _attack(x, 0.35)
    return _release(x, dur, 0.6) * vel * 0.16


def stab(f, dur, vel=1.0):
    t = _t(dur + 0.15)
    x = sum(_saw(f * d, t, 16) for d in (0.995, 1.005)) / 2 * np.exp(-t * 3)
    x = _attack(x, 0.005)
    return _release(x, dur, 0.1) * vel * 0.22


def square(f, dur, vel=1.0):
    t = _t(dur + 0.12)
    vib = 1 + 0.005 * np.sin(2 * np.pi * 6 * t) * np.clip((t - 0.15) * 4, 0, 1)
    ph = 2 * np.pi * f * np.cumsum(vib) / SR
    x = np.zeros_like(t)
    for n in range(1, 16, 2):
        if f * n > SR / 2.2:
            break
        x += np.sin(n * ph) / n * (0.8 ** (n // 2))
    x = _attack(x, 0.008)
    return _release(x, dur, 0.1) * vel * 0.2


def bass(f, dur, vel=1.0):
    t = _t(dur + 0.08)
    x = np.sin(2 * np.pi * f * t) + 0.45 * np.sin(4 * np.pi * f * t) * np.exp(-t * 6) + \
        0.2 * np.sin(6 * np.pi * f * t) * np.exp(-t * 9)
    x *= 0.7 + 0.3 * np.exp(-t * 5)
    x = _attack(x, 0.004)
    return _release(x, dur, 0.06) * vel * 0.5


# -- drums -------------------------------------------------------------------------------------

_noise_rng = np.random.default_rng(1234)
NOISE = _noise_rng.standard_normal(SR * 2)


def _hp(x, k=2):
    for _ in range(k):
        x = np.diff(x, prepend=x[0])
    return x


def kick(vel=1.0):
    t = _t(0.45)
    f = 45 + 90 * np.exp(-t * 28)
    x = np.sin(2 * np.pi * np.cumsum(f) / SR) * np.exp(-t * 9)
    x[:80] += np.linspace(0.6, 0, 80)
    return x * vel * 0.9


def snare(vel=1.0):
    t = _t(0.3)
    n = _hp(NOISE[:len(t)].copy(), 1) * 0.6 * np.exp(-t * 16)
    tone = np.sin(2 * np.pi * 185 * t) * np.exp(-t * 25)
    return (n + tone * 0.7) * vel * 0.45


def hat(vel=1.0, open_=False):
    t = _t(0.5 if open_ else 0.08)
    x = _hp(NOISE[SR:SR + len(t)].copy(), 2) * 0.25 * np.exp(-t * (9 if open_ else 70))
    return x * vel * 0.5


def shaker(vel=1.0):
    t = _t(0.09)
    x = _hp(NOISE[4000:4000 + len(t)].copy(), 1) * np.exp(-t * 45) * np.clip(t * 200, 0, 1)
    return x * vel * 0.12


def crash(vel=1.0):
    t = _t(1.8)
    x = _hp(NOISE[:len(t)].copy(), 2) * 0.25 * np.exp(-t * 2.2)
    return x * vel * 0.5


# -- mixing ------------------------------------------------------------------------------------

class Loop:
    def __init__(self, bpm, bars, beats_per_bar=4):
        self.bpm = bpm
        self.beat = 60.0 / bpm
        self.n = int(round(bars * beats_per_bar * self.beat * SR))
        self.dry = np.zeros((2, self.n))
        self.send = np.zeros((2, self.n))

    def add(self, x, beat, pan=0.0, gain=1.0, reverb=0.3):
        """Mix mono x starting at `beat`; pan -1 left .. 1 right; wraps round the loop end."""
        start = int(round(beat * self.beat * SR)) % self.n
        l, r = np.cos((pan + 1) * np.pi / 4) * gain, np.sin((pan + 1) * np.pi / 4) * gain
        idx = (start + np.arange(len(x))) % self.n
        for ch, g in ((0, l), (1, r)):
            np.add.at(self.dry[ch], idx, x * g)
            if reverb:
                np.add.at(self.send[ch], idx, x * g * reverb)

    def note(self, inst, m, beat, beats, vel=1.0, pan=0.0, gain=1.0, reverb=0.3):
        self.add(inst(freq(m), beats * self.beat, vel), beat, pan, gain, reverb)

    def render(self, room=1.8, wet=0.35, seed=7):
        rng = np.random.default_rng(seed)
        n_ir = min(self.n, int(room * SR))
        t = np.arange(n_ir) / SR
        out = self.dry.copy()
        for ch in range(2):
            ir = rng.standard_normal(n_ir) * np.exp(-t * 6.9 / room)
            ir[: int(0.012 * SR)] = 0   # a short pre-delay keeps the attack clear
            ir /= np.sqrt(np.sum(ir ** 2))
            full = np.zeros(self.n)
            full[:n_ir] = ir
            # circular convolution: the reverb tail of the end rings on at the start
            out[ch] += wet * np.fft.irfft(np.fft.rfft(self.send[ch]) * np.fft.rfft(full), self.n)
        peak = np.max(np.abs(out)) or 1.0
        out = np.tanh(out / peak * 1.15) / np.tanh(1.15) * 0.89
        return out
