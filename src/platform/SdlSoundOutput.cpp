// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlSoundOutput.h"

#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <utility>

// The SDL functions the output calls, from the library loaded when a sound is first asked for.
struct TSdlAudioLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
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

// The playable samples of an image, or nothing.
std::optional<TWavFormat> Playable(const TSoundImage& image) {
    if (!image) return std::nullopt;
    std::optional<TWavFormat> wav = ParseWavImage(image->data(), image->size());
    if (wav && wav->SampleBytes == 0) return std::nullopt;
    return wav;
}
}  // namespace

void TSoundOutput::PlayCopy(const std::uint8_t* image, std::size_t size) noexcept {
    try {
        Play(image && size ? std::make_shared<const std::vector<std::uint8_t>>(image, image + size)
                           : nullptr);
    } catch (...) {
        Stop();  // no memory for the copy: as silent as an image that plays nothing
    }
}

TSdlSoundOutput::TSdlSoundOutput(std::string library, std::chrono::milliseconds linger)
    : Library(std::move(library)), Linger(linger) {}

TSdlSoundOutput::~TSdlSoundOutput() {
    {
        const std::lock_guard lock(Guard);
        Quit = true;
        Woken.notify_all();
    }
    if (Keeper.joinable()) Keeper.join();
    if (DeviceState == TDevice::Open) CloseDevice();
    delete Sdl;
}

// ---- the keeper ----

void TSdlSoundOutput::Wake() {
    if (Held) return;
    if (!Keeper.joinable()) Keeper = std::thread([this] { Keep(); });
    Woken.notify_all();
}

bool TSdlSoundOutput::WantsDevice() const {
    return !Held && (SoundWaiting || BeepWaiting || OpenAsked);
}

void TSdlSoundOutput::Keep() {
    std::unique_lock lock(Guard);
    // When the open device was first seen silent; the epoch while it sounds.
    std::chrono::steady_clock::time_point silentSince{};
    const auto poll = std::max(Linger / 4, std::chrono::milliseconds(5));
    while (!Quit) {
        if (LibraryState == TLibrary::Unloaded && WantsDevice()) {
            Busy = true;
            lock.unlock();
            const bool loaded = LoadLibrary();
            lock.lock();
            Busy = false;
            LibraryState = loaded ? TLibrary::Loaded : TLibrary::Missing;
            continue;
        }
        if (LibraryState == TLibrary::Missing || DeviceState == TDevice::Unavailable) {
            // Silent for good: nothing that waits will ever play.
            SoundWaiting = BeepWaiting = OpenAsked = false;
            WaitingImage.reset();
            Attempted.notify_all();
            Woken.wait(lock, [this] { return Quit; });
            break;
        }
        if (LibraryState == TLibrary::Loaded && DeviceState == TDevice::Closed && WantsDevice()) {
            Busy = true;
            lock.unlock();
            const bool open = OpenDevice();
            lock.lock();
            Busy = false;
            if (!open) DeviceState = TDevice::Unavailable;
            OpenAsked = false;
            silentSince = {};
            Attempted.notify_all();
            continue;
        }
        if (DeviceState == TDevice::Open) {
            Sdl->LockAudioDevice(Device);
            const bool sounding = Voices.Sounding();
            Sdl->UnlockAudioDevice(Device);
            const auto now = std::chrono::steady_clock::now();
            if (sounding || std::exchange(Asked, false)) {
                silentSince = {};
            } else if (silentSince == decltype(silentSince){}) {
                silentSince = now;
                Sdl->PauseAudioDevice(Device, 1);
                Paused = true;
            } else if (now - silentSince >= Linger) {
                Busy = true;
                lock.unlock();
                CloseDevice();
                lock.lock();
                Busy = false;
                DeviceState = TDevice::Closed;
                // A sound asked for while the device closed waits for it to open again.
                continue;
            }
            // A sound cannot start or end unseen for longer than this while the device runs.
            Woken.wait_for(lock, poll);
            continue;
        }
        // Nothing to play: the keeper sleeps until it is asked for something.
        Woken.wait(lock);
    }
    if (Sdl && Sdl->TLSCleanup) Sdl->TLSCleanup();
}

bool TSdlSoundOutput::LoadLibrary() {
    // Until LibraryState says Loaded, only the keeper touches Sdl.
    const TSdlAudioLibrary* sdl = LoadSdlAudio(Library);
    if (!sdl) return false;
    // The program has its own handling of termination signals; SDL is not to take them.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Sdl = sdl;
    // Loading the library leaves freed memory behind that the game will not use again: it goes
    // back to the system.
    malloc_trim(0);
    return true;
}

bool TSdlSoundOutput::OpenDevice() {
    // The audio subsystem lives only as long as the device: some of SDL's drivers keep a thread
    // of their own awake while it is initialised.
    if (Sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = WantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = WantedFrames;
    want.callback = &TSdlSoundOutput::Callback;
    want.userdata = this;
    const std::uint32_t device =
        Sdl->OpenAudioDevice(nullptr, 0, &want, &have,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        Sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens the device paused: its thread plays silence, without calling back, until the
    // waiting sound is handed over, at once.
    const std::lock_guard lock(Guard);
    Device = device;
    Rate = have.freq;
    Channels = std::clamp<int>(have.channels, 1, 8);
    Frames = have.samples;
    Paused = true;
    DeviceState = TDevice::Open;
    Busy = false;
    HandOver();
    return true;
}

void TSdlSoundOutput::CloseDevice() {
    Sdl->CloseAudioDevice(Device);  // ends SDL's audio thread: no callback runs after this
    Sdl->QuitSubSystem(SDL_INIT_AUDIO);
    TVoices played = std::exchange(Voices, {});
    // `played` frees what it holds here, outside the lock.
}

void TSdlSoundOutput::HandOver() {
    // The voices first, then the unpausing: SDL's first call back finds the sound there.
    Sdl->LockAudioDevice(Device);
    if (SoundWaiting) {
        Voices.Image = std::move(WaitingImage);
        Voices.Sound = TWavConverter(WaitingFormat, Rate, Channels);
    }
    if (BeepWaiting) {
        Voices.Alert = BeepAtDeviceRate();
        Voices.AlertAt = 0;
    }
    const bool sounding = Voices.Sounding();
    Sdl->UnlockAudioDevice(Device);
    SoundWaiting = BeepWaiting = false;
    WaitingImage.reset();
    if (sounding) Unpause();
}

void TSdlSoundOutput::Unpause() {
    if (!Paused) return;
    Sdl->LockAudioDevice(Device);
    Unpaused = true;
    Sdl->UnlockAudioDevice(Device);
    Sdl->PauseAudioDevice(Device, 0);
    Paused = false;
}

int TSdlSoundOutput::LateStarts() const {
    return Late.load();
}

TSdlSoundOutput::TBeepSamples TSdlSoundOutput::BeepAtDeviceRate() {
    const std::size_t frames = static_cast<std::size_t>(Rate) * 160 / 1000;
    if (!BeepSamples || BeepSamples->size() != frames * static_cast<std::size_t>(Channels))
        BeepSamples = std::make_shared<const std::vector<std::int16_t>>(MakeBeep(Rate, Channels));
    return BeepSamples;
}

// ---- what the window thread asks for ----

void TSdlSoundOutput::Play(TSoundImage image) noexcept {
    TVoices played;  // what played before, freed once the locks are given back
    try {
        const std::optional<TWavFormat> wav = Playable(image);
        if (!wav) {
            Stop();
            return;
        }
        const std::lock_guard lock(Guard);
        if (DeviceState == TDevice::Open && !Busy) {
            TWavConverter sound(*wav, Rate, Channels);
            Sdl->LockAudioDevice(Device);
            std::swap(played.Image, Voices.Image);
            Voices.Image = std::move(image);
            Voices.Sound = sound;
            Sdl->UnlockAudioDevice(Device);
            Asked = true;
            Unpause();
            return;
        }
        if (LibraryState == TLibrary::Missing || DeviceState == TDevice::Unavailable) return;
        played.Image = std::exchange(WaitingImage, std::move(image));
        WaitingFormat = *wav;
        SoundWaiting = true;
        Wake();
    } catch (...) {
        // Only the keeper's thread can fail to start: the sound is not heard.
    }
}

void TSdlSoundOutput::Stop() noexcept {
    // What played and what waited are freed once the lock is given back.
    TSoundImage played, waiting;
    const std::lock_guard lock(Guard);
    if (DeviceState == TDevice::Open && !Busy) {
        Sdl->LockAudioDevice(Device);
        played = std::exchange(Voices.Image, nullptr);
        Voices.Sound = {};
        Sdl->UnlockAudioDevice(Device);
    }
    SoundWaiting = false;
    waiting = std::exchange(WaitingImage, nullptr);
}

void TSdlSoundOutput::Beep() noexcept {
    try {
        const std::lock_guard lock(Guard);
        if (DeviceState == TDevice::Open && !Busy) {
            TBeepSamples beep = BeepAtDeviceRate();
            Sdl->LockAudioDevice(Device);
            std::swap(Voices.Alert, beep);
            Voices.AlertAt = 0;
            Sdl->UnlockAudioDevice(Device);
            Asked = true;
            Unpause();
            return;
        }
        if (LibraryState == TLibrary::Missing || DeviceState == TDevice::Unavailable) return;
        BeepWaiting = true;
        Wake();
    } catch (...) {
        // No memory for the beep, or no thread to open the device: it is not heard.
    }
}

bool TSdlSoundOutput::Open() {
    std::unique_lock lock(Guard);
    if (DeviceState == TDevice::Open) return true;
    if (LibraryState == TLibrary::Missing || DeviceState == TDevice::Unavailable) return false;
    Held = false;
    OpenAsked = true;
    Wake();
    Attempted.wait(lock, [this] { return !OpenAsked; });
    return DeviceState == TDevice::Open;
}

void TSdlSoundOutput::OpenInBackground() {
    const std::lock_guard lock(Guard);
    Held = false;
    if (DeviceState == TDevice::Open) {
        Asked = true;  // a sound is near: the device stays open a linger longer
        return;
    }
    if (LibraryState == TLibrary::Missing || DeviceState == TDevice::Unavailable) return;
    OpenAsked = true;
    Wake();
}

void TSdlSoundOutput::HoldOpening() {
    const std::lock_guard lock(Guard);
    Held = true;
}

void TSdlSoundOutput::ReleaseOpening() {
    const std::lock_guard lock(Guard);
    Held = false;
    if (WantsDevice()) Wake();
}

int TSdlSoundOutput::DeviceRate() const {
    const std::lock_guard lock(Guard);
    return Rate;
}

int TSdlSoundOutput::DeviceChannels() const {
    const std::lock_guard lock(Guard);
    return Channels;
}

int TSdlSoundOutput::BufferFrames() const {
    const std::lock_guard lock(Guard);
    return Frames;
}

bool TSdlSoundOutput::LibraryLoaded() const {
    const std::lock_guard lock(Guard);
    return LibraryState == TLibrary::Loaded;
}

bool TSdlSoundOutput::DeviceOpen() const {
    const std::lock_guard lock(Guard);
    return DeviceState == TDevice::Open;
}

std::vector<std::int16_t> TSdlSoundOutput::Convert(const std::uint8_t* image,
                                                   std::size_t size) const {
    int rate = 0, channels = 0;
    {
        const std::lock_guard lock(Guard);
        rate = Rate;
        channels = Channels;
    }
    const std::optional<TWavFormat> wav = ParseWavImage(image, size);
    if (!wav || rate == 0) return {};
    return ConvertWav(*wav, rate, channels);
}

// ---- SDL's audio thread ----

void TSdlSoundOutput::Callback(void* self, std::uint8_t* stream, int length) {
    // Runs under the device's lock; everything it reads is handed over under that lock.
    auto& out = *static_cast<TSdlSoundOutput*>(self);
    TVoices& voices = out.Voices;
    // Unpaused for a sound that is not there yet: it starts a buffer late.
    if (std::exchange(out.Unpaused, false) && !voices.Sounding()) ++out.Late;
    std::memset(stream, 0, static_cast<std::size_t>(length));
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t n = static_cast<std::size_t>(length) / 2;
    voices.Sound.Read(samples, n / static_cast<std::size_t>(voices.Sound.Channels()));
    if (!voices.Alert) return;
    const std::vector<std::int16_t>& alert = *voices.Alert;
    for (std::size_t i = 0; i < n && voices.AlertAt < alert.size(); ++i) {
        const int value = samples[i] + alert[voices.AlertAt++];
        samples[i] = static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
    }
}

// ---- the process's output ----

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
