// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSoundOutput on an SDL audio device: 16-bit samples at the device's rate, short buffers. The
// SDL library is loaded when the device is first opened, not with the program: a player who
// hears nothing never pays for it, and without the library the output stays silent.
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/SoundOutput.h"

struct TSdlAudioLibrary;

class TSdlSoundOutput : public TSoundOutput {
public:
    // `library` names the SDL shared library to load (tests give one that does not exist).
    explicit TSdlSoundOutput(std::string library = DefaultLibrary);
    ~TSdlSoundOutput() override;
    TSdlSoundOutput(const TSdlSoundOutput&) = delete;
    TSdlSoundOutput& operator=(const TSdlSoundOutput&) = delete;

    static constexpr const char* DefaultLibrary = "libSDL2-2.0.so.0";

    // Each returns at once. Until the device is open they begin opening it in the background;
    // the last sound and a beep asked for meanwhile start as soon as it is open.
    void Play(const std::uint8_t* image, std::size_t size) override;
    void Stop() override;
    void Beep() override;

    // Opens the device unless that was tried before and waits for it; false when there is none.
    bool Open();
    // Begins opening the device (loading SDL first) on a thread of its own and returns at once,
    // so that the window thread never waits for the library or for a sound server. Ends a hold.
    void OpenInBackground();
    // While held, sounds asked for wait without opening the device; the release opens it in the
    // background when one is waiting.
    void HoldOpening();
    void ReleaseOpening();
    // The device's rate, channels and buffer length in frames; 0 until Open returned true.
    int DeviceRate() const { return Rate; }
    int DeviceChannels() const { return Channels; }
    int BufferFrames() const { return Frames; }

    // The samples Play would hand to the device for an image, in the device's format (interleaved
    // 16-bit); empty for an image that plays nothing. Needs the device open.
    std::vector<std::int16_t> Convert(const std::uint8_t* image, std::size_t size) const;

private:
    struct TVoice {
        std::vector<std::int16_t> Samples;
        std::size_t Position = 0;
    };
    static void Callback(void* self, std::uint8_t* stream, int length);
    // Puts samples into a voice under the device's lock; the old samples are freed after it.
    void Start(TVoice& voice, std::vector<std::int16_t> samples);

    // Loads the library and opens the device; runs on the opening thread.
    bool OpenDevice();
    // Starts the opening thread; needs Guard held and the state Untried.
    void BeginOpening();
    // Waits for the opening thread, if there is one; its results are then in place.
    void JoinOpener();

    enum class TState { Untried, Opening, Open, Unavailable };
    std::string Library;
    const TSdlAudioLibrary* Sdl = nullptr;  // set by the opening thread, read once Open
    std::mutex Guard;                       // the state, the waiting requests, starting a voice
    TState State = TState::Untried;
    std::thread Opener;
    // What was asked for while the device was opening.
    std::vector<std::uint8_t> WaitingImage;
    bool SoundWaiting = false, BeepWaiting = false;
    bool Held = false;
    std::uint32_t Device = 0;
    int Rate = 0, Channels = 0, Frames = 0;
    TVoice Sound, Alert;
    std::vector<std::int16_t> BeepSamples;  // made at the first beep, at the device's rate
    const std::vector<std::int16_t>& BeepAtDeviceRate();
};
