// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkinCheck.h"

#include <sys/stat.h>

#include <cctype>
#include <ostream>

#include "DebugFile.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/WavImage.h"
#include "skinfiles/SkinFolder.h"
#include "skinfiles/SkinStrip.h"
#include "sound/WaveList.h"

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void PrintStrip(const std::string& folder, const TSkinStrip& strip, std::ostream& out) {
    out << "strip: " << strip.BaseName << ' ';
    const std::string want =
        " (want " + std::to_string(strip.Width()) + 'x' + std::to_string(strip.Height()) + ")";
    const TStripRead read = ReadSkinStrip(SkinFilePath(folder, strip.FileName()), strip);
    switch (read.Result) {
        case TStripLoad::Missing:
            // Something that is there but is no file, a pipe or a device, is why it counts so.
            out << "missing" << (read.Reason.empty() ? "" : ": " + read.Reason) << '\n';
            break;
        case TStripLoad::Invalid:
            // A size alone is a bitmap of the wrong size; anything else says what is wrong.
            if (read.WrongSize)
                out << "invalid " << read.Reason << want << '\n';
            else
                out << "invalid, " << read.Reason << want << '\n';
            break;
        case TStripLoad::Loaded:
            out << "ok\n";
            break;
    }
}

void PrintWave(const std::string& folder, const char* file, std::ostream& out) {
    out << "wave: " << Lower(FileBaseName(file)) << ' ';
    const std::string path = SkinFilePath(folder, file);
    if (path.empty()) {
        out << "missing\n";
        return;
    }
    const fileio::TReadResult read = fileio::ReadFile(path, MaxWaveFileSize);
    switch (read.Status) {
        case fileio::TReadStatus::Missing:
        case fileio::TReadStatus::NotRegular:
            out << "missing: " << read.Reason << '\n';
            return;
        case fileio::TReadStatus::TooLarge:
            out << "invalid, larger than " << MaxWaveFileSize << " bytes\n";
            return;
        case fileio::TReadStatus::Failed:
            out << "invalid, " << read.Reason << '\n';
            return;
        case fileio::TReadStatus::Ok:
            break;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.Bytes.data());
    if (!ParseWavImage(bytes, read.Bytes.size()))
        out << "invalid\n";
    else
        out << "ok bytes=" << read.Bytes.size() << '\n';
}

void PrintColor(const std::string& folder, std::ostream& out) {
    out << "color: ";
    const std::int32_t value = ReadSkinColorValue(SkinFilePath(folder, SkinColorFile));
    const TColorValue color = DecodeColorValue(value);
    if (value == ButtonFaceColorValue)
        out << "default\n";
    else if (color.System)
        out << "system " << color.SystemIndex << '\n';
    else
        out << int(color.R) << ',' << int(color.G) << ',' << int(color.B) << '\n';
}
}  // namespace

void PrintSkinReport(const std::string& folder, std::ostream& out) {
    struct stat info {};
    if (folder.empty() || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw TRefusal("no skin folder at " + folder);
    const std::string dir = folder.back() == '/' ? folder : folder + '/';
    for (const TSkinStrip& strip : {MinesStrip, SmilesStrip, NumbersStrip})
        PrintStrip(dir, strip, out);
    for (const char* file : SkinWaveFiles) PrintWave(dir, file, out);
    PrintColor(dir, out);
}
