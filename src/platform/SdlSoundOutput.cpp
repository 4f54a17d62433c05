#include "platform/SdlSoundOutput.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "platform/WavImage.h"

namespace {
// 512 frames at 22050 Hz: a buffer of 23 ms, so a sound starts about as soon as it is asked for.
constexpr int WantedRate = 22050;
constexpr int WantedFrames = 512;

// The alert: a soft two-partial ding of 160 ms.
std::vector<std::int16_t> MakeBeep(int rate, int channels) {
    const int frames = rate * 160 / 1000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * channels);
    const double twoPi = 2.0 * std::numbers::pi;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (frames - i) / (0.010 * rate));
        const double envelope = attack * release * std::exp(-t / 0.060);
        const double tone = std::sin(twoPi * 880.0 * t) + 0.25 * std::sin(twoPi * 1760.0 * t);
        const auto value = static_cast<std::int16_t>(std::lround(9000.0 * envelope * tone));
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i) * channels + c] = value;
    }
    return samples;
}
}  // namespace

TSdlSoundOutput::~TSdlSoundOutput() {
    JoinOpener();
    if (State != TState::Open) return;
    SDL_CloseAudioDevice(Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TSdlSoundOutput::JoinOpener() {
    if (Opener.joinable()) Opener.join();
}

void TSdlSoundOutput::OpenInBackground() {
    if (State != TState::Untried || Opener.joinable()) return;
    // Until the thread is joined, only it touches the device's state.
    Opener = std::thread([this] { OpenDevice(); });
}

bool TSdlSoundOutput::Open() {
    JoinOpener();
    if (State == TState::Untried) OpenDevice();
    return State == TState::Open;
}

void TSdlSoundOutput::OpenDevice() {
    State = TState::Unavailable;
    // The program has its own handling of termination signals; SDL is not to take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = WantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = WantedFrames;
    want.callback = &TSdlSoundOutput::Callback;
    want.userdata = this;
    Device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Rate = have.freq;
    Channels = have.channels;
    Frames = have.samples;
    BeepSamples = MakeBeep(Rate, Channels);
    State = TState::Open;
    SDL_PauseAudioDevice(Device, 0);
}

std::vector<std::int16_t> TSdlSoundOutput::Convert(const std::uint8_t* image,
                                                   std::size_t size) const {
    std::vector<std::int16_t> out;
    const std::optional<TWavFormat> wav = ParseWavImage(image, size);
    if (!wav || wav->SampleBytes == 0 || State != TState::Open) return out;
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, wav->BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                                         static_cast<Uint8>(wav->Channels), wav->SampleRate,
                                         AUDIO_S16SYS, static_cast<Uint8>(Channels), Rate);
    if (needed < 0) return out;
    // The conversion works in place in a buffer len_mult times the input, counted in an int: a
    // longer sound plays as far as that reaches.
    const std::size_t limit =
        static_cast<std::size_t>(INT_MAX) / static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    std::size_t bytes = std::min(wav->SampleBytes, limit);
    bytes -= bytes % static_cast<std::size_t>(wav->FrameBytes());
    std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::copy_n(wav->Samples, bytes, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (needed == 1 && SDL_ConvertAudio(&cvt) != 0) return out;
    const std::size_t converted = needed == 1 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
    // A few frames at a high rate can resample to nothing at all.
    out.resize(converted / 2);
    if (!out.empty()) std::memcpy(out.data(), buffer.data(), out.size() * 2);
    return out;
}

void TSdlSoundOutput::Start(TVoice& voice, std::vector<std::int16_t> samples) {
    SDL_LockAudioDevice(Device);
    std::swap(voice.Samples, samples);
    voice.Position = 0;
    SDL_UnlockAudioDevice(Device);
    // `samples` now holds what played before; it is freed here, outside the lock.
}

void TSdlSoundOutput::Play(const std::uint8_t* image, std::size_t size) {
    if (!Open()) return;
    Start(Sound, Convert(image, size));
}

void TSdlSoundOutput::Stop() {
    JoinOpener();
    if (State != TState::Open) return;
    Start(Sound, {});
}

void TSdlSoundOutput::Beep() {
    if (!Open()) return;
    Start(Alert, BeepSamples);
}

void TSdlSoundOutput::Callback(void* self, std::uint8_t* stream, int length) {
    auto& out = *static_cast<TSdlSoundOutput*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t n = static_cast<std::size_t>(length) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        int value = 0;
        for (TVoice* voice : {&out.Sound, &out.Alert})
            if (voice->Position < voice->Samples.size()) value += voice->Samples[voice->Position++];
        samples[i] = static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
    }
}

namespace {
TSoundOutput* Replacement = nullptr;

TSdlSoundOutput& Device() {
    static TSdlSoundOutput device;
    return device;
}
}  // namespace

TSoundOutput& SystemSoundOutput() {
    if (Replacement) return *Replacement;
    return Device();
}

void OpenSystemSoundOutputEarly() {
    if (!Replacement) Device().OpenInBackground();
}

void SetSystemSoundOutput(TSoundOutput* output) {
    Replacement = output;
}
