// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlSoundOutput.h"

#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <utility>

#include "platform/WavImage.h"

// The SDL functions the output calls, from the library loaded at the first opening.
struct TSdlAudioLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
    // Frees what SDL keeps for the calling thread (its error text); a thread SDL did not make
    // has to call it before it ends. Absent from old libraries, which then keep that little.
    decltype(&SDL_TLSCleanup) TLSCleanup;
};

namespace {
// The library's functions, or nullptr when it cannot be loaded or lacks one of them. The library
// stays loaded for the rest of the process: its threads and handlers may outlive any one output.
const TSdlAudioLibrary* LoadSdlAudio(const std::string& name) {
    // Lazy binding: the library and the thirty it needs resolve only the functions called.
    void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) return nullptr;
    auto* sdl = new TSdlAudioLibrary;
    bool complete = true;
    auto take = [&](auto& function, const char* symbol) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, symbol));
        complete = complete && function;
    };
    take(sdl->SetHint, "SDL_SetHint");
    take(sdl->InitSubSystem, "SDL_InitSubSystem");
    take(sdl->QuitSubSystem, "SDL_QuitSubSystem");
    take(sdl->OpenAudioDevice, "SDL_OpenAudioDevice");
    take(sdl->CloseAudioDevice, "SDL_CloseAudioDevice");
    take(sdl->PauseAudioDevice, "SDL_PauseAudioDevice");
    take(sdl->LockAudioDevice, "SDL_LockAudioDevice");
    take(sdl->UnlockAudioDevice, "SDL_UnlockAudioDevice");
    take(sdl->BuildAudioCVT, "SDL_BuildAudioCVT");
    take(sdl->ConvertAudio, "SDL_ConvertAudio");
    sdl->TLSCleanup = reinterpret_cast<decltype(&SDL_TLSCleanup)>(dlsym(handle, "SDL_TLSCleanup"));
    if (complete) return sdl;
    delete sdl;
    return nullptr;
}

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

TSdlSoundOutput::TSdlSoundOutput(std::string library) : Library(std::move(library)) {}

TSdlSoundOutput::~TSdlSoundOutput() {
    JoinOpener();
    if (State != TState::Open) return;
    Sdl->CloseAudioDevice(Device);
    Sdl->QuitSubSystem(SDL_INIT_AUDIO);
    delete Sdl;
}

void TSdlSoundOutput::JoinOpener() {
    if (Opener.joinable()) Opener.join();
}

void TSdlSoundOutput::BeginOpening() {
    State = TState::Opening;
    Opener = std::thread([this] {
        const bool open = OpenDevice();
        const std::lock_guard lock(Guard);
        State = open ? TState::Open : TState::Unavailable;
        if (open && SoundWaiting) Start(Sound, Convert(WaitingImage.data(), WaitingImage.size()));
        if (open && BeepWaiting) Start(Alert, BeepAtDeviceRate());
        SoundWaiting = BeepWaiting = false;
        WaitingImage = {};
        if (open && Sdl->TLSCleanup) Sdl->TLSCleanup();
        // Loading the library and opening the device leave freed memory behind that the game
        // will not use again: it goes back to the system.
        malloc_trim(0);
    });
}

void TSdlSoundOutput::OpenInBackground() {
    const std::lock_guard lock(Guard);
    Held = false;
    if (State == TState::Untried) BeginOpening();
}

void TSdlSoundOutput::HoldOpening() {
    const std::lock_guard lock(Guard);
    Held = true;
}

void TSdlSoundOutput::ReleaseOpening() {
    const std::lock_guard lock(Guard);
    Held = false;
    if (State == TState::Untried && (SoundWaiting || BeepWaiting)) BeginOpening();
}

bool TSdlSoundOutput::Open() {
    OpenInBackground();
    JoinOpener();
    return State == TState::Open;
}

bool TSdlSoundOutput::OpenDevice() {
    // Until State says Open, only this thread touches the library and the device.
    const TSdlAudioLibrary* sdl = LoadSdlAudio(Library);
    if (!sdl) return false;
    // The program has its own handling of termination signals; SDL is not to take them.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const auto fail = [sdl] {
        if (sdl->TLSCleanup) sdl->TLSCleanup();
        delete sdl;
        return false;
    };
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return fail();
    SDL_AudioSpec want{}, have{};
    want.freq = WantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = WantedFrames;
    want.callback = &TSdlSoundOutput::Callback;
    want.userdata = this;
    Device =
        sdl->OpenAudioDevice(nullptr, 0, &want, &have,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (Device == 0) {
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return fail();
    }
    Sdl = sdl;
    Rate = have.freq;
    Channels = have.channels;
    Frames = have.samples;
    Sdl->PauseAudioDevice(Device, 0);
    return true;
}

std::vector<std::int16_t> TSdlSoundOutput::Convert(const std::uint8_t* image,
                                                   std::size_t size) const {
    std::vector<std::int16_t> out;
    const std::optional<TWavFormat> wav = ParseWavImage(image, size);
    if (!wav || wav->SampleBytes == 0 || !Sdl) return out;
    SDL_AudioCVT cvt;
    const int needed = Sdl->BuildAudioCVT(&cvt, wav->BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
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
    if (needed == 1 && Sdl->ConvertAudio(&cvt) != 0) return out;
    const std::size_t converted = needed == 1 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
    // A few frames at a high rate can resample to nothing at all.
    out.resize(converted / 2);
    if (!out.empty()) std::memcpy(out.data(), buffer.data(), out.size() * 2);
    return out;
}

const std::vector<std::int16_t>& TSdlSoundOutput::BeepAtDeviceRate() {
    if (BeepSamples.empty()) BeepSamples = MakeBeep(Rate, Channels);
    return BeepSamples;
}

void TSdlSoundOutput::Start(TVoice& voice, std::vector<std::int16_t> samples) {
    Sdl->LockAudioDevice(Device);
    std::swap(voice.Samples, samples);
    voice.Position = 0;
    Sdl->UnlockAudioDevice(Device);
    // `samples` now holds what played before; it is freed here, outside the lock.
}

void TSdlSoundOutput::Play(const std::uint8_t* image, std::size_t size) {
    const std::lock_guard lock(Guard);
    switch (State) {
        case TState::Open:
            Start(Sound, Convert(image, size));
            return;
        case TState::Untried:
            if (!Held) BeginOpening();
            [[fallthrough]];
        case TState::Opening:
            // The last sound asked for is the one that plays; the image may go once this returns.
            WaitingImage.assign(image, image + (image ? size : 0));
            SoundWaiting = true;
            return;
        case TState::Unavailable:
            return;
    }
}

void TSdlSoundOutput::Stop() {
    const std::lock_guard lock(Guard);
    if (State == TState::Open) {
        Start(Sound, {});
    } else {
        SoundWaiting = false;
        WaitingImage = {};
    }
}

void TSdlSoundOutput::Beep() {
    const std::lock_guard lock(Guard);
    switch (State) {
        case TState::Open:
            Start(Alert, BeepAtDeviceRate());
            return;
        case TState::Untried:
            if (!Held) BeginOpening();
            [[fallthrough]];
        case TState::Opening:
            BeepWaiting = true;
            return;
        case TState::Unavailable:
            return;
    }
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

void PrepareSystemSoundOutput() {
    if (!Replacement) Device().OpenInBackground();
}

void HoldSystemSoundOutput() {
    if (!Replacement) Device().HoldOpening();
}

void ReleaseSystemSoundOutput() {
    if (!Replacement) Device().ReleaseOpening();
}

void SetSystemSoundOutput(TSoundOutput* output) {
    Replacement = output;
}
