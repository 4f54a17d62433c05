#include "SkinCheck.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "DebugFile.h"
#include "platform/Paths.h"
#include "platform/WavImage.h"
#include "skinfiles/SkinFolder.h"

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void PrintStrip(const std::string& folder, const TSkinStrip& strip, std::ostream& out) {
    out << "strip: " << strip.BaseName << ' ';
    const std::string path = SkinFilePath(folder, strip.FileName());
    const std::string want =
        " (want " + std::to_string(strip.Width()) + 'x' + std::to_string(strip.Height()) + ")";
    if (path.empty()) {
        out << "missing\n";
        return;
    }
    const std::optional<TBmpSize> size = ReadBmpSize(path);
    if (!size)
        out << "invalid, not a bitmap" << want << '\n';
    else if (!strip.Fits(size->Width, size->Height))
        out << "invalid " << size->Width << 'x' << size->Height << want << '\n';
    else
        out << "ok\n";
}

void PrintWave(const std::string& folder, const char* file, std::ostream& out) {
    out << "wave: " << Lower(FileBaseName(file)) << ' ';
    const std::string path = SkinFilePath(folder, file);
    if (path.empty()) {
        out << "missing\n";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> image{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (!ParseWavImage(image.data(), image.size()))
        out << "invalid\n";
    else
        out << "ok bytes=" << image.size() << '\n';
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
