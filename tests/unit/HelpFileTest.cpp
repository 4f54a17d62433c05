// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help text is found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "platform/HelpFile.h"

namespace {
namespace fs = std::filesystem;

TEST(HelpFileName, TheExecutablesNameWithTxt) {
    EXPECT_EQ(HelpFileName("/usr/games/kestrove"), "kestrove.txt");
    EXPECT_EQ(HelpFileName("C:/Games/Kestrove.exe"), "Kestrove.txt");
    EXPECT_EQ(HelpFileName("/opt/k/kestrove.beta.bin"), "kestrove.beta.txt");
}

TEST(FindHelpFile, CurrentFolderThenBesideTheGameThenTheSharedFiles) {
    const TTempFolder temp("help");
    const fs::path& root = temp.Path();
    const fs::path bin = root / "bin", share = root / "share" / "kestrove", cwd = root / "cwd";
    for (const fs::path& dir : {bin, share, cwd}) fs::create_directories(dir);
    const fs::path saved = fs::current_path();
    fs::current_path(cwd);
    const std::string exeDir = bin.string() + "/";

    EXPECT_EQ(FindHelpFile("kestrove.txt", exeDir), "");
    std::ofstream(share / "kestrove.txt") << "shared";
    EXPECT_EQ(fs::canonical(FindHelpFile("kestrove.txt", exeDir)), share / "kestrove.txt");
    std::ofstream(bin / "kestrove.txt") << "beside";
    EXPECT_EQ(FindHelpFile("kestrove.txt", exeDir), (bin / "kestrove.txt").string());
    fs::create_directory(cwd / "kestrove.txt");  // a folder of that name is passed over
    EXPECT_EQ(FindHelpFile("kestrove.txt", exeDir), (bin / "kestrove.txt").string());
    fs::remove(cwd / "kestrove.txt");
    std::ofstream(cwd / "kestrove.txt") << "here";
    EXPECT_EQ(FindHelpFile("kestrove.txt", exeDir), "kestrove.txt");

    fs::current_path(saved);
}
}  // namespace
