// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user registry against real files in a temporary folder: values and their types, names
// without regard to case, keys and their order, when and how the file is written, crashes and
// concurrent writers, damaged and hostile files.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "TextFiles.h"
#include "Unprivileged.h"
#include "platform/Registry.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const std::string kGame = "\\Software\\Kestrove 2000";
const std::string kPlayers = kGame + "\\Players";

// "V" + std::to_string(i) draws a false -Wrestrict warning from g++ 12.
std::string Numbered(std::string prefix, int n) {
    return prefix.append(std::to_string(n));
}

// The message of the ERegistryReadOnly that action throws, or what it did instead.
std::string ReadOnlyErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERegistryReadOnly& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("(another error) ") + e.what();
    }
    return "(nothing thrown)";
}

fs::perms ModeOf(const fs::path& file) {
    return fs::status(file).permissions();
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERegistryException& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = Temp.Path();
        File = Dir / "Kestrove 2000" / "registry.reg";  // the folder does not exist yet
    }

    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> copies;
        if (fs::exists(File.parent_path()))
            for (const auto& entry : fs::directory_iterator(File.parent_path()))
                if (entry.path().filename().string().starts_with("registry.reg.damaged-"))
                    copies.push_back(entry.path());
        return copies;
    }

    TTempFolder Temp{"registry"};
    fs::path Dir, File;
};

// ---- values and names

TEST_F(RegistryTest, EveryTypeRoundTripsThroughTheFile) {
    const unsigned char metrics[12] = {6, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0};
    std::vector<unsigned char> big(300);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i * 7);
    const std::string awkward = "a \"quoted\" \\path\\ ; [x] = @";
    const std::string controls = "two\nlines\tand\r\x01";
    const std::string notUtf8 = "\xff\xfe bytes";
    {
        TRegistry reg(File);
        ASSERT_TRUE(reg.OpenKey(kGame, true));
        reg.WriteString("LastPlayer", "Ann");
        reg.WriteString("Awkward", awkward);
        reg.WriteString("Controls", controls);
        reg.WriteString("NotUtf8", notUtf8);
        reg.WriteString("Unicode", "Zo\u00eb \u2211 \U0001F600");
        reg.WriteString("Empty", "");
        reg.WriteString("", "the default");
        reg.WriteExpandString("WADDir", "%HOME%/wads");
        reg.WriteInteger("Ten", 10);
        reg.WriteInteger("Min", std::numeric_limits<std::int32_t>::min());
        reg.WriteInteger("Max", std::numeric_limits<std::int32_t>::max());
        reg.WriteBool("Yes", true);
        reg.WriteBinaryData("MouseMetrics", metrics, sizeof metrics);
        reg.WriteBinaryData("Big", big.data(), big.size());
        reg.WriteBinaryData("None", nullptr, 0);
        reg.WriteFloat("Date1", 36424.0);
        reg.WriteFloat("Huge", -1.5e300);
        reg.WriteFloat("Infinity", std::numeric_limits<double>::infinity());
        reg.CloseKey();
    }

    TRegistry reg(File);
    ASSERT_TRUE(reg.OpenKey(kGame, false));
    EXPECT_EQ(
        reg.GetValueNames(),
        (std::vector<std::string>{"LastPlayer", "Awkward", "Controls", "NotUtf8", "Unicode",
                                  "Empty", "", "WADDir", "Ten", "Min", "Max", "Yes", "MouseMetrics",
                                  "Big", "None", "Date1", "Huge", "Infinity"}));
    EXPECT_EQ(reg.ReadString("LastPlayer"), "Ann");
    EXPECT_EQ(reg.ReadString("Awkward"), awkward);
    EXPECT_EQ(reg.ReadString("Controls"), controls);
    EXPECT_EQ(reg.ReadString("NotUtf8"), notUtf8);
    EXPECT_EQ(reg.ReadString("Unicode"), "Zo\u00eb \u2211 \U0001F600");
    EXPECT_EQ(reg.ReadString("Empty"), "");
    EXPECT_EQ(reg.ReadString(""), "the default");
    EXPECT_EQ(reg.ReadString("WADDir"), "%HOME%/wads");
    EXPECT_EQ(reg.GetDataType("LastPlayer"), TRegDataType::rdString);
    EXPECT_EQ(reg.GetDataType("Controls"), TRegDataType::rdString);
    EXPECT_EQ(reg.GetDataType("WADDir"), TRegDataType::rdExpandString);
    EXPECT_EQ(reg.GetDataSize("LastPlayer"), 4);  // with the terminating 0
    EXPECT_EQ(reg.ReadInteger("Ten"), 10);
    EXPECT_EQ(reg.ReadInteger("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reg.ReadInteger("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(reg.ReadBool("Yes"));
    EXPECT_EQ(reg.GetDataType("Ten"), TRegDataType::rdInteger);
    unsigned char buffer[400] = {};
    ASSERT_EQ(reg.ReadBinaryData("MouseMetrics", buffer, 12), 12u);
    EXPECT_EQ(std::memcmp(buffer, metrics, 12), 0);
    ASSERT_EQ(reg.ReadBinaryData("Big", buffer, sizeof buffer), big.size());
    EXPECT_EQ(std::memcmp(buffer, big.data(), big.size()), 0);
    EXPECT_EQ(reg.ReadBinaryData("None", buffer, sizeof buffer), 0u);
    EXPECT_EQ(reg.GetDataType("None"), TRegDataType::rdBinary);
    EXPECT_EQ(reg.ReadFloat("Date1"), 36424.0);
    EXPECT_EQ(reg.ReadFloat("Huge"), -1.5e300);
    EXPECT_EQ(reg.ReadFloat("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(reg.GetDataType("Date1"), TRegDataType::rdBinary);
    EXPECT_EQ(reg.GetDataSize("Date1"), 8);
}

TEST_F(RegistryTest, WritesTheLayoutOfARegistryExport) {
    {
        TRegistry reg(File);
        reg.OpenKey(kGame, true);
        reg.WriteString("LastPlayer", "Ann \"the\" C:\\");
        reg.OpenKey("Players\\Ann", true);
        reg.WriteInteger("LastSize", 10);
        reg.WriteFloat("Date1", 36424.0);
        reg.WriteExpandString("WADDir", "%HOME%/wads");
        reg.WriteString("", "x");
        std::string bytes;
        for (int i = 0; i < 40; ++i) bytes += static_cast<char>(i);
        reg.WriteBinaryData("Blob", bytes.data(), bytes.size());
        reg.CloseKey();
    }
    EXPECT_EQ(ReadText(File),
              "REGEDIT4\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"
              "\"LastPlayer\"=\"Ann \\\"the\\\" C:\\\\\"\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrove 2000\\Players\\Ann]\n"
              "\"LastSize\"=dword:0000000a\n"
              "\"Date1\"=hex:00,00,00,00,00,c9,e1,40\n"
              "\"WADDir\"=hex(2):25,48,4f,4d,45,25,2f,77,61,64,73,00\n"
              "@=\"x\"\n"
              "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
              "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\n"
              "\n");
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
    {
        TRegistry reg(File);
        ASSERT_TRUE(reg.OpenKey(kPlayers + "\\Ann", true));
        reg.WriteInteger("LastSize", 1);
        reg.WriteInteger("LASTSIZE", 2);
        reg.CloseKey();
    }
    TRegistry reg(File);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\kestrove 2000\\PLAYERS\\ann", true));
    EXPECT_EQ(reg.CurrentPath(), kPlayers + "\\Ann");
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"LastSize"});
    EXPECT_EQ(reg.ReadInteger("lastsize"), 2);
    reg.OpenKey(kPlayers, false);
    EXPECT_EQ(reg.GetKeyNames(), std::vector<std::string>{"Ann"});

    struct {
        const char *Written, *Asked;
        bool Same;
    } const cases[] = {
        {"\u00c4rger", "\u00e4RGER", true},  // Latin-1 letters
        {"\u03a3\u038a\u03a3\u03a5\u03a6\u039f\u03a3", "\u03c3\u03af\u03c3\u03c5\u03c6\u03bf\u03c2",
         true},                                                                      // final sigma
        {"\u0411\u043e\u0440\u0438\u0441", "\u0431\u041e\u0420\u0418\u0421", true},  // Cyrillic
        {"\u212a", "k", true},                                                       // KELVIN SIGN
        {"\U00010400", "\U00010428", true},  // Deseret, four bytes
        {"Stra\u00dfe", "STRASSE", false},   // simple folding keeps one letter one letter
        {"\u00e9", "e\u0301", false},        // no normalisation either
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written);
        ASSERT_TRUE(reg.OpenKey(kPlayers + "\\" + c.Written, true));
        EXPECT_EQ(reg.KeyExists(kPlayers + "\\" + c.Asked), c.Same);
        reg.WriteInteger(c.Written, 1);
        EXPECT_EQ(reg.ValueExists(c.Asked), c.Same);
    }
}

TEST_F(RegistryTest, ReadingAValueOfAnotherTypeThrowsAndNamesIt) {
    TRegistry reg(File);
    reg.OpenKey(kPlayers + "\\Ann", true);
    const unsigned char four[4] = {1, 2, 3, 4};
    const unsigned char thirteen[13] = {};
    reg.WriteString("Str", "12");
    reg.WriteExpandString("Exp", "%X%");
    reg.WriteInteger("Int", 12);
    reg.WriteBinaryData("Bin4", four, sizeof four);
    reg.WriteBinaryData("Bin13", thirteen, sizeof thirteen);
    unsigned char buffer[12];
    struct {
        const char* Name;
        std::function<void()> Read;
    } const cases[] = {
        {"Str", [&] { reg.ReadInteger("Str"); }},
        {"Str", [&] { reg.ReadFloat("Str"); }},
        {"Str", [&] { reg.ReadBinaryData("Str", buffer, sizeof buffer); }},
        {"Exp", [&] { reg.ReadBinaryData("Exp", buffer, sizeof buffer); }},
        {"Int", [&] { reg.ReadString("Int"); }},
        {"Int", [&] { reg.ReadBinaryData("Int", buffer, sizeof buffer); }},
        {"Bin4", [&] { reg.ReadInteger("Bin4"); }},
        {"Bin4", [&] { reg.ReadFloat("Bin4"); }},  // a number is exactly 8 bytes
        {"Bin4", [&] { reg.ReadString("Bin4"); }},
        {"Bin13",
         [&] { reg.ReadBinaryData("Bin13", buffer, sizeof buffer); }},  // larger than the buffer
        {"Absent", [&] { reg.ReadInteger("Absent"); }},
        {"Absent", [&] { reg.ReadBool("Absent"); }},
        {"Absent", [&] { reg.ReadFloat("Absent"); }},
    };
    for (const auto& c : cases) {
        const std::string message = ErrorOf(c.Read);
        EXPECT_NE(message.find(std::string("\"") + c.Name + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(kPlayers + "\\Ann"), std::string::npos) << message;
    }
    // What the framework reads without complaint.
    EXPECT_EQ(reg.ReadString("Absent"), "");
    EXPECT_EQ(reg.ReadBinaryData("Absent", buffer, sizeof buffer), 0u);
    EXPECT_EQ(reg.GetDataType("Absent"), TRegDataType::rdUnknown);
    EXPECT_EQ(reg.GetDataSize("Absent"), -1);
    EXPECT_EQ(reg.ReadString("Exp"), "%X%");
    EXPECT_EQ(reg.ReadBinaryData("Bin4", buffer, 4), 4u);
}

// ---- keys

TEST_F(RegistryTest, SubkeysAreListedInTheOrderTheyWereCreated) {
    {
        TRegistry reg(File);
        for (const char* name : {"bob", "Alice", "alice", "Zed", "aaron"})
            reg.OpenKey(kPlayers + "\\" + name, true);
        reg.CloseKey();
    }
    TRegistry reg(File);
    ASSERT_TRUE(reg.OpenKey(kPlayers, false));
    EXPECT_EQ(reg.GetKeyNames(), (std::vector<std::string>{"bob", "Alice", "Zed", "aaron"}));
    EXPECT_TRUE(reg.HasSubKeys());
    EXPECT_TRUE(reg.DeleteKey("ALICE"));
    reg.OpenKey("Carl", true);
    reg.OpenKey(kPlayers, false);
    EXPECT_EQ(reg.GetKeyNames(), (std::vector<std::string>{"bob", "Zed", "aaron", "Carl"}));
}

TEST_F(RegistryTest, PathsAreAbsoluteOrRelativeToTheOpenKey) {
    TRegistry reg(File);
    EXPECT_EQ(reg.CurrentPath(), "\\");
    EXPECT_FALSE(reg.OpenKey(kPlayers + "\\", false));
    EXPECT_EQ(reg.CurrentPath(), "\\");  // a failed open keeps the open key
    ASSERT_TRUE(reg.OpenKey(kPlayers + "\\", true));
    ASSERT_TRUE(reg.OpenKey("Ann\\Beginner", true));
    EXPECT_EQ(reg.CurrentPath(), kPlayers + "\\Ann\\Beginner");
    EXPECT_TRUE(reg.KeyExists(kPlayers + "\\Ann"));
    EXPECT_FALSE(reg.KeyExists("Ann"));  // relative: below Beginner
    EXPECT_TRUE(reg.OpenKey("", false));
    EXPECT_EQ(reg.CurrentPath(), kPlayers + "\\Ann\\Beginner");
    ASSERT_TRUE(reg.OpenKey("\\", false));
    EXPECT_EQ(reg.GetKeyNames(), std::vector<std::string>{"Software"});
    EXPECT_FALSE(reg.OpenKey("\\Software\\\\Kestrove 2000", false));
    EXPECT_FALSE(reg.KeyExists("\\Software\\\\Kestrove 2000"));
}

TEST_F(RegistryTest, DeleteKeyRemovesOnlyKeysWithoutSubkeys) {
    TRegistry reg(File);
    reg.OpenKey(kPlayers + "\\Ann\\Beginner", true);
    reg.WriteInteger("1", 99);
    reg.OpenKey(kPlayers + "\\Ann", true);
    reg.WriteInteger("LastSize", 2);
    reg.OpenKey("Expert", true);

    EXPECT_NE(ErrorOf([&] { reg.DeleteKey(kPlayers + "\\Ann"); }).find("subkeys"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { reg.DeleteKey("\\"); }), "(nothing thrown)");
    ASSERT_TRUE(reg.OpenKey(kPlayers + "\\Ann", false));
    EXPECT_EQ(reg.ReadInteger("LastSize"), 2);  // the refused delete changed nothing

    // As the player store deletes a tree: children first.
    EXPECT_TRUE(reg.DeleteKey("Beginner"));
    EXPECT_TRUE(reg.DeleteKey(kPlayers + "\\Ann\\Expert"));
    EXPECT_FALSE(reg.DeleteKey("Expert"));
    EXPECT_TRUE(reg.DeleteKey(kPlayers + "\\Ann"));  // the open key itself
    EXPECT_FALSE(reg.ValueExists("LastSize"));
    EXPECT_NE(ErrorOf([&] { reg.WriteInteger("LastSize", 3); }).find("no longer exists"),
              std::string::npos);
    reg.CloseKey();

    TRegistry again(File);
    EXPECT_FALSE(again.KeyExists(kPlayers + "\\Ann"));
    EXPECT_TRUE(again.KeyExists(kPlayers));
}

TEST_F(RegistryTest, DeleteValueRemovesOneValue) {
    {
        TRegistry reg(File);
        reg.OpenKey(kGame, true);
        reg.WriteString("LastPlayer", "Ann");
        reg.WriteString("Other", "x");
        EXPECT_TRUE(reg.DeleteValue("lastplayer"));
        EXPECT_FALSE(reg.DeleteValue("LastPlayer"));
        reg.CloseKey();
    }
    TRegistry reg(File);
    reg.OpenKey(kGame, false);
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"Other"});
}

// Many values in one key, past the points where the name index grows, some removed: each one
// left is found under another spelling of its name (a folding of other length included), each
// removed one is gone, and the order stays the order of creation.
TEST(RegistryIndexTest, ManyNamesFoundByFoldingAfterGrowthAndRemoval) {
    std::string text;
    TRegistry reg(&text);
    reg.OpenKey("\\Many", true);
    std::vector<std::string> kept;
    for (int i = 0; i < 300; ++i) {
        // U+212A KELVIN SIGN folds to 'k', three bytes to one.
        const std::string name = (i % 3 == 0 ? "\xE2\x84\xAA" : "Name") + std::to_string(i);
        reg.WriteInteger(name, i);
        if (i % 7 == 0) {
            EXPECT_TRUE(reg.DeleteValue(name));
        } else {
            kept.push_back(name);
        }
    }
    EXPECT_EQ(reg.GetValueNames(), kept);
    for (int i = 0; i < 300; ++i) {
        const std::string other = (i % 3 == 0 ? "k" : "nAME") + std::to_string(i);
        EXPECT_EQ(reg.ValueExists(other), i % 7 != 0) << other;
        if (i % 7 != 0) {
            EXPECT_EQ(reg.ReadInteger(other), i) << other;
        }
    }
    reg.CloseKey();
    TRegistry again(&text);
    again.OpenKey("\\Many", false);
    EXPECT_EQ(again.GetValueNames(), kept);
}

TEST_F(RegistryTest, NamesAndDataThatCannotBeStoredAreRefused) {
    TRegistry reg(File);
    std::string deep;
    for (int i = 0; i < 33; ++i) deep += "\\k";
    for (const std::string& key : {std::string("\\A\\\\B"), std::string("\\A\nB"),
                                   "\\" + std::string(1025, 'x'), deep, std::string("\\bad\xff")}) {
        EXPECT_NE(ErrorOf([&] { reg.OpenKey(key, true); }), "(nothing thrown)") << key;
        EXPECT_FALSE(reg.KeyExists(key));
    }
    ASSERT_TRUE(reg.OpenKey(kGame, true));
    for (const std::string& name :
         {std::string("a\nb"), std::string(1025, 'x'), std::string("\xc3")})
        EXPECT_NE(ErrorOf([&] { reg.WriteInteger(name, 1); }), "(nothing thrown)") << name;
    const std::string tooMuch(64 * 1024 + 1, 'x');
    EXPECT_NE(ErrorOf([&] { reg.WriteString("Big", tooMuch); }), "(nothing thrown)");
    EXPECT_TRUE(reg.GetValueNames().empty());
    reg.WriteString("Big", tooMuch.substr(1));  // the limit itself is fine, and reads back
    reg.CloseKey();
    TRegistry again(File);
    again.OpenKey(kGame, false);
    EXPECT_EQ(again.ReadString("Big").size(), 64u * 1024);
}

// ---- when and how the file is written

TEST_F(RegistryTest, ChangesReachTheDiskAtCloseKeyFlushOrDestruction) {
    {
        TRegistry reg(File);
        reg.OpenKey(kPlayers + "\\Ann", true);
        reg.WriteInteger("LastSize", 1);
        reg.OpenKey("Beginner", true);  // opening another key does not write
        reg.WriteInteger("1", 5);
        EXPECT_FALSE(fs::exists(File));
        reg.CloseKey();
        ASSERT_TRUE(fs::exists(File));
        EXPECT_NE(ReadText(File).find("\"1\"=dword:00000005"), std::string::npos);

        reg.OpenKey(kGame, false);
        reg.WriteString("LastPlayer", "Ann");
        reg.Flush();
        EXPECT_NE(ReadText(File).find("\"LastPlayer\"=\"Ann\""), std::string::npos);
        reg.WriteString("LastPlayer", "Bob");
    }
    EXPECT_NE(ReadText(File).find("\"LastPlayer\"=\"Bob\""), std::string::npos);
}

TEST_F(RegistryTest, AFailedWriteIsReportedAndKeptForTheNextTry) {
    File = Dir / "blocked" / "registry.reg";
    WriteText(Dir / "blocked", "a file where the folder should be");
    TRegistry reg(File);
    reg.OpenKey(kGame, true);
    reg.WriteString("LastPlayer", "Ann");
    EXPECT_NE(ErrorOf([&] { reg.CloseKey(); }).find("blocked"), std::string::npos);
    fs::remove(Dir / "blocked");
    reg.Flush();
    TRegistry again(File);
    again.OpenKey(kGame, false);
    EXPECT_EQ(again.ReadString("LastPlayer"), "Ann");
}

TEST_F(RegistryTest, ARegistryFileThatIsALinkStaysALink) {
    const fs::path real = Dir / "dotfiles" / "registry.reg";
    WriteText(real, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\n");
    fs::create_directories(File.parent_path());
    fs::create_symlink(real, File);
    {
        TRegistry reg(File);
        reg.OpenKey(kGame, true);
        reg.WriteString("LastPlayer", "Ann");
        reg.CloseKey();
    }
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_NE(ReadText(real).find("\"LastPlayer\"=\"Ann\""), std::string::npos);
}

TEST_F(RegistryTest, ALinkToAFileNotYetThereIsWrittenThrough) {
    const fs::path real = Dir / "dotfiles" / "registry.reg";
    fs::create_directories(real.parent_path());
    fs::create_directories(File.parent_path());
    fs::create_symlink("../dotfiles/registry.reg", File);  // relative, as links usually are
    {
        TRegistry reg(File);
        reg.OpenKey(kGame, true);
        reg.WriteString("LastPlayer", "Ann");
        reg.CloseKey();
    }
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_NE(ReadText(real).find("\"LastPlayer\"=\"Ann\""), std::string::npos);

    // A link into a folder that does not exist is refused, naming the link, and stays a link.
    fs::remove(File);
    fs::create_symlink(Dir / "gone" / "registry.reg", File);
    TRegistry reg(File);
    reg.OpenKey(kGame, true);
    reg.WriteString("LastPlayer", "Ann");
    const std::string error = ErrorOf([&] { reg.Flush(); });
    EXPECT_NE(error.find(File.string()), std::string::npos) << error;
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_FALSE(fs::exists(Dir / "gone"));
}

TEST_F(RegistryTest, AWriteProtectedFileIsReadButNeverReplaced) {
    const std::string text =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n"
        "\"LastPlayer\"=\"Ann\"\n\n";
    WriteText(File, text);
    fs::permissions(File, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TRegistry reg(File);
    ASSERT_TRUE(reg.OpenKey(kGame, false));
    EXPECT_EQ(reg.ReadString("LastPlayer"), "Ann");
    EXPECT_NE(reg.ReadOnlyReason().find("write-protected"), std::string::npos);
    reg.WriteString("LastPlayer", "Bob");
    const std::string error = ReadOnlyErrorOf([&] { reg.Flush(); });
    EXPECT_NE(error.find("cannot be saved"), std::string::npos) << error;
    EXPECT_NE(error.find(File.string()), std::string::npos) << error;
    EXPECT_EQ(ReadText(File), text);
    EXPECT_EQ(ModeOf(File), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(fs::exists(File.string() + ".tmp"));
    // An update is refused before it reads or writes anything.
    EXPECT_NE(ReadOnlyErrorOf([&] { reg.Update([] {}); }), "(nothing thrown)");
}

TEST_F(RegistryTest, AReplacedFileKeepsItsMode) {
    WriteText(File, "REGEDIT4\n\n");
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(File, shared);
    TRegistry reg(File);
    reg.OpenKey(kGame, true);
    reg.WriteString("LastPlayer", "Ann");
    reg.CloseKey();
    EXPECT_NE(ReadText(File).find("Ann"), std::string::npos);
    EXPECT_EQ(ModeOf(File), shared);
}

TEST_F(RegistryTest, AReadOnlyFolderIsReadWithoutTheLockAndNeverWritten) {
    {
        TRegistry reg(File);
        reg.OpenKey(kGame, true);
        reg.WriteString("LastPlayer", "Ann");
        reg.CloseKey();
    }
    // As a copy of the game that never wrote here finds it: no lock file yet.
    fs::remove(File.string() + ".lock");
    const std::string text = ReadText(File);
    fs::permissions(File.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string result = unprivileged::Run(Dir, [&] {
        TRegistry reg(File);
        std::string log = reg.OpenKey(kGame, false) ? reg.ReadString("LastPlayer") : "(no key)";
        log += " | " + reg.ReadOnlyReason();
        reg.WriteString("LastPlayer", "Bob");
        return log + " | " + ReadOnlyErrorOf([&] { reg.Flush(); });
    });
    fs::permissions(File.parent_path(), fs::perms::owner_all);
    if (result == unprivileged::kCannotDrop) GTEST_SKIP() << result;
    EXPECT_TRUE(result.starts_with("Ann | ")) << result;
    EXPECT_NE(result.find(File.parent_path().string()), std::string::npos) << result;
    EXPECT_NE(result.find("cannot be saved"), std::string::npos) << result;
    EXPECT_EQ(ReadText(File), text);
    EXPECT_FALSE(fs::exists(File.string() + ".lock"));
}

TEST_F(RegistryTest, AStoreThatIsNotARegularFileIsAnEmptyRegistryInMemory) {
    fs::create_directories(File);  // a folder where the file should be
    {
        TRegistry reg(File);
        EXPECT_FALSE(reg.KeyExists(kGame));
        EXPECT_NE(reg.ReadOnlyReason().find("not a regular file"), std::string::npos);
        reg.OpenKey(kGame, true);
        reg.WriteString("LastPlayer", "Ann");
        EXPECT_EQ(reg.ReadString("LastPlayer"), "Ann");
        EXPECT_NE(ReadOnlyErrorOf([&] { reg.Flush(); }).find("cannot be saved"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(File));
    EXPECT_TRUE(DamagedCopies().empty());

    // A named pipe is refused at once; nothing waits for a writer at its other end.
    fs::remove(File);
    ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
    TRegistry reg(File);
    EXPECT_FALSE(reg.KeyExists(kGame));
    EXPECT_NE(reg.ReadOnlyReason().find("not a regular file"), std::string::npos);
}

TEST_F(RegistryTest, TwoObjectsKeepEachOthersChanges) {
    TRegistry a(File), b(File);
    a.OpenKey(kPlayers + "\\Ann", true);
    a.WriteInteger("LastSize", 1);
    a.WriteInteger("Shared", 1);
    b.OpenKey(kPlayers + "\\Bob", true);
    b.WriteInteger("LastSize", 2);
    b.WriteInteger("Old", 2);
    b.OpenKey(kPlayers + "\\Ann", true);
    b.WriteInteger("Shared", 2);
    a.CloseKey();
    b.CloseKey();
    EXPECT_TRUE(b.KeyExists(kPlayers + "\\Ann"));  // a write also brings in what others wrote

    // b gives Carl a subkey that a does not know of; a then deletes Carl (refused: the subkey is
    // kept) and Bob, into whom b writes after that (Bob comes back, with only the new value).
    a.OpenKey(kPlayers + "\\Carl", true);
    a.CloseKey();
    b.OpenKey(kPlayers + "\\Carl\\Beginner", true);
    b.CloseKey();
    EXPECT_TRUE(a.DeleteKey(kPlayers + "\\Carl"));
    EXPECT_TRUE(a.DeleteKey(kPlayers + "\\Bob"));
    a.CloseKey();
    ASSERT_TRUE(b.OpenKey(kPlayers + "\\Bob", false));
    b.WriteInteger("New", 3);
    b.CloseKey();

    TRegistry c(File);
    c.OpenKey(kPlayers, false);
    EXPECT_EQ(c.GetKeyNames(), (std::vector<std::string>{"Ann", "Carl", "Bob"}));
    c.OpenKey("Ann", false);
    EXPECT_EQ(c.ReadInteger("LastSize"), 1);
    EXPECT_EQ(c.ReadInteger("Shared"), 2);  // the later write wins
    c.OpenKey(kPlayers + "\\Bob", false);
    EXPECT_EQ(c.GetValueNames(), std::vector<std::string>{"New"});
    EXPECT_TRUE(c.KeyExists(kPlayers + "\\Carl\\Beginner"));
}

// A child that rewrites one key in a loop, killed at random moments: every time, the file reads
// as one whole generation, never older than the one before.
TEST_F(RegistryTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    constexpr int kValues = 200;
    {
        TRegistry reg(File);
        reg.OpenKey("\\Software\\Crash", true);
        for (int i = 0; i < kValues; ++i) reg.WriteInteger(Numbered("V", i), 0);
        reg.WriteString("Generation", "0");
        reg.CloseKey();
    }
    std::mt19937 random(2000);
    int lastGeneration = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                TRegistry reg(File);
                reg.OpenKey("\\Software\\Crash", false);
                for (int generation = std::stoi(reg.ReadString("Generation")) + 1;; ++generation) {
                    reg.OpenKey("\\Software\\Crash", false);
                    for (int i = 0; i < kValues; ++i)
                        reg.WriteInteger(Numbered("V", i), generation);
                    reg.WriteString("Generation", std::to_string(generation));
                    reg.CloseKey();
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        TRegistry reg(File);
        ASSERT_TRUE(reg.OpenKey("\\Software\\Crash", false));
        EXPECT_EQ(reg.TakeDamageReport(), "");
        const int generation = std::stoi(reg.ReadString("Generation"));
        EXPECT_GE(generation, lastGeneration);
        lastGeneration = generation;
        for (int i = 0; i < kValues; ++i)
            ASSERT_EQ(reg.ReadInteger(Numbered("V", i)), generation) << i;
    }
    EXPECT_GT(lastGeneration, 0);
    EXPECT_TRUE(DamagedCopies().empty());
}

// Two copies of the game saving different players at the same moment, each key in its own
// write: every key of both survives, and so do their values in the key they share.
TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kPlayersEach = 40;
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = ::fork();
        ASSERT_GE(children[k], 0);
        if (children[k] == 0) {
            ::close(gate[1]);
            char c;
            [[maybe_unused]] auto n =
                ::read(gate[0], &c, 1);  // returns when the parent closes the pipe
            int code = 0;
            try {
                TRegistry reg(File);
                for (int j = 0; j < kPlayersEach; ++j) {
                    reg.OpenKey(kPlayers + "\\P" + std::to_string(k) + "-" + std::to_string(j),
                                true);
                    reg.WriteInteger("LastSize", j);
                    reg.OpenKey("Beginner", true);
                    reg.WriteInteger("1", k);
                    reg.OpenKey(kGame, false);
                    reg.WriteInteger("Count" + std::to_string(k), j + 1);
                    reg.CloseKey();
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "writer %d: %s\n", k, e.what());
                code = 1;
            }
            ::_exit(code);
        }
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    TRegistry reg(File);
    reg.OpenKey(kPlayers, false);
    EXPECT_EQ(reg.GetKeyNames().size(), 2u * kPlayersEach);
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < kPlayersEach; ++j) {
            const std::string key = kPlayers + "\\P" + std::to_string(k) + "-" + std::to_string(j);
            ASSERT_TRUE(reg.OpenKey(key, false)) << key;
            EXPECT_EQ(reg.ReadInteger("LastSize"), j);
            ASSERT_TRUE(reg.OpenKey(key + "\\Beginner", false)) << key;
            EXPECT_EQ(reg.ReadInteger("1"), k);
        }
    reg.OpenKey(kGame, false);
    EXPECT_EQ(reg.ReadInteger("Count0"), kPlayersEach);
    EXPECT_EQ(reg.ReadInteger("Count1"), kPlayersEach);
}

// ---- damaged and hostile files

TEST_F(RegistryTest, ADamagedFileIsKeptAsideAndReportedOnce) {
    const std::string damaged =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\n\"x\"=hex:01,zz\n";
    WriteText(File, damaged);
    {
        TRegistry reg(File);
        EXPECT_FALSE(reg.KeyExists(kGame));
        const std::string report = reg.TakeDamageReport();
        const std::vector<fs::path> copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_NE(report.find("line 4"), std::string::npos) << report;
        EXPECT_NE(report.find(copies[0].string()), std::string::npos) << report;
        EXPECT_EQ(ReadText(copies[0]), damaged);
        EXPECT_FALSE(fs::exists(File));
        EXPECT_EQ(reg.TakeDamageReport(), "");

        reg.OpenKey(kGame, true);
        reg.WriteString("LastPlayer", "Ann");
        reg.CloseKey();
    }
    TRegistry reg(File);
    reg.OpenKey(kGame, false);
    EXPECT_EQ(reg.ReadString("LastPlayer"), "Ann");
    EXPECT_EQ(reg.TakeDamageReport(), "");

    // Damaged again within the same second: a second copy beside the first, which stays as it was.
    WriteText(File, "garbage");
    TRegistry other(File);
    EXPECT_NE(other.TakeDamageReport(), "");
    EXPECT_EQ(DamagedCopies().size(), 2u);
}

TEST_F(RegistryTest, AFileDamagedWhileRunningIsReplacedByWhatIsInMemory) {
    TRegistry reg(File);
    reg.OpenKey(kPlayers + "\\Ann", true);
    reg.WriteInteger("LastSize", 1);
    reg.CloseKey();
    WriteText(File, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\n");
    reg.OpenKey(kPlayers + "\\Bob", true);
    reg.WriteInteger("LastSize", 2);
    reg.CloseKey();
    EXPECT_NE(reg.TakeDamageReport().find("line 3"), std::string::npos);
    EXPECT_EQ(DamagedCopies().size(), 1u);

    TRegistry again(File);
    again.OpenKey(kPlayers, false);
    EXPECT_EQ(again.GetKeyNames(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(RegistryTest, HostileFilesGiveAClearReasonAndNothingElse) {
    const std::string head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n";
    std::string deep = "REGEDIT4\n\n[HKEY_CURRENT_USER";
    for (int i = 0; i < 33; ++i) deep += "\\k";
    deep += "]\n";
    std::string tooMuchData = head + "\"x\"=hex:00";
    for (int i = 0; i < 70000; ++i) tooMuchData += i % 20 == 0 ? ",\\\n  00" : ",00";
    struct {
        const char* Label;
        std::string Text;
        const char* Reason;
    } const cases[] = {
        {"not a registry file", "hello\n", "REGEDIT4"},
        {"another root", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n", "outside HKEY_CURRENT_USER"},
        {"key deletion", "REGEDIT4\n[-HKEY_CURRENT_USER\\Software]\n", "not supported"},
        {"empty key name", "REGEDIT4\n[HKEY_CURRENT_USER\\A\\\\B]\n", "empty"},
        {"open header", "REGEDIT4\n[HKEY_CURRENT_USER\\A\n", "\"]\""},
        {"value before any key", "REGEDIT4\n\"x\"=dword:00000001\n", "before the first key"},
        {"bad hex byte", head + "\"x\"=hex:01,0g\n", "bad byte"},
        {"three-digit hex byte", head + "\"x\"=hex:100\n", "bad byte"},
        {"bad type number", head + "\"x\"=hex(zz):00\n", "type number"},
        {"bad dword", head + "\"x\"=dword:123456789\n", "dword"},
        {"short dword", head + "\"x\"=dword:00000010\n\"y\"=dword:123\n", "8 hex digits"},
        {"file cut inside a dword", head + "\"CustomNum\"=dword:0000", "8 hex digits"},
        {"bad escape", head + "\"x\"=\"a\\nb\"\n", "escape"},
        {"unclosed string", head + "\"x\"=\"abc\n", "not closed"},
        {"text after a string", head + "\"x\"=\"abc\" junk\n", "after a string"},
        {"unknown data", head + "\"x\"=qword:1\n", "neither"},
        {"value deletion", head + "\"x\"=-\n", "not supported"},
        {"continuation at the end", head + "\"x\"=hex:01,\\", "ends inside"},
        {"too deep", deep, "deeper than 32"},
        {"not UTF-8", head + "\"x\"=\"\xc3\x28\"\n", "UTF-8"},
        {"NUL byte", head + "\"x\"=\"a\0b\"\n"s, "NUL"},
        {"huge line", head + "\"x\"=\"" + std::string(300 * 1024, 'a') + "\"\n", "256 KiB"},
        {"too much data", tooMuchData + "\n", "64 KiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        WriteText(File, c.Text);
        TRegistry reg(File);
        EXPECT_FALSE(reg.KeyExists("\\Software"));
        const std::string report = reg.TakeDamageReport();
        EXPECT_NE(report.find(c.Reason), std::string::npos) << report;
        for (const fs::path& copy : DamagedCopies()) {
            EXPECT_EQ(ReadText(copy), c.Text);
            fs::remove(copy);
        }
    }
}

TEST_F(RegistryTest, AHundredMegabyteFileIsRefusedWithoutReadingItAll) {
    fs::create_directories(File.parent_path());
    {
        std::ofstream out(File, std::ios::binary);
        out << "REGEDIT4\n";
    }
    fs::resize_file(File, 100u << 20);  // sparse: costs no disk
    TRegistry reg(File);
    EXPECT_NE(reg.TakeDamageReport().find("larger than 16 MiB"), std::string::npos);
    EXPECT_EQ(DamagedCopies().size(), 1u);
    EXPECT_EQ(fs::file_size(DamagedCopies()[0]), 100u << 20);
}

TEST_F(RegistryTest, ReadsWhatExportsAndHandsWrite) {
    WriteText(File,
              "\xEF\xBB\xBFREGEDIT4\r\n"
              "\r\n"
              "; a comment\r\n"
              "[hkey_current_user\\Software\\Kestrove 2000]\r\n"
              "  \"Wrapped\" = hex:01,02,\\\r\n"
              "    FF\r\n"
              "\"Count\"=dword:0000000A\r\n"
              "\"Dword\"=hex(4):0a,00,00,00\r\n"
              "\"Text\"=hex(1):41,00\r\n"
              "\"Multi\"=hex(7):61,00,00\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\Kestrove 2000]\r\n"
              "\"Again\"=\"merged\"\r\n");
    {
        TRegistry reg(File);
        EXPECT_EQ(reg.TakeDamageReport(), "");
        ASSERT_TRUE(reg.OpenKey(kGame, false));
        unsigned char bytes[3];
        ASSERT_EQ(reg.ReadBinaryData("Wrapped", bytes, sizeof bytes), 3u);
        EXPECT_EQ(bytes[2], 0xFF);
        EXPECT_EQ(reg.ReadInteger("Count"), 10);
        EXPECT_EQ(reg.ReadInteger("Dword"), 10);
        EXPECT_EQ(reg.ReadString("Text"), "A");
        EXPECT_EQ(reg.GetDataType("Multi"), TRegDataType::rdUnknown);
        EXPECT_EQ(reg.ReadString("Again"), "merged");
        reg.WriteInteger("Count", 11);
        reg.CloseKey();
    }
    // A type this layer does not name survives a rewrite untouched.
    const std::string text = ReadText(File);
    EXPECT_NE(text.find("\"Multi\"=hex(7):61,00,00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Count\"=dword:0000000b\n"), std::string::npos) << text;
}

TEST_F(RegistryTest, AnEmptyFileIsAnEmptyRegistry) {
    WriteText(File, "");
    TRegistry reg(File);
    EXPECT_FALSE(reg.KeyExists("\\Software"));
    EXPECT_EQ(reg.TakeDamageReport(), "");
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST(RegistryFileName, FollowsXdgConfigHome) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "", savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(TRegistry::DefaultFileName(), fs::path("/cfg/Kestrove 2000/registry.reg"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(TRegistry::DefaultFileName(),
              fs::path("/home/ann/.config/Kestrove 2000/registry.reg"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TRegistry::DefaultFileName(),
              fs::path("/home/ann/.config/Kestrove 2000/registry.reg"));
    if (oldConfig) ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
