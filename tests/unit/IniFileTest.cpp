// SPDX-License-Identifier: GPL-3.0-or-later
// INI files against real files in a temporary folder: reading rules, writes that keep the rest of
// the file, refused names and values, refused files, and the one-step replacement on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TextFiles.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;

namespace {

// Numbered("K", i) draws a false -Wrestrict warning from g++ 12.
std::string Numbered(std::string prefix, std::size_t n) {
    return prefix.append(std::to_string(n));
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EIniFileException& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = Temp.Path();
        File = Dir / "players.ini";
    }
    // Everything in the folder besides the file: temporary files must not be left behind.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Dir))
            if (entry.path() != File) names.push_back(entry.path().filename().string());
        return names;
    }
    TTempFolder Temp{"ini"};
    fs::path Dir, File;
};

// ---- reading

TEST_F(IniFileTest, ReadsNamesWithoutRegardToCaseAndValuesTrimmedAndUnquoted) {
    WriteText(File,
              "\xEF\xBB\xBF"
              "Orphan=before any section\r\n"
              "; Count=99 is a comment\r\n"
              "[Players]  trailing words\r\n"
              "  Count =  3  \r\n"
              "count=4\r\n"
              "Player0=\"  Ann  \"\r\n"
              "Player1='bob'\r\n"
              "Player2=\"\r\n"
              "Player3=a = b\r\n"
              "just a line\r\n"
              "=no key\r\n"
              "[ \xC3\x89t\xC3\xA9 ]\r\n"
              "Key=first\r\n"
              "[\xC3\xA9T\xC3\x89]\r\n"
              "Key=second\r\n"
              "Other=from the second copy");
    const TIniFile ini(File);
    struct Case {
        const char *Section, *Key, *Expected;
    } cases[] = {
        {"PLAYERS", "COUNT", "3"},  // the first of two keys counts
        {"players", "player0", "  Ann  "},
        {"Players", "Player1", "bob"},
        {"Players", "Player2", "\""},
        {"Players", "Player3", "a = b"},
        {"Players", "Orphan", "(default)"},
        {"", "Orphan", "(default)"},
        {"Players", "just a line", "(default)"},
        {"\xC3\x89T\xC3\x89", "KEY", "first"},  // the first of two sections counts
        {"\xC3\xA9t\xC3\xA9", "Other", "(default)"},
        {"Absent", "Count", "(default)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.Section, c.Key, "(default)"), c.Expected)
            << c.Section << "/" << c.Key;
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Players", "\xC3\x89t\xC3\xA9"}));
    EXPECT_EQ(ini.ReadSection("players"),
              (std::vector<std::string>{"Count", "Player0", "Player1", "Player2", "Player3"}));
    EXPECT_TRUE(ini.SectionExists("PLAYERS"));
    EXPECT_FALSE(ini.SectionExists("Absent"));
    EXPECT_TRUE(ini.ValueExists("Players", "player3"));
    EXPECT_FALSE(ini.ValueExists("Players", "Player4"));
}

TEST_F(IniFileTest, IntegersAreDecimalOrHexAndAnythingElseGivesTheDefault) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12},
        {"  -5 ", -5},
        {"+7", 7},
        {"0", 0},
        {"007", 7},
        {"0x1F", 31},
        {"0XfF", 255},
        {"0x7FFFFFFF", 2147483647},
        {"0xFFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", -77},
        {"-2147483649", -77},
        {"99999999999999999999999999", -77},
        {"0x100000000", -77},
        {"0x", -77},
        {"-0x10", -77},
        {"12abc", -77},
        {"1.5", -77},
        {"1e3", -77},
        {"$1F", -77},
        {"", -77},
        {"-", -77},
    };
    std::string text = "[S]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += Numbered("K", i) + "=" + cases[i].first + "\n";
    text += "T=2\nF=0\nX=yes\n";
    WriteText(File, text);
    const TIniFile ini(File);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ini.ReadInteger("S", Numbered("K", i), -77), cases[i].second) << cases[i].first;
    EXPECT_EQ(ini.ReadInteger("S", "Absent", 36424), 36424);
    EXPECT_TRUE(ini.ReadBool("S", "T", false));
    EXPECT_FALSE(ini.ReadBool("S", "F", true));
    EXPECT_TRUE(ini.ReadBool("S", "X", true));
    EXPECT_FALSE(ini.ReadBool("S", "X", false));
    EXPECT_TRUE(ini.ReadBool("S", "Absent", true));
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsNotCreatedWithoutWrites) {
    {
        TIniFile ini(File);
        EXPECT_EQ(ini.ReadInteger("Players", "Count", 0), 0);
        EXPECT_TRUE(ini.ReadSections().empty());
        ini.UpdateFile();
    }
    EXPECT_FALSE(fs::exists(File));
}

TEST_F(IniFileTest, UnboundedOrSpecialFilesAreRefusedWithTheirName) {
    {
        // Sparse: its size is known before a byte is read.
        std::ofstream(File, std::ios::binary).close();
        fs::resize_file(File, TIniFile::MaxFileSize + 1);
        const std::string error = ErrorOf([&] { TIniFile ini(File); });
        EXPECT_NE(error.find("larger than 16 MiB"), std::string::npos) << error;
        EXPECT_NE(error.find(File.string()), std::string::npos) << error;
    }
    {
        WriteText(File, "[S]\nA=1\nB=" + std::string(TIniFile::MaxLineLength, 'x') + "\n");
        const std::string error = ErrorOf([&] { TIniFile ini(File); });
        EXPECT_NE(error.find("line longer than 64 KiB (line 3)"), std::string::npos) << error;
    }
    {
        // The longest line accepted.
        WriteText(File, "[S]\nB=" + std::string(TIniFile::MaxLineLength - 2, 'x'));
        EXPECT_EQ(TIniFile(File).ReadString("S", "B", "").size(), TIniFile::MaxLineLength - 2);
    }
    fs::remove(File);
    fs::create_directory(File);
    EXPECT_NE(ErrorOf([&] { TIniFile ini(File); }).find("not a regular file"), std::string::npos);
    fs::remove(File);
    ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
    EXPECT_NE(ErrorOf([&] { TIniFile ini(File); }).find("not a regular file"), std::string::npos);
}

// ---- writing

TEST_F(IniFileTest, WritesChangeValuesInPlaceAndKeepEverythingElse) {
    WriteText(File,
              "; exported players\r\n"
              "\r\n"
              "[players]\r\n"
              "count = 3\r\n"
              "Player0=Ann\r\n"
              "; a note about player 1\r\n"
              "Player1=bob\r\n"
              "\r\n"
              "[Unknown]\r\n"
              "keep=me\r\n"
              "no equals sign here\r\n"
              "[Options0]\r\n"
              "Marks=1");
    TIniFile ini(File);
    ini.WriteInteger("Players", "Count", 2);
    ini.WriteString("PLAYERS", "Player2", "Cy");
    ini.WriteBool("options0", "Marks", false);
    ini.WriteBool("Options0", "SoundON", true);
    ini.WriteString("HiScoreBeginner0", "Score0", "30");
    ini.UpdateFile();
    EXPECT_EQ(ReadText(File),
              "; exported players\r\n"
              "\r\n"
              "[players]\r\n"
              "count=2\r\n"
              "Player0=Ann\r\n"
              "; a note about player 1\r\n"
              "Player1=bob\r\n"
              "Player2=Cy\r\n"
              "\r\n"
              "[Unknown]\r\n"
              "keep=me\r\n"
              "no equals sign here\r\n"
              "[Options0]\r\n"
              "Marks=0\r\n"
              "SoundON=1\r\n"
              "\r\n"
              "[HiScoreBeginner0]\r\n"
              "Score0=30\r\n");
    EXPECT_TRUE(OtherFiles().empty());

    ini.DeleteKey("players", "PLAYER0");
    ini.EraseSection("unknown");
    ini.UpdateFile();
    const TIniFile again(File);
    EXPECT_EQ(again.ReadSections(),
              (std::vector<std::string>{"players", "Options0", "HiScoreBeginner0"}));
    EXPECT_EQ(again.ReadSection("Players"),
              (std::vector<std::string>{"count", "Player1", "Player2"}));
    EXPECT_EQ(ReadText(File).find("keep=me"), std::string::npos);
    EXPECT_NE(ReadText(File).find("; a note about player 1"), std::string::npos);
}

TEST_F(IniFileTest, ANewFileHasOneBlankLineBetweenSections) {
    TIniFile ini(File);
    ini.WriteInteger("Players", "Count", 1);
    ini.WriteString("Players", "Player0", "Ann");
    ini.WriteInteger("Options0", "CustomWidth", 8);
    ini.UpdateFile();
    EXPECT_EQ(ReadText(File), "[Players]\nCount=1\nPlayer0=Ann\n\n[Options0]\nCustomWidth=8\n");
}

TEST_F(IniFileTest, EveryValueThatCanBeWrittenReadsBackUnchanged) {
    const std::string values[] = {
        "",
        " ",
        "  lead",
        "trail\t",
        "\"quoted\"",
        "'single'",
        "\"",
        "'",
        "a\"b",
        "\"a",
        "x=y;z",
        "[s]",
        "; not a comment",
        "Zo\xC3\xAB",
        std::string(1000, 'v'),
    };
    {
        TIniFile ini(File);
        for (std::size_t i = 0; i < std::size(values); ++i)
            ini.WriteString("S", Numbered("K", i), values[i]);
        ini.UpdateFile();
    }
    const TIniFile ini(File);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(ini.ReadString("S", Numbered("K", i), "(default)"), values[i]);
    EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"S"});
}

TEST_F(IniFileTest, NamesAndValuesThatCannotStandInTheFileAreRefused) {
    WriteText(File, "[S]\nA=1\n");
    const std::string expected = "Unable to write to " + File.string();
    TIniFile ini(File);
    const std::function<void()> refused[] = {
        [&] { ini.WriteString("", "K", "v"); },
        [&] { ini.WriteString(" S", "K", "v"); },
        [&] { ini.WriteString("a]b", "K", "v"); },
        [&] { ini.WriteString("a\nb", "K", "v"); },
        [&] { ini.WriteString("S", "", "v"); },
        [&] { ini.WriteString("S", "a=b", "v"); },
        [&] { ini.WriteString("S", ";K", "v"); },
        [&] { ini.WriteString("S", "[K", "v"); },
        [&] { ini.WriteString("S", "K ", "v"); },
        [&] { ini.WriteString("S", "K\r", "v"); },
        [&] { ini.WriteString("S", "A", "two\nlines"); },
        [&] { ini.WriteString("S", "A", "cr\r"); },
        [&] { ini.WriteString("S", "A", std::string(TIniFile::MaxLineLength, 'x')); },
    };
    for (const auto& write : refused) EXPECT_EQ(ErrorOf(write), expected);
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(ini.ReadString("S", "A", ""), "1");
}

TEST_F(IniFileTest, NothingReachesTheDiskWithoutUpdateFile) {
    WriteText(File, "[S]\nA=1\n");
    {
        TIniFile ini(File);
        ini.WriteString("S", "A", "1");  // the same value
        EXPECT_FALSE(ini.Modified());
        ini.WriteString("S", "A", "2");
        EXPECT_TRUE(ini.Modified());
    }
    EXPECT_EQ(ReadText(File), "[S]\nA=1\n");
}

// ---- the file on disk

TEST_F(IniFileTest, ReplacementKeepsPermissionsAndLinks) {
    const fs::path target = Dir / "real.ini";
    WriteText(target, "[S]\nA=1\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real.ini", File);
    TIniFile ini(File);
    ini.WriteString("S", "A", "2");
    ini.UpdateFile();
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_EQ(ReadText(target), "[S]\nA=2\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{"real.ini"});
}

TEST_F(IniFileTest, AFailedWriteReportsThePathAndLeavesTheOldFile) {
    WriteText(File, "[S]\nA=old\n");
    const std::string expected = "Unable to write to " + File.string();
    {
        // Where the disk fills up half way, the half-written copy is removed again. A file size
        // limit makes the write fail as a full disk would; it is set in a child process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            TIniFile ini(File);
            for (int i = 0; i < 2000; ++i) ini.WriteInteger("S", Numbered("Score", i), i);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                ini.UpdateFile();
            } catch (const EIniFileException& e) {
                ::_exit(e.what() == expected && !e.Reason().empty() ? 0 : 2);
            }
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(ReadText(File), "[S]\nA=old\n");
        EXPECT_TRUE(OtherFiles().empty());
    }
    {
        // A folder that does not exist, and a name that is a folder.
        TIniFile ini(Dir / "missing" / "x.ini");
        ini.WriteString("S", "A", "1");
        EXPECT_EQ(ErrorOf([&] { ini.UpdateFile(); }),
                  "Unable to write to " + (Dir / "missing" / "x.ini").string());
        EXPECT_TRUE(ini.Modified());  // the changes are kept for another try
        fs::create_directory(Dir / "missing");
        ini.UpdateFile();
        EXPECT_EQ(ReadText(Dir / "missing" / "x.ini"), "[S]\nA=1\n");
    }
    if (::geteuid() != 0) {
        // A folder that turned read-only (the superuser writes there anyway).
        TIniFile ini(File);
        ini.WriteString("S", "A", "new");
        fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(ErrorOf([&] { ini.UpdateFile(); }), expected);
        fs::permissions(Dir, fs::perms::owner_all);
        EXPECT_EQ(ReadText(File), "[S]\nA=old\n");
    }
}

TEST_F(IniFileTest, DevicesAreNeverReplaced) {
    TIniFile ini(File);
    ini.WriteString("S", "A", "1");
    fs::create_directory(File);
    const std::string error = ErrorOf([&] { ini.UpdateFile(); });
    EXPECT_EQ(error, "Unable to write to " + File.string());
    EXPECT_TRUE(fs::is_directory(File));
}

}  // namespace
