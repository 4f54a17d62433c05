// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WaveList.h"

#include <iterator>

#include "platform/FileIO.h"
#include "platform/Paths.h"

// The output shares a wave's image while it plays it (SoundOutput.h), so freeing a wave that is
// playing, as Clear does when a skin is applied again during a long sound, leaves the sound
// playing to its end.

TWave::TWave(const std::string& fileName) {
    if (fileName.empty()) return;
    Name = FileBaseName(fileName);
    // A pipe, a device or a file over the bound is no sound: the wave stays empty.
    const fileio::TReadResult read = fileio::ReadFile(fileName, MaxWaveFileSize);
    if (read.Ok()) SetData({read.Bytes.begin(), read.Bytes.end()});
}

const std::vector<std::uint8_t>& TWave::Data() const {
    static const std::vector<std::uint8_t> none;
    return Contents ? *Contents : none;
}

void TWave::SetData(std::vector<std::uint8_t> data) {
    if (data.empty())
        Contents.reset();
    else
        Contents = std::make_shared<const std::vector<std::uint8_t>>(std::move(data));
}

TListIndexError::TListIndexError(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}

TWaveList::~TWaveList() {
    Clear();
}

void TWaveList::CheckIndex(int index, int last) const {
    if (index < 0 || index > last) throw TListIndexError(index);
}

TWave& TWaveList::Items(int index) {
    CheckIndex(index, Count() - 1);
    return *Waves[static_cast<std::size_t>(index)];
}

const TWave& TWaveList::Items(int index) const {
    CheckIndex(index, Count() - 1);
    return *Waves[static_cast<std::size_t>(index)];
}

void TWaveList::Add(const std::string& fileName) {
    Insert(Count(), fileName);
}

void TWaveList::Insert(int index, const std::string& fileName) {
    CheckIndex(index, Count());
    auto wave = std::make_unique<TWave>(fileName);
    Waves.insert(Waves.begin() + index, std::move(wave));
}

void TWaveList::Delete(int index) {
    CheckIndex(index, Count() - 1);
    Waves.erase(Waves.begin() + index);
}

void TWaveList::Clear() {
    Waves.clear();
}

void TWaveList::Play(int index) {
    const TWave& wave = Items(index);
    Out().Play(wave.Image());
}

void TWaveList::Stop() {
    Out().Stop();
}

namespace {
// Reads the payload front to back; every length is checked against what is left before it is
// used, so a damaged payload ends in an error and never in a read outside it.
class TPayloadReader {
public:
    explicit TPayloadReader(std::span<const std::uint8_t> payload) : Payload(payload) {}

    std::size_t Left() const { return Payload.size() - At; }

    std::int32_t Int(const char* what, int record) {
        if (Left() < 4) Fail(std::string("ends inside the ") + what, record);
        const std::uint8_t* p = Payload.data() + At;
        At += 4;
        return static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16 |
                                         static_cast<std::uint32_t>(p[3]) << 24);
    }

    // A length field: not negative and not past the end.
    std::size_t Length(const char* what, int record) {
        const std::int32_t n = Int(what, record);
        if (n < 0)
            Fail(std::string("has a negative ") + what + " (" + std::to_string(n) + ")", record);
        if (static_cast<std::size_t>(n) > Left())
            Fail(std::string("has a ") + what + " of " + std::to_string(n) + " bytes, but only " +
                     std::to_string(Left()) + " follow",
                 record);
        return static_cast<std::size_t>(n);
    }

    std::span<const std::uint8_t> Bytes(std::size_t n) {
        const auto bytes = Payload.subspan(At, n);
        At += n;
        return bytes;
    }

    [[noreturn]] void Fail(const std::string& what, int record) const {
        throw TWaveStreamError("Damaged sound bank: wave " + std::to_string(record + 1) + " " +
                               what + " (at byte " + std::to_string(At) + ")");
    }

private:
    std::span<const std::uint8_t> Payload;
    std::size_t At = 0;
};

void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}
}  // namespace

void TWaveList::ReadWaves(std::span<const std::uint8_t> payload) {
    if (payload.empty()) return;
    TPayloadReader in(payload);
    if (in.Left() < 4) throw TWaveStreamError("Damaged sound bank: it ends inside its count");
    const std::int32_t count = in.Int("count", -1);
    if (count <= 0) return;
    // Each record takes at least its two length fields.
    if (static_cast<std::size_t>(count) > in.Left() / 8)
        throw TWaveStreamError("Damaged sound bank: it announces " + std::to_string(count) +
                               " waves, more than its " + std::to_string(payload.size()) +
                               " bytes can hold");
    std::vector<std::unique_ptr<TWave>> read;
    read.reserve(static_cast<std::size_t>(count));
    for (int record = 0; record < count; ++record) {
        auto wave = std::make_unique<TWave>();
        const auto name = in.Bytes(in.Length("name length", record));
        std::size_t end = 0;
        while (end < name.size() && name[end] != 0) ++end;
        wave->Name.assign(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(end));
        const auto data = in.Bytes(in.Length("wave size", record));
        wave->SetData({data.begin(), data.end()});
        read.push_back(std::move(wave));
    }
    Waves.insert(Waves.end(), std::make_move_iterator(read.begin()),
                 std::make_move_iterator(read.end()));
}

void TWaveList::WriteWaves(std::vector<std::uint8_t>& stream) const {
    if (Waves.empty()) return;
    PutInt(stream, Count());
    for (const auto& wave : Waves) {
        PutInt(stream, static_cast<std::int32_t>(wave->Name.size()));
        stream.insert(stream.end(), wave->Name.begin(), wave->Name.end());
        const std::vector<std::uint8_t>& data = wave->Data();
        PutInt(stream, static_cast<std::int32_t>(data.size()));
        stream.insert(stream.end(), data.begin(), data.end());
    }
}
