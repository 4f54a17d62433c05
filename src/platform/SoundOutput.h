// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speakers: one sound at a time from a WAV file image in memory, and the alert beep.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A WAV file image shared by whoever holds it and the output playing it: the output reads it
// while the sound plays, after Play has returned, and never copies it.
using TSoundImage = std::shared_ptr<const std::vector<std::uint8_t>>;

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;

    // Starts playing a complete WAV file image and returns at once, whatever its length;
    // whatever was playing is cut off. An image that is empty, absent or not a playable WAV plays
    // nothing, so it only stops the sound before it. None of these three throws: whatever goes
    // wrong in sound ends in silence.
    virtual void Play(TSoundImage image) noexcept = 0;
    // Silences the sound that is playing, if any.
    virtual void Stop() noexcept = 0;
    // The alert sound: a short beep of its own, heard over a sound that is playing, which goes on.
    virtual void Beep() noexcept = 0;

    // Plays a copy of `size` bytes at `image`, for callers that do not keep their image.
    void PlayCopy(const std::uint8_t* image, std::size_t size) noexcept;
};

// The output of this process: the sound device, opened while a sound plays. Without a device it
// stays silent, and nothing is reported.
TSoundOutput& SystemSoundOutput();
// Begins opening the device (and loading its library) on a thread of its own and returns at
// once, so that a sound that may soon be asked for need not wait for it; without a sound soon
// after, the device closes again. A program that never calls this, and plays nothing, never
// loads the library.
void PrepareSystemSoundOutput();
// For the program's start-up: until the release, sounds asked of the device wait for it without
// loading anything, so that the library loads once the window is up rather than beside it. The
// release begins the opening when a sound is waiting; PrepareSystemSoundOutput releases too.
void HoldSystemSoundOutput();
void ReleaseSystemSoundOutput();
// Puts another output in the device's place (a recorder, in tests); nullptr gives the device
// back.
void SetSystemSoundOutput(TSoundOutput* output);
