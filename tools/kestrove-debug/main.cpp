// kestrove-debug: examines the game's files outside the game. A command named by the first
// argument runs on the arguments after it; without one, the arguments name a DEBUG.BIN to examine.
// Whatever is refused ends with one line on standard error and the exit status 2.
#include <array>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "DebugFile.h"

namespace {
struct TCommand {
    std::string_view Name;  // the first argument, "--name"
    TCommandRun Run;
};

// The named commands, each in its own file.
constexpr std::array<TCommand, 0> NamedCommands{};

int Dispatch(const std::vector<std::string>& args) {
    for (const TCommand& command : NamedCommands)
        if (!args.empty() && args[0] == command.Name)
            return command.Run(std::vector<std::string>(args.begin() + 1, args.end()));
    return RunPositionCommand(args);
}
}  // namespace

int main(int argc, char** argv) {
    try {
        return Dispatch(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "kestrove-debug: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "kestrove-debug: unexpected failure\n";
    }
    return 2;
}
