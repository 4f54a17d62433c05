// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string XdgDir(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value == '/') return WithSlash(value) + "Kestrove 2000/";
    const char* home = std::getenv("HOME");
    return WithSlash(home && *home ? home : "/tmp") + fallback + "/Kestrove 2000/";
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}
}  // namespace

const std::string& ExeDir() {
    static const std::string dir = [] {
        std::error_code error;
        fs::path exe = fs::read_symlink("/proc/self/exe", error);
        if (error) return std::string("./");
        return WithSlash(exe.parent_path().string());
    }();
    return dir;
}

std::string UserDataDir() {
    return XdgDir("XDG_DATA_HOME", ".local/share");
}

std::string UserConfigDir() {
    return XdgDir("XDG_CONFIG_HOME", ".config");
}

std::string InstalledDataDir(const std::string& exeDir) {
    return WithSlash((fs::path(exeDir) / ".." / "share" / "kestrove").lexically_normal().string());
}

bool IsInstalledCopy(const std::string& exeDir) {
    return IsFolder(InstalledDataDir(exeDir));
}

std::vector<std::string> ShippedDirs(const std::string& exeDir) {
    return {WithSlash(exeDir), InstalledDataDir(exeDir)};
}

std::string ShippedFile(const std::string& name, const std::string& exeDir) {
    for (const std::string& dir : ShippedDirs(exeDir))
        if (Exists(dir + name)) return dir + name;
    return WithSlash(exeDir) + name;
}

namespace {
// Root may write anywhere, so writability alone would let an installed copy run as root leave
// its files among the installed ones.
bool WritesBesideExe(const std::string& exeDir) {
    return !IsInstalledCopy(exeDir) && access(exeDir.c_str(), W_OK) == 0;
}
}  // namespace

std::string WritableDataDir() {
    if (WritesBesideExe(ExeDir())) return ExeDir();
    std::string dir = UserDataDir();
    std::error_code error;
    fs::create_directories(dir, error);
    return dir;
}

std::vector<std::string> SkinFolders(const std::string& exeDir) {
    std::string shipped = WithSlash(ShippedFile("SKINS", exeDir));
    if (WritesBesideExe(exeDir)) return {shipped};
    return {UserDataDir() + "SKINS/", std::move(shipped)};
}

std::string FileBaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}
