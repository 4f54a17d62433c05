// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSoundOutput on an SDL audio device: 16-bit samples at the device's rate, short buffers. The
// SDL library is loaded when a sound is first to be played, not with the program: a player who
// hears nothing never pays for it, and without the library the output stays silent.
//
// The device runs only while there is something to hear: it opens when a sound or a beep is to
// be played and closes once both have been silent for a while (`linger`), so that an idle game
// keeps no audio thread awake and no sound-server stream open. A sound is converted to the
// device's format a buffer at a time, on SDL's audio thread, straight from the WAV image it
// shares with its owner: Play returns at once and costs the same memory whatever the length.
//
// Opening and closing run on a thread of the output's own (the keeper), which sleeps without a
// timeout whenever the device is closed; the window thread never waits for the library, a sound
// server or the device.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/SoundOutput.h"
#include "platform/WavImage.h"

struct TSdlAudioLibrary;

class TSdlSoundOutput : public TSoundOutput {
public:
    static constexpr const char* DefaultLibrary = "libSDL2-2.0.so.0";
    // A second of silence before the device closes: the clicks of a game follow one another
    // closer than that, and each would otherwise wait for the device to open again.
    static constexpr std::chrono::milliseconds DefaultLinger{1000};

    // `library` names the SDL shared library to load (tests give one that does not exist).
    explicit TSdlSoundOutput(std::string library = DefaultLibrary,
                             std::chrono::milliseconds linger = DefaultLinger);
    ~TSdlSoundOutput() override;
    TSdlSoundOutput(const TSdlSoundOutput&) = delete;
    TSdlSoundOutput& operator=(const TSdlSoundOutput&) = delete;

    // Each returns at once. While the device is closed, a sound or a beep waits for the keeper
    // to open it; the last sound asked for meanwhile is the one that plays. Stop, and an image
    // that plays nothing, never load the library or open the device.
    void Play(TSoundImage image) noexcept override;
    void Stop() noexcept override;
    void Beep() noexcept override;

    // Opens the device (loading the library first) and waits for it; false when there is none.
    // It closes again once it has been silent for the linger.
    bool Open();
    // Begins opening the device (loading the library first) on the keeper thread and returns
    // at once, so that a sound soon after need not wait for it; the device stays paused until
    // that sound comes, and closes if none comes within the linger. Ends a hold.
    void OpenInBackground();
    // While held, sounds asked for wait without loading or opening anything; the release lets
    // the keeper open the device when one is waiting.
    void HoldOpening();
    void ReleaseOpening();

    // The device's rate, channels and buffer length in frames, as it was last opened; 0 until
    // it opened once.
    int DeviceRate() const;
    int DeviceChannels() const;
    int BufferFrames() const;
    bool LibraryLoaded() const;
    bool DeviceOpen() const;
    // How often SDL's first call back after the device was unpaused found nothing to play:
    // a sound then starts a buffer late. 0 while sounds are handed over before the unpausing.
    int LateStarts() const;

    // The samples the device is given for an image, in the device's format (interleaved 16-bit);
    // empty for an image that plays nothing. Needs the device opened once.
    std::vector<std::int16_t> Convert(const std::uint8_t* image, std::size_t size) const;

private:
    using TBeepSamples = std::shared_ptr<const std::vector<std::int16_t>>;
    // What the device plays; touched by SDL's audio thread under the device's lock.
    struct TVoices {
        TSoundImage Image;  // keeps the samples the converter reads
        TWavConverter Sound;
        TBeepSamples Alert;
        std::size_t AlertAt = 0;
        bool Sounding() const { return !Sound.Done() || (Alert && AlertAt < Alert->size()); }
    };
    static void Callback(void* self, std::uint8_t* stream, int length);

    void Keep();               // the keeper thread's loop
    void Wake();               // starts or wakes the keeper; needs Guard held
    bool LoadLibrary();        // without Guard, on the keeper
    bool OpenDevice();         // without Guard, on the keeper
    void CloseDevice();        // without Guard, on the keeper
    bool WantsDevice() const;  // needs Guard held
    void HandOver();           // needs Guard held and the device open
    TBeepSamples BeepAtDeviceRate();
    void Unpause();  // needs Guard held and the device open

    enum class TLibrary { Unloaded, Loaded, Missing };
    enum class TDevice { Closed, Open, Unavailable };

    const std::string Library;
    const std::chrono::milliseconds Linger;
    mutable std::mutex Guard;  // everything below but what SDL's thread reads
    std::condition_variable Woken, Attempted;
    std::thread Keeper;
    TLibrary LibraryState = TLibrary::Unloaded;
    TDevice DeviceState = TDevice::Closed;
    const TSdlAudioLibrary* Sdl = nullptr;
    bool Busy = false;  // the keeper is loading, opening or closing without Guard
    bool Held = false, Quit = false;
    bool OpenAsked = false;
    bool Paused = true;
    bool Asked = false;  // a sound or a beep was handed to the open device since the last look
    std::uint32_t Device = 0;
    int Rate = 0, Channels = 0, Frames = 0;
    // What was asked for while the device was closed.
    TSoundImage WaitingImage;
    TWavFormat WaitingFormat;
    bool SoundWaiting = false, BeepWaiting = false;
    TBeepSamples BeepSamples;  // at the device's rate
    TVoices Voices;
    bool Unpaused = false;  // under the device's lock: no call back since the unpausing
    std::atomic<int> Late{0};
};
