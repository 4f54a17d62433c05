// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MouseX11.h"

#include <X11/Xlib.h>

#include <algorithm>

std::unique_ptr<TX11MouseParams> TX11MouseParams::Open() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    return std::unique_ptr<TX11MouseParams>(new TX11MouseParams(display, true));
}

std::unique_ptr<TX11MouseParams> TX11MouseParams::Attach(::Display* display) {
    if (!display) return nullptr;
    return std::unique_ptr<TX11MouseParams>(new TX11MouseParams(display, false));
}

TX11MouseParams::~TX11MouseParams() {
    if (Owned) XCloseDisplay(Display);
}

TMouseMetrics TX11MouseParams::Get() {
    TRaw raw;
    XGetPointerControl(Display, &raw.Numerator, &raw.Denominator, &raw.Threshold);
    const double ratio =
        raw.Denominator > 0 ? static_cast<double>(raw.Numerator) / raw.Denominator : 1.0;
    // Level 1 doubles the speed beyond the threshold, level 2 goes further.
    const int level = ratio <= 1.0 ? 0 : ratio < 3.0 ? 1 : 2;
    const TMouseMetrics metrics{raw.Threshold, 2 * raw.Threshold, level};
    auto known = std::find_if(Readings.begin(), Readings.end(),
                              [&](const TReading& r) { return r.Metrics == metrics; });
    if (known != Readings.end())
        known->Raw = raw;
    else
        Readings.push_back({metrics, raw});
    return metrics;
}

void TX11MouseParams::Set(const TMouseMetrics& metrics) {
    TRaw raw;
    auto known = std::find_if(Readings.begin(), Readings.end(),
                              [&](const TReading& r) { return r.Metrics == metrics; });
    if (known != Readings.end()) {
        raw = known->Raw;
    } else {
        // Stored values are not trusted: thresholds stay within what a pointer can move.
        raw.Threshold = std::clamp(metrics[0], 0, 1000);
        raw.Numerator = metrics[2] <= 0 ? 1 : metrics[2] == 1 ? 2 : 4;
        raw.Denominator = 1;
    }
    XChangePointerControl(Display, True, True, raw.Numerator, raw.Denominator, raw.Threshold);
    XSync(Display, False);  // in force before anyone reads it back
}
