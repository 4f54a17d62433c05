#include "platform/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
}  // namespace

const std::string& ExeDir() {
    static const std::string dir = [] {
        std::error_code error;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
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

std::string WritableDataDir() {
    if (access(ExeDir().c_str(), W_OK) == 0) return ExeDir();
    std::string dir = UserDataDir();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return dir;
}

std::string FileBaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}
