// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bank.h"

#include <cstdio>
#include <string>

#include "platform/WavImage.h"
#include "sound/DoomBank.h"
#include "sound/WaveList.h"

namespace {
std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Reads nothing aloud: the inspector only looks at the waves.
class TNoOutput : public TSoundOutput {
public:
    void Play(TSoundImage) noexcept override {}
    void Stop() noexcept override {}
    void Beep() noexcept override {}
};
}  // namespace

void PrintBank(std::ostream& out) {
    TNoOutput silent;
    TWaveList bank(silent);
    bank.ReadWaves(DoomBankPayload());
    for (int i = 0; i < bank.Count(); ++i) {
        const TWave& wave = bank.Items(i);
        out << "wave: " << wave.Name << " bytes=" << wave.Size();
        const auto wav = ParseWavImage(wave.Data().data(), wave.Size());
        if (!wav) {
            out << " invalid\n";
            continue;
        }
        out << " rate=" << wav->SampleRate << " bits=" << wav->BitsPerSample
            << " channels=" << wav->Channels << " seconds=" << TwoDecimals(wav->Seconds())
            << " peak=" << TwoDecimals(WavPeak(*wav)) << '\n';
    }
    out << "payload: " << DoomBankPayload().size() << '\n';
}
