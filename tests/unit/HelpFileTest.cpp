// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help text is found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

namespace {
TEST(FindHelpFile, TheLocaleThenItsLanguageThenTheEnglishText) {
    const TTempFolder temp("help_languages");
    const fs::path& root = temp.Path();
    const fs::path bin = root / "bin", share = root / "share" / "kestrove";
    for (const fs::path& dir : {bin / "help" / "pt", share / "help" / "pt_BR", bin / "help" / "de"})
        fs::create_directories(dir);
    std::ofstream(bin / "kestrove.txt") << "English";
    std::ofstream(bin / "help" / "pt" / "kestrove.txt") << "Portuguese";
    const std::string exeDir = bin.string() + "/";
    const std::vector<std::string> brazil{"pt_BR", "pt"};
    const auto found = [&](const std::vector<std::string>& languages) {
        return fs::relative(FindHelpFile("kestrove.txt", exeDir, languages), root).string();
    };

    EXPECT_EQ(found(brazil), "bin/help/pt/kestrove.txt");  // the language when the locale has none
    std::ofstream(share / "help" / "pt_BR" / "kestrove.txt") << "Brazilian Portuguese";
    EXPECT_EQ(found(brazil), "share/kestrove/help/pt_BR/kestrove.txt");  // the locale's, wherever
    EXPECT_EQ(found({"pt_PT", "pt"}), "bin/help/pt/kestrove.txt");
    // A language without a text of its own (an empty folder), and English or C, read English.
    EXPECT_EQ(found({"de_DE", "de"}), "bin/kestrove.txt");
    EXPECT_EQ(found({}), "bin/kestrove.txt");
}
}  // namespace
