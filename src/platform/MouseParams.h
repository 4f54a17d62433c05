// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's pointer parameters (two thresholds and an acceleration), which every
// player carries and which are put in force while that player plays.
#include <array>
#include <cstdint>

using TMouseMetrics =
    std::array<std::int32_t, 3>;  // first threshold, second threshold, acceleration

class TMouseParams {
public:
    virtual ~TMouseParams() = default;
    virtual TMouseMetrics Get() = 0;
    virtual void Set(const TMouseMetrics& metrics) = 0;
};

// Keeps the values in memory: the stand-in where no display is present, and in tests.
class TMemoryMouseParams : public TMouseParams {
public:
    TMouseMetrics Get() override { return Value; }
    void Set(const TMouseMetrics& metrics) override { Value = metrics; }
    TMouseMetrics Value{6, 10, 1};
};

// The process-wide service. Defaults to an in-memory one; the window installs the
// X11 implementation when a display is present. The pointer is not owned.
TMouseParams& SystemMouseParams();
void InstallSystemMouseParams(TMouseParams* params);
