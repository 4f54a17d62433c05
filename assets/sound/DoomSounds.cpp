// SPDX-License-Identifier: GPL-3.0-or-later
// The eight sounds of the "<Doom>" bank, one per sound event, synthesized from nothing but the
// building blocks of Synth.h. Each function fills exactly `n` samples at `rate`, in [-1, 1].
#include "DoomSounds.h"

#include <array>

#include "Synth.h"

using namespace synth;

namespace {

// A low drum hit: a sine falling in pitch, with a little noise on its attack.
void Boom(TBuffer& s, double rate, double at, double from, double to, double decay, double gain,
          std::uint32_t seed) {
    TOsc osc(rate);
    TNoise noise(seed);
    TFilter click(rate);
    const std::size_t start = static_cast<std::size_t>(at * rate);
    const std::size_t length = static_cast<std::size_t>(decay * 6.0 * rate);
    for (std::size_t i = 0; i < length && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = to + (from - to) * std::exp(-t / 0.03);
        const double body = osc.Sine(f) * std::exp(-t / decay);
        const double hit = click.Low(noise.Next(), 1800.0) * std::exp(-t / 0.008);
        s[start + i] += gain * (Drive(1.6 * body, 1.5) + 0.6 * hit);
    }
}

// A brass-like note: a saw whose brightness opens at the attack, with vibrato once it is held.
void Brass(TBuffer& s, double rate, double at, double length, double note, double gain,
           double release, double phase) {
    TOsc osc(rate, phase), lfo(rate);
    TFilter filter(rate);
    const double f0 = Note(note);
    const std::size_t start = static_cast<std::size_t>(at * rate);
    const std::size_t total = static_cast<std::size_t>((length + release) * rate);
    for (std::size_t i = 0; i < total && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double vibrato = 1.0 + 0.006 * Ramp(t, 0.25, 0.6, 0.0, 1.0) * lfo.Sine(5.2);
        const double env = Adsr(t, 0.018, 0.25, 0.75, length, release);
        const double bright = 500.0 + 2600.0 * Adsr(t, 0.03, 0.18, 0.45, length, release);
        const double v = filter.Low(osc.Saw(f0 * vibrato), bright, 0.9);
        s[start + i] += gain * env * v;
    }
}

// A voice: a buzzing source through three formant band-passes; pitch and vowel move over time.
struct TVoiceShape {
    double (*Pitch)(double t);
    double (*Loud)(double t);
    std::array<double, 3> (*Formants)(double t);
    double Breath;  // share of noise in the source
    double Grit;    // saturation after the formants
};

void Voice(TBuffer& s, double rate, std::size_t from, std::size_t to, const TVoiceShape& shape,
           std::uint32_t seed) {
    TOsc source(rate), rough(rate);
    TNoise noise(seed);
    std::array<TFilter, 3> formant{TFilter(rate), TFilter(rate), TFilter(rate)};
    TFilter soften(rate);
    const std::array<double, 3> level{1.0, 0.55, 0.25};
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
        const double t = static_cast<double>(i - from) / rate;
        const double f = shape.Pitch(t) * (1.0 + 0.012 * noise.Next());
        // A buzz with a touch of a subharmonic for a rough throat.
        const double buzz = source.Saw(f) + 0.3 * rough.Square(f * 0.5);
        const double in = (1.0 - shape.Breath) * buzz + shape.Breath * noise.Next();
        const std::array<double, 3> fs = shape.Formants(t);
        double v = 0.0;
        for (int k = 0; k < 3; ++k) v += level[k] * formant[k].Band(in, fs[k], 6.0 + 2.0 * k);
        s[i] += shape.Loud(t) * soften.Low(Drive(v * shape.Grit, 1.0) / shape.Grit, 2800.0);
    }
}

// A bell-like tone of a few partials, each dying away at its own pace.
void Bell(TBuffer& s, double rate, double at, double note, double gain, double decay) {
    const double f0 = Note(note);
    const double ratios[4] = {1.0, 2.0, 3.0, 4.2};
    const double levels[4] = {1.0, 0.5, 0.28, 0.12};
    const std::size_t start = static_cast<std::size_t>(at * rate);
    for (int k = 0; k < 4; ++k) {
        const double f = f0 * ratios[k];
        if (f > 0.42 * rate) continue;  // nothing above what the rate can carry
        TOsc osc(rate);
        const double tau = decay / (1.0 + 0.8 * k);
        for (std::size_t i = start; i < s.size(); ++i) {
            const double t = static_cast<double>(i - start) / rate;
            const double attack = std::min(1.0, t / 0.002);
            s[i] += gain * levels[k] * attack * std::exp(-t / tau) * osc.Sine(f);
        }
    }
}

}  // namespace

// Start game: a short brass call, three quick pick-up notes onto a held chord, each on a drum.
void MakeStart(TBuffer& s, double rate) {
    const double pickup = 0.095;
    for (int k = 0; k < 3; ++k) {
        const double at = k * pickup;
        Brass(s, rate, at, pickup * 0.7, 64, 0.30, 0.03, 0.1 * k);
        Brass(s, rate, at, pickup * 0.7, 52, 0.20, 0.03, 0.3 + 0.1 * k);
        Boom(s, rate, at, 180.0, 95.0, 0.05, 0.30, 11 + k);
    }
    const double held = 3 * pickup;
    const double length = 0.85;
    const double chord[4] = {52, 59, 64, 71};  // E, B, E, B: open and hard
    for (int k = 0; k < 4; ++k) Brass(s, rate, held, length, chord[k], 0.22, 0.35, 0.17 * k);
    Brass(s, rate, held + 0.004, length, 76, 0.16, 0.35, 0.5);  // the top, a hair late
    Boom(s, rate, held, 140.0, 48.0, 0.16, 0.7, 5);
    Room(s, rate, 1.0, 0.35);
    NoDc(s, rate);
    FadeOut(s, rate, 0.12);
    Normalise(s, 0.90);
}

// No way: a short grunt, "uh-uh", the second lower than the first.
void MakeNoWay(TBuffer& s, double rate) {
    const std::size_t n = s.size();
    const std::size_t mid = static_cast<std::size_t>(0.155 * rate);
    TVoiceShape first{
        [](double t) { return 128.0 - 40.0 * t; },
        [](double t) { return Adsr(t, 0.015, 0.08, 0.8, 0.10, 0.035); },
        [](double) {
            return std::array<double, 3>{620.0, 1150.0, 2400.0};
        },
        0.08,
        1.6,
    };
    TVoiceShape second{
        [](double t) { return 108.0 - 90.0 * t; },
        [](double t) { return Adsr(t, 0.012, 0.10, 0.75, 0.13, 0.05); },
        [](double t) {
            return std::array<double, 3>{Ramp(t, 0.0, 0.18, 600.0, 450.0),
                                         Ramp(t, 0.0, 0.18, 1100.0, 900.0), 2300.0};
        },
        0.10,
        1.6,
    };
    Voice(s, rate, 0, mid, first, 21);
    Voice(s, rate, mid + static_cast<std::size_t>(0.01 * rate), n, second, 22);
    NoDc(s, rate, 40.0);
    FadeOut(s, rate, 0.02);
    Normalise(s, 0.88);
}

// Set mine: a metal latch, two clicks and a dull knock under them.
void MakeSetMine(TBuffer& s, double rate) {
    TNoise noise(31);
    TFilter ping1(rate), ping2(rate), body(rate);
    TOsc knock(rate);
    const double second = 0.045;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hit1 = t < 0.004 ? noise.Next() : 0.0;
        const double u = t - second;
        const double hit2 = u >= 0.0 && u < 0.003 ? 0.7 * noise.Next() : 0.0;
        double v = 0.9 * ping1.Band(hit1 * 8.0, 2100.0, 14.0);
        v += 0.8 * ping2.Band(hit2 * 8.0, 3000.0, 16.0);
        v += 0.5 * body.Band(hit1 * 6.0 + hit2 * 3.0, 700.0, 4.0);
        v += 0.55 * knock.Sine(165.0 - 40.0 * t) * std::exp(-t / 0.035) * std::min(1.0, t / 0.002);
        s[i] = v;
    }
    NoDc(s, rate, 40.0);
    FadeOut(s, rate, 0.03);
    Normalise(s, 0.85);
}

// Single click: a round pop, a tone that drops fast and dies away.
void MakeSingle(TBuffer& s, double rate) {
    TOsc osc(rate), over(rate);
    TNoise noise(41);
    TFilter air(rate);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = 240.0 + 900.0 * std::exp(-t / 0.018);
        const double env = std::min(1.0, t / 0.0015) * std::exp(-t / 0.045);
        const double tone = osc.Sine(f) + 0.25 * over.Sine(2.0 * f);
        const double puff = air.Band(noise.Next(), 1500.0, 1.5) * std::exp(-t / 0.006);
        s[i] = env * tone + 0.5 * puff;
    }
    NoDc(s, rate, 40.0);
    FadeOut(s, rate, 0.04);
    Normalise(s, 0.85);
}

// Double click: a whoosh, noise whose band sweeps up and back while it swells and fades.
void MakeDouble(TBuffer& s, double rate) {
    TNoise noise(51);
    TFilter band(rate), low(rate);
    const double length = static_cast<double>(s.size()) / rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double x = t / length;
        const double centre = 350.0 * std::pow(12.0, std::sin(Pi * std::min(1.0, x * 1.15)));
        const double swell = std::sin(Pi * std::pow(std::min(1.0, x * 1.02), 0.7));
        const double v = band.Band(noise.Next(), centre, 2.2);
        s[i] = swell * (v + 0.35 * low.Low(v, 900.0));
    }
    NoDc(s, rate, 60.0);
    FadeOut(s, rate, 0.01);
    Normalise(s, 0.85);
}

// Death: a cry that breaks and falls into a groan, the body hitting the floor, and the room.
void MakeDead(TBuffer& s, double rate) {
    const std::size_t end = std::min(s.size(), static_cast<std::size_t>(1.30 * rate));
    TVoiceShape cry{
        [](double t) {
            const double fall = 70.0 + 260.0 * std::exp(-t / 0.45);
            const double wobble = 1.0 + Ramp(t, 0.1, 0.9, 0.01, 0.06) * std::sin(TwoPi * 6.5 * t);
            return fall * wobble;
        },
        [](double t) { return Adsr(t, 0.03, 0.4, 0.7, 0.95, 0.3); },
        [](double t) {
            return std::array<double, 3>{Ramp(t, 0.1, 1.0, 820.0, 420.0),
                                         Ramp(t, 0.1, 1.0, 1250.0, 800.0),
                                         Ramp(t, 0.0, 1.0, 2600.0, 2300.0)};
        },
        0.18,
        2.0,
    };
    Voice(s, rate, 0, end, cry, 61);
    Boom(s, rate, 1.05, 110.0, 45.0, 0.09, 0.55, 62);
    Boom(s, rate, 1.16, 90.0, 40.0, 0.07, 0.35, 63);
    Room(s, rate, 1.3, 0.45);
    NoDc(s, rate, 30.0);
    FadeOut(s, rate, 0.25);
    Normalise(s, 0.90);
}

// Best times: a bright pick-up chime, a rising arpeggio of bells that rings on.
void MakeBestTime(TBuffer& s, double rate) {
    const double notes[4] = {76, 80, 83, 88};  // E, G sharp, B, E
    for (int k = 0; k < 4; ++k)
        Bell(s, rate, 0.005 + 0.065 * k, notes[k], k == 3 ? 0.9 : 0.6, 0.35);
    Bell(s, rate, 0.005 + 0.065 * 3, 83, 0.35, 0.5);
    Echo(s, rate, 0.11, 0.35, 0.35);
    NoDc(s, rate, 40.0);
    FadeOut(s, rate, 0.3);
    Normalise(s, 0.88);
}

// ---- Victory: twelve bars in E minor that end on E major ----

namespace {

struct TTune {
    double Rate;
    double Beat;  // seconds
    double At(double beats) const { return beats * Beat; }
};

// One note of the lead: a square and a saw through a gentle low pass, vibrato once it is held.
void Lead(TBuffer& s, const TTune& tune, double beat, double beats, double note, double gain) {
    const double rate = tune.Rate;
    TOsc a(rate), b(rate, 0.25), lfo(rate);
    TFilter filter(rate);
    const double f0 = Note(note);
    const double length = tune.At(beats) * 0.92;
    const double release = 0.06;
    const std::size_t start = static_cast<std::size_t>(tune.At(beat) * rate);
    const std::size_t total = static_cast<std::size_t>((length + release) * rate);
    for (std::size_t i = 0; i < total && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double vibrato = 1.0 + 0.0045 * Ramp(t, 0.15, 0.4, 0.0, 1.0) * lfo.Sine(5.5);
        const double f = f0 * vibrato;
        const double env = Adsr(t, 0.006, 0.12, 0.7, length, release);
        const double cut = 1800.0 + 2200.0 * Adsr(t, 0.01, 0.15, 0.3, length, release);
        const double v = filter.Low(0.55 * a.Square(f) + 0.45 * b.Saw(f * 1.003), cut, 0.8);
        s[start + i] += gain * env * v;
    }
}

// One note of the bass: a saw, muted short unless it is the last.
void Bass(TBuffer& s, const TTune& tune, double beat, double beats, double note, double gain) {
    const double rate = tune.Rate;
    TOsc a(rate), sub(rate);
    TFilter filter(rate);
    const double f0 = Note(note);
    const double length = tune.At(beats) * 0.85;
    const double release = beats > 1.0 ? 0.8 : 0.03;
    const std::size_t start = static_cast<std::size_t>(tune.At(beat) * rate);
    const std::size_t total = static_cast<std::size_t>((length + release) * rate);
    for (std::size_t i = 0; i < total && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double env = Adsr(t, 0.004, 0.09, 0.55, length, release);
        const double cut = 250.0 + 1100.0 * std::exp(-t / 0.05);
        const double v = filter.Low(a.Saw(f0), cut, 1.1) + 0.5 * sub.Sine(f0);
        s[start + i] += gain * env * v;
    }
}

// A chord struck by the rhythm part: root and fifth, driven hard, muted or ringing.
void Power(TBuffer& s, const TTune& tune, double beat, double beats, double root, double gain) {
    const double rate = tune.Rate;
    TOsc a(rate), b(rate, 0.4), c(rate, 0.7);
    TFilter filter(rate);
    const double length = tune.At(beats) * 0.8;
    const double release = beats > 2.0 ? 1.2 : 0.04;
    const std::size_t start = static_cast<std::size_t>(tune.At(beat) * rate);
    const std::size_t total = static_cast<std::size_t>((length + release) * rate);
    for (std::size_t i = 0; i < total && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double env = Adsr(t, 0.003, 0.2, 0.6, length, release);
        const double raw = a.Saw(Note(root)) + b.Saw(Note(root + 7)) + 0.6 * c.Saw(Note(root + 12));
        const double v = filter.Low(Drive(1.2 * raw, 2.0), 1900.0, 0.7);
        s[start + i] += gain * env * v;
    }
}

void Kick(TBuffer& s, const TTune& tune, double beat, double gain) {
    Boom(s, tune.Rate, tune.At(beat), 150.0, 50.0, 0.09, gain,
         71 + static_cast<std::uint32_t>(beat * 8));
}

void Snare(TBuffer& s, const TTune& tune, double beat, double gain) {
    const double rate = tune.Rate;
    TNoise noise(900 + static_cast<std::uint32_t>(beat * 8));
    TFilter band(rate);
    TOsc tone(rate);
    const std::size_t start = static_cast<std::size_t>(tune.At(beat) * rate);
    const std::size_t total = static_cast<std::size_t>(0.25 * rate);
    for (std::size_t i = 0; i < total && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double rattle = band.Band(noise.Next(), 2200.0, 0.9) * std::exp(-t / 0.06);
        const double skin = tone.Sine(190.0 - 30.0 * t) * std::exp(-t / 0.03);
        s[start + i] += gain * (rattle + 0.6 * skin);
    }
}

void Hat(TBuffer& s, const TTune& tune, double beat, double gain, double decay) {
    const double rate = tune.Rate;
    TNoise noise(5000 + static_cast<std::uint32_t>(beat * 8));
    TFilter high(rate);
    const std::size_t start = static_cast<std::size_t>(tune.At(beat) * rate);
    const std::size_t total = static_cast<std::size_t>(decay * 6.0 * rate);
    for (std::size_t i = 0; i < total && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        s[start + i] += gain * high.High(noise.Next(), 6500.0) * std::exp(-t / decay);
    }
}

}  // namespace

void MakeVictory(TBuffer& s, double rate) {
    // Twelve bars of four beats fill the sound; the last bar is the closing chord ringing out.
    const TTune tune{rate, static_cast<double>(s.size()) / rate / 48.0};
    TBuffer lead(s.size(), 0.0), bass(s.size(), 0.0), rhythm(s.size(), 0.0), drums(s.size(), 0.0);

    // The melody in eighths: note numbers (0 a rest) and lengths, bar by bar.
    struct TStep {
        int Note, Eighths;
    };
    const std::vector<std::vector<TStep>> melody = {
        {{76, 2}, {71, 1}, {76, 1}, {79, 2}, {78, 1}, {76, 1}},           // Em
        {{72, 1}, {76, 1}, {79, 2}, {81, 2}, {79, 2}},                    // C
        {{78, 3}, {76, 1}, {74, 2}, {69, 2}},                             // D
        {{71, 2}, {75, 2}, {78, 2}, {83, 2}},                             // B
        {{76, 1}, {79, 1}, {83, 2}, {81, 1}, {79, 1}, {78, 1}, {76, 1}},  // Em
        {{79, 2}, {76, 2}, {72, 1}, {76, 1}, {79, 2}},                    // C
        {{81, 2}, {76, 2}, {78, 2}, {81, 2}},                             // Am D
        {{79, 2}, {74, 2}, {75, 2}, {78, 2}},                             // G B
        {{76, 1}, {79, 1}, {84, 3}, {83, 1}, {81, 2}},                    // C
        {{78, 1}, {81, 1}, {86, 3}, {84, 1}, {81, 2}},                    // D
        {{83, 2}, {81, 1}, {78, 1}, {75, 1}, {78, 1}, {81, 1}, {83, 1}},  // B7
        {{88, 8}},                                                        // E
    };
    double beat = 0.0;
    for (const auto& bar : melody)
        for (const TStep& step : bar) {
            const double beats = step.Eighths * 0.5;
            if (step.Note) Lead(lead, tune, beat, beat >= 44.0 ? 3.2 : beats, step.Note, 1.0);
            beat += beats;
        }

    // Bass roots and the rhythm part's chords: two per bar (the same twice for a whole bar).
    const int roots[12][2] = {{40, 40}, {36, 36}, {38, 38}, {35, 35}, {40, 40}, {36, 36},
                              {33, 38}, {31, 35}, {36, 36}, {38, 38}, {35, 35}, {40, 40}};
    for (int bar = 0; bar < 11; ++bar)
        for (int e = 0; e < 8; ++e) {
            const int root = roots[bar][e / 4];
            const int note = e % 4 == 2 ? root + 12 : root;  // an octave leap on the third eighth
            Bass(bass, tune, bar * 4 + e * 0.5, 0.5, note, 1.0);
        }
    Bass(bass, tune, 44.0, 3.0, 40, 1.0);
    Bass(bass, tune, 44.0, 3.0, 28, 0.6);
    for (int bar = 0; bar < 11; ++bar)
        for (int half = 0; half < 2; ++half) {
            const int root = roots[bar][half] + 12;
            const double at = bar * 4 + half * 2;
            Power(rhythm, tune, at, 0.75, root, 1.0);
            Power(rhythm, tune, at + 0.75, 0.75, root, 0.8);
            Power(rhythm, tune, at + 1.5, 0.5, root, 0.9);
        }
    Power(rhythm, tune, 44.0, 3.2, 52, 1.0);
    Lead(rhythm, tune, 44.0, 3.2, 68, 0.5);  // the major third that turns the close to E major

    // Drums: kick on one and three, snare on two and four, hats on the eighths, a fill into the
    // last bar and a crash on it.
    for (int bar = 0; bar < 11; ++bar) {
        const double b = bar * 4.0;
        Kick(drums, tune, b, 1.0);
        Kick(drums, tune, b + 2.0, 0.9);
        if (bar % 2 == 1) Kick(drums, tune, b + 2.5, 0.7);
        Snare(drums, tune, b + 1.0, 0.8);
        if (bar == 10) {
            for (int k = 0; k < 8; ++k) Snare(drums, tune, b + 2.0 + 0.25 * k, 0.45 + 0.06 * k);
        } else {
            Snare(drums, tune, b + 3.0, 0.8);
        }
        for (int e = 0; e < 8; ++e) Hat(drums, tune, b + e * 0.5, e % 2 ? 0.25 : 0.4, 0.012);
    }
    Kick(drums, tune, 44.0, 1.1);
    Hat(drums, tune, 44.0, 0.6, 0.35);  // the crash

    Echo(lead, rate, tune.Beat * 0.75, 0.3, 0.25);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.30 * lead[i] + 0.35 * bass[i] + 0.16 * rhythm[i] + 0.32 * drums[i];
    Room(s, rate, 1.2, 0.18);
    NoDc(s, rate);
    // A gentle limit on the few loudest moments keeps the whole tune loud without clipping.
    for (double& v : s) v = Drive(v, 1.3);
    FadeOut(s, rate, 1.2);
    Normalise(s, 0.90);
}
