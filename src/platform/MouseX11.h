// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pointer parameters of an X display: one threshold and an acceleration ratio, mapped onto
// the game's three values (first threshold, second threshold, acceleration level 0..2).
#include <memory>
#include <vector>

#include "platform/MouseParams.h"

struct _XDisplay;

class TX11MouseParams : public TMouseParams {
public:
    // Connects to the display named by the environment; nullptr when there is none.
    static std::unique_ptr<TX11MouseParams> Open();
    // Works on a display connection the caller keeps open for the object's lifetime (the
    // windows' own, which spares a connection of its own); nullptr for none.
    static std::unique_ptr<TX11MouseParams> Attach(_XDisplay* display);
    ~TX11MouseParams() override;
    TX11MouseParams(const TX11MouseParams&) = delete;
    TX11MouseParams& operator=(const TX11MouseParams&) = delete;

    TMouseMetrics Get() override;
    void Set(const TMouseMetrics& metrics) override;

private:
    TX11MouseParams(_XDisplay* display, bool owned) : Display(display), Owned(owned) {}

    struct TRaw {
        int Numerator = 2, Denominator = 1, Threshold = 4;
    };
    _XDisplay* Display;
    bool Owned;  // closed with the object
    // Every reading and what it was mapped to: setting values that came from a reading puts the
    // display's own parameters back exactly, whatever the mapping loses.
    struct TReading {
        TMouseMetrics Metrics;
        TRaw Raw;
    };
    std::vector<TReading> Readings;
};
