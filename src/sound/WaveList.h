// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ordered list of sounds held in memory, played by index, and "LesWaves", the form in which a
// list is stored: a count, then per wave its name and its whole WAV file image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/SoundOutput.h"

// The largest WAV file a skin's sound is read from: 16 MiB, over a minute and a half of 44.1 kHz
// 16-bit stereo and 33 times the built-in bank's largest wave. A larger file plays nothing.
inline constexpr std::uint64_t MaxWaveFileSize = 16u << 20;

// One sound: the complete image of a WAV file, exactly as read from disk.
class TWave {
public:
    // An empty, nameless wave for an empty file name. Otherwise Name is the file's base name and
    // the wave holds the file; a file that cannot be read (not a regular file, larger than
    // MaxWaveFileSize, unreadable) leaves it empty, without an error.
    explicit TWave(const std::string& fileName = {});

    std::string Name;

    // The image; empty for an empty wave.
    const std::vector<std::uint8_t>& Data() const;
    void SetData(std::vector<std::uint8_t> data);
    std::size_t Size() const { return Data().size(); }
    // The image as the output shares it while it plays: freeing the wave, or giving it other
    // data, leaves a sound that is playing to play on from it.
    const TSoundImage& Image() const { return Contents; }

private:
    TSoundImage Contents;  // null for an empty wave
};

// An index outside the list.
class TListIndexError : public std::out_of_range {
public:
    explicit TListIndexError(int index);
};

// A "LesWaves" payload that ends before its records do, or holds a negative length.
class TWaveStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TWaveList {
public:
    // Plays through the process's output (SystemSoundOutput at the time of each call).
    TWaveList() = default;
    // Plays through `output`.
    explicit TWaveList(TSoundOutput& output) : Output(&output) {}
    ~TWaveList();
    TWaveList(const TWaveList&) = delete;
    TWaveList& operator=(const TWaveList&) = delete;

    int Count() const { return static_cast<int>(Waves.size()); }
    // The wave at index 0 to Count - 1; TListIndexError for any other index.
    TWave& Items(int index);
    const TWave& Items(int index) const;

    void Add(const std::string& fileName);
    // index 0 to Count; TListIndexError otherwise.
    void Insert(int index, const std::string& fileName);
    void Delete(int index);
    void Clear();

    // Starts the wave at the index and returns at once; a later Play or Stop cuts it off. An
    // empty wave plays nothing, which stops the sound that was playing.
    void Play(int index);
    void Stop();

    // Appends the waves of a "LesWaves" payload to those the list holds. An empty payload (no
    // stored property) and a count of 0 or less add nothing. A damaged payload raises
    // TWaveStreamError and leaves the list as it was.
    void ReadWaves(std::span<const std::uint8_t> payload);
    // Appends the list's "LesWaves" payload to `stream`; an empty list stores no payload, so
    // nothing is written for it.
    void WriteWaves(std::vector<std::uint8_t>& stream) const;

private:
    void CheckIndex(int index, int last) const;

    TSoundOutput& Out() const { return Output ? *Output : SystemSoundOutput(); }

    TSoundOutput* Output = nullptr;
    std::vector<std::unique_ptr<TWave>> Waves;
};
