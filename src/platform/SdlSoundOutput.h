#pragma once
// TSoundOutput on an SDL audio device: 16-bit samples at the device's rate, short buffers.
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/SoundOutput.h"

class TSdlSoundOutput : public TSoundOutput {
public:
    TSdlSoundOutput() = default;
    ~TSdlSoundOutput() override;
    TSdlSoundOutput(const TSdlSoundOutput&) = delete;
    TSdlSoundOutput& operator=(const TSdlSoundOutput&) = delete;

    void Play(const std::uint8_t* image, std::size_t size) override;
    void Stop() override;
    void Beep() override;

    // Opens the device unless that was tried before; false when there is none. Waits for an
    // opening that OpenInBackground began.
    bool Open();
    // Begins opening the device on a thread of its own and returns at once, so that the program's
    // start-up and the device's (a sound server may take a while to answer) overlap.
    void OpenInBackground();
    // The device's rate, channels and buffer length in frames; 0 until it is open.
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

    void OpenDevice();
    // Waits for the opening thread, if there is one; its results are then in place.
    void JoinOpener();

    enum class TState { Untried, Open, Unavailable };
    TState State = TState::Untried;
    std::thread Opener;
    std::uint32_t Device = 0;
    int Rate = 0, Channels = 0, Frames = 0;
    TVoice Sound, Alert;
    std::vector<std::int16_t> BeepSamples;  // made once the device's rate is known
};
