// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 pointer parameters on a real (virtual) display: values set are read back, and the
// values read at start put the display's own parameters back exactly.
#include <X11/Xlib.h>

#include <cstdio>

#include "platform/MouseX11.h"

namespace {
int Failures = 0;
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "MouseX11Check: %s\n", what);
        ++Failures;
    }
}
}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "MouseX11Check: no display\n");
        return 1;
    }
    // A ratio the game's three values cannot express.
    XChangePointerControl(display, True, True, 3, 2, 7);
    XSync(display, False);

    auto params = TX11MouseParams::Open();
    Check(params != nullptr, "no X11 pointer service");
    if (!params) return 1;
    const TMouseMetrics startup = params->Get();
    Check(startup == TMouseMetrics{7, 14, 1}, "3/2 above 7 pixels reads as level 1 from 7");

    params->Set({4, 8, 2});
    Check(params->Get() == TMouseMetrics{4, 8, 2}, "values set are read back");
    params->Set({-5, 0, 0});
    Check(params->Get() == TMouseMetrics{0, 0, 0},
          "a negative threshold is held at 0, level 0 is no acceleration");

    params->Get();  // the last reading is now the game's own
    params->Set(startup);
    int numerator = 0, denominator = 0, threshold = 0;
    XGetPointerControl(display, &numerator, &denominator, &threshold);
    // The restore must give back the display's own ratio, not the nearest level.
    Check(threshold == 7, "threshold restored");
    Check(numerator * 2 == denominator * 3, "acceleration ratio restored");
    if (Failures)
        std::fprintf(stderr, "MouseX11Check: display holds %d/%d above %d\n", numerator,
                     denominator, threshold);
    XCloseDisplay(display);
    return Failures == 0 ? 0 : 1;
}
