// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the built-in "<Doom>" sound bank: eight synthesized sounds as WAV images (8-bit mono
// PCM) in a "LesWaves" payload, once as a file for the game's resources and once as a C++ source
// that defines DoomBankPayload() for the programs without them.
//
// usage: make_doom_bank PAYLOAD_FILE SOURCE_FILE [WAV_FOLDER]
//   WAV_FOLDER, when given, also receives the eight sounds as NAME.wav files to listen to.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "DoomSounds.h"

namespace {
struct TSound {
    const char* Name;
    int Rate;
    std::size_t Bytes;  // the whole WAV image
    void (*Make)(synth::TBuffer&, double);
};

// Index order is sound event order.
const TSound Sounds[] = {
    {"start", 11025, 17911, MakeStart},       {"noway", 11025, 3954, MakeNoWay},
    {"setmine", 11025, 2307, MakeSetMine},    {"single", 11025, 2540, MakeSingle},
    {"double", 22050, 4582, MakeDouble},      {"dead", 11025, 18636, MakeDead},
    {"besttime", 11025, 13081, MakeBestTime}, {"victory", 22050, 509100, MakeVictory},
};

constexpr std::size_t HeaderBytes = 44;

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void Tag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// The WAV image of one sound: the 44-byte header and one unsigned byte per sample. When the
// sample count is odd, the data chunk ends the file without the pad byte that would only part it
// from a following chunk, so every image has exactly its size.
std::vector<std::uint8_t> WavImage(const TSound& sound) {
    const std::size_t n = sound.Bytes - HeaderBytes;
    synth::TBuffer samples(n, 0.0);
    sound.Make(samples, sound.Rate);
    std::vector<std::uint8_t> out;
    out.reserve(sound.Bytes);
    Tag(out, "RIFF");
    Put(out, static_cast<std::uint32_t>(sound.Bytes - 8), 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // one channel
    Put(out, static_cast<std::uint32_t>(sound.Rate), 4);
    Put(out, static_cast<std::uint32_t>(sound.Rate), 4);  // bytes per second
    Put(out, 1, 2);                                       // bytes per frame
    Put(out, 8, 2);
    Tag(out, "data");
    Put(out, static_cast<std::uint32_t>(n), 4);
    for (double v : samples) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 127.0);
        out.push_back(static_cast<std::uint8_t>(128 + q));
    }
    return out;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool WriteSource(const std::string& path, const std::vector<std::uint8_t>& payload) {
    std::ofstream out(path);
    // The payload goes into a read-only section of its own, placed by the linker after all the
    // program's other data: it is read only when "<Doom>" is first applied, and the pages the
    // program does read at every start then hold none of it.
    out << "// Written by assets/sound/make_doom_bank; the built-in sound bank as a LesWaves "
           "payload.\n#include \"sound/DoomBank.h\"\n\nnamespace {\n"
           "__attribute__((section(\".lrodata.kestrove_doom_bank\"))) const std::uint8_t Payload[] "
           "= "
           "{\n";
    for (std::size_t i = 0; i < payload.size(); ++i) {
        out << static_cast<int>(payload[i]) << ',';
        if (i % 24 == 23) out << '\n';
    }
    out << "};\n}  // namespace\n\nstd::span<const std::uint8_t> DoomBankPayload() {\n"
           "    return Payload;\n}\n";
    return static_cast<bool>(out.flush());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: make_doom_bank PAYLOAD_FILE SOURCE_FILE [WAV_FOLDER]\n";
        return 2;
    }
    std::vector<std::uint8_t> payload;
    Put(payload, std::size(Sounds), 4);
    for (const TSound& sound : Sounds) {
        const std::vector<std::uint8_t> image = WavImage(sound);
        const std::string name = sound.Name;
        Put(payload, static_cast<std::uint32_t>(name.size()), 4);
        payload.insert(payload.end(), name.begin(), name.end());
        Put(payload, static_cast<std::uint32_t>(image.size()), 4);
        payload.insert(payload.end(), image.begin(), image.end());
        if (argc == 4 && !WriteFile(std::string(argv[3]) + "/" + name + ".wav", image)) {
            std::cerr << "make_doom_bank: cannot write " << argv[3] << "/" << name << ".wav\n";
            return 1;
        }
    }
    if (!WriteFile(argv[1], payload) || !WriteSource(argv[2], payload)) {
        std::cerr << "make_doom_bank: cannot write " << argv[1] << " or " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
