// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few building blocks the built-in sounds are made of: oscillators with little aliasing,
// noise from a fixed seed, resonant filters, envelopes, an echo and a small room.
// Everything is plain arithmetic on doubles, so a build always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace synth {

using TBuffer = std::vector<double>;

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;

// Frequency of a note number: 69 is the A at 440 Hz, 12 steps an octave.
inline double Note(double number) {
    return 440.0 * std::pow(2.0, (number - 69.0) / 12.0);
}

// Noise in [-1, 1) from a fixed seed.
class TNoise {
public:
    explicit TNoise(std::uint32_t seed) : State(seed) {}
    double Next() {
        State = State * 1664525u + 1013904223u;
        return static_cast<double>(State >> 8) / 8388608.0 - 1.0;
    }

private:
    std::uint32_t State;
};

// Smooths the step of a saw or square edge over one sample (t: phase 0..1, dt: phase step).
inline double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A phase that can be read as sine, saw, square or triangle; the frequency may change per sample.
class TOsc {
public:
    explicit TOsc(double rate, double phase = 0.0) : Rate(rate), Phase(phase) {}

    double Sine(double f) { return std::sin(TwoPi * Advance(f)); }
    double Saw(double f) {
        const double dt = f / Rate;
        const double t = Advance(f);
        return 2.0 * t - 1.0 - Blep(t, dt);
    }
    double Square(double f, double width = 0.5) {
        const double dt = f / Rate;
        const double t = Advance(f);
        double v = t < width ? 1.0 : -1.0;
        v += Blep(t, dt);
        v -= Blep(std::fmod(t + 1.0 - width, 1.0), dt);
        return v;
    }
    double Triangle(double f) {
        const double t = Advance(f);
        return 4.0 * std::abs(t - 0.5) - 1.0;
    }

private:
    // Returns the phase of this sample and moves on by one.
    double Advance(double f) {
        const double t = Phase;
        Phase += f / Rate;
        Phase -= std::floor(Phase);
        return t;
    }
    double Rate;
    double Phase;
};

// A state-variable filter (trapezoidal form): low, band and high pass from one state, stable
// while its cutoff moves.
class TFilter {
public:
    explicit TFilter(double rate) : Rate(rate) {}

    struct TOut {
        double Low, Band, High;
    };
    TOut Run(double in, double cutoff, double q) {
        cutoff = std::clamp(cutoff, 10.0, 0.45 * Rate);
        const double g = std::tan(Pi * cutoff / Rate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = in - Ic2;
        const double v1 = a1 * Ic1 + a2 * v3;
        const double v2 = Ic2 + a2 * Ic1 + a3 * v3;
        Ic1 = 2.0 * v1 - Ic1;
        Ic2 = 2.0 * v2 - Ic2;
        return {v2, v1, in - k * v1 - v2};
    }
    double Low(double in, double cutoff, double q = 0.707) { return Run(in, cutoff, q).Low; }
    double Band(double in, double cutoff, double q) { return Run(in, cutoff, q).Band; }
    double High(double in, double cutoff, double q = 0.707) { return Run(in, cutoff, q).High; }

private:
    double Rate;
    double Ic1 = 0.0, Ic2 = 0.0;
};

// Attack, decay to a sustain level, and a release that starts at `off` (seconds); t in seconds.
inline double Adsr(double t, double attack, double decay, double sustain, double off,
                   double release) {
    auto held = [&](double u) {
        if (u < 0.0) return 0.0;
        if (u < attack) return u / attack;
        const double d = (u - attack) / decay;
        return sustain + (1.0 - sustain) * std::exp(-3.0 * d);
    };
    if (t < off) return held(t);
    const double r = (t - off) / release;
    return r >= 1.0 ? 0.0 : held(off) * (1.0 - r) * (1.0 - r);
}

// A linear ramp from a to b while t goes from t0 to t1, held outside.
inline double Ramp(double t, double t0, double t1, double a, double b) {
    if (t <= t0) return a;
    if (t >= t1) return b;
    return a + (b - a) * (t - t0) / (t1 - t0);
}

// Soft saturation with unit slope at 0.
inline double Drive(double x, double amount) {
    return std::tanh(amount * x) / amount;
}

// Feedback echo over a whole buffer.
inline void Echo(TBuffer& s, double rate, double seconds, double feedback, double mix) {
    const std::size_t d = static_cast<std::size_t>(seconds * rate);
    TBuffer line(s.size(), 0.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double back = i >= d ? line[i - d] : 0.0;
        line[i] = s[i] + feedback * back;
        s[i] += mix * back;
    }
}

// A small room: four parallel combs and two all-passes; `wet` of it is added to the buffer.
inline void Room(TBuffer& s, double rate, double size, double wet) {
    const double combMs[4] = {29.7, 37.1, 41.1, 43.7};
    const double allMs[2] = {5.0, 1.7};
    TBuffer sum(s.size(), 0.0);
    for (double ms : combMs) {
        const std::size_t d =
            std::max<std::size_t>(1, static_cast<std::size_t>(ms * size * rate / 1000.0));
        TBuffer line(d, 0.0);
        double damp = 0.0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double out = line[i % d];
            damp = 0.7 * out + 0.3 * damp;
            line[i % d] = s[i] + 0.78 * damp;
            sum[i] += 0.25 * out;
        }
    }
    for (double ms : allMs) {
        const std::size_t d =
            std::max<std::size_t>(1, static_cast<std::size_t>(ms * rate / 1000.0));
        TBuffer line(d, 0.0);
        for (std::size_t i = 0; i < sum.size(); ++i) {
            const double delayed = line[i % d];
            const double in = sum[i];
            line[i % d] = in + 0.6 * delayed;
            sum[i] = delayed - 0.6 * line[i % d];
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += wet * sum[i];
}

// Removes any offset (a one-pole high pass at `cutoff` Hz).
inline void NoDc(TBuffer& s, double rate, double cutoff = 20.0) {
    const double a = std::exp(-TwoPi * cutoff / rate);
    double x1 = 0.0, y1 = 0.0;
    for (double& v : s) {
        const double y = v - x1 + a * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

// Fades the last `seconds` to silence, so a sound never ends on a click.
inline void FadeOut(TBuffer& s, double rate, double seconds) {
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(n);
        s[s.size() - 1 - i] *= g * g;
    }
}

// Scales the buffer so that its largest magnitude is `peak`.
inline void Normalise(TBuffer& s, double peak) {
    double top = 0.0;
    for (double v : s) top = std::max(top, std::abs(v));
    if (top <= 0.0) return;
    for (double& v : s) v *= peak / top;
}

}  // namespace synth
