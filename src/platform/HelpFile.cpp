// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpFile.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/FileIO.h"
#include "platform/Paths.h"

std::string HelpFileName(const std::string& executablePath) {
    return FileBaseName(executablePath) + ".txt";
}

std::string HelpFileName() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return HelpFileName(error ? std::string("kestrove") : exe.string());
}

std::vector<std::string> HelpFilePlaces(const std::string& name, const std::string& exeDir,
                                        const std::vector<std::string>& languages) {
    const std::vector<std::string> dirs = ShippedDirs(exeDir);
    std::vector<std::string> places;
    for (const std::string& language : languages)
        for (const std::string& dir : dirs) places.push_back(dir + "help/" + language + "/" + name);
    places.push_back(name);
    for (const std::string& dir : dirs) places.push_back(dir + name);
    return places;
}

std::string FindHelpFile(const std::string& name, const std::string& exeDir,
                         const std::vector<std::string>& languages) {
    for (const std::string& place : HelpFilePlaces(name, exeDir, languages)) {
        // Opened as the reader will open it: a regular file that can be read, never a pipe.
        if (fileio::CheckRegularFile(place).Ok()) return place;
    }
    return {};
}
