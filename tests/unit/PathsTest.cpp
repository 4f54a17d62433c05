// SPDX-License-Identifier: GPL-3.0-or-later
// Shipped files and skin folders of a copy run where it was built and of an installed copy.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/Paths.h"

namespace {
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A prefix with an installed copy (games/ and share/kestrove/), a build tree beside it, and a
// per-user data folder, all under one temporary folder.
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        Root = Temp.Path();
        Games = (Root / "usr/games/").string();
        Share = (Root / "usr/share/kestrove/").string();
        Build = (Root / "build/").string();
        User = (Root / "data/Kestrove 2000/").string();
        for (const std::string& d : {Games, Share, Build}) fs::create_directories(d);
        if (const char* old = std::getenv("XDG_DATA_HOME")) OldData = old, HadData = true;
        setenv("XDG_DATA_HOME", (Root / "data").c_str(), 1);
    }
    void TearDown() override {
        if (HadData)
            setenv("XDG_DATA_HOME", OldData.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    static void Touch(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "x";
    }

    TTempFolder Temp{"paths"};
    fs::path Root;
    std::string Games, Share, Build, User, OldData;
    bool HadData = false;
};

TEST_F(Paths, ABuildTreeReadsBesideItselfAndAnInstalledCopyFromShare) {
    Touch(Build + "kestrove.txt");
    EXPECT_FALSE(IsInstalledCopy(Build));
    EXPECT_EQ(ShippedFile("kestrove.txt", Build), Build + "kestrove.txt");

    Touch(Share + "kestrove.txt");
    EXPECT_TRUE(IsInstalledCopy(Games));
    EXPECT_EQ(InstalledDataDir(Games), Share);
    EXPECT_EQ(ShippedFile("kestrove.txt", Games), Share + "kestrove.txt");
    // A file beside the executable comes first; a file found nowhere is named beside it.
    Touch(Games + "kestrove.txt");
    EXPECT_EQ(ShippedFile("kestrove.txt", Games), Games + "kestrove.txt");
    EXPECT_EQ(ShippedFile("missing.txt", Games), Games + "missing.txt");
    // No trailing separator given: the same folders.
    EXPECT_EQ(ShippedFile("kestrove.txt", Root.string() + "/usr/games"), Games + "kestrove.txt");
}

TEST_F(Paths, AnInstalledCopyHasPerUserSkinsFirstAndABuildTreeOnlyItsOwn) {
    // Installed: the per-user SKINS folder first, whether or not it exists yet.
    fs::create_directories(Share + "SKINS");
    EXPECT_EQ(SkinFolders(Games), (Names{User + "SKINS/", Share + "SKINS/"}));
    // SKINS beside an installed executable is a shipped folder like share's, and comes first.
    fs::create_directories(Games + "SKINS");
    EXPECT_EQ(SkinFolders(Games), (Names{User + "SKINS/", Games + "SKINS/"}));

    // A build tree it may write to keeps its skins beside itself, SKINS there or not, and never
    // looks into the per-user folder.
    EXPECT_EQ(SkinFolders(Build), (Names{Build + "SKINS/"}));
    fs::create_directories(User + "SKINS/Blue");
    EXPECT_EQ(SkinFolders(Build), (Names{Build + "SKINS/"}));
}

TEST_F(Paths, AReadOnlyBuildTreeReadsPerUserSkinsToo) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    fs::permissions(Build, fs::perms::owner_write, fs::perm_options::remove);
    const Names folders = SkinFolders(Build);
    fs::permissions(Build, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(folders, (Names{User + "SKINS/", Build + "SKINS/"}));
}

TEST_F(Paths, TheRunningTestIsNoInstalledCopyAndWritesBesideItself) {
    // The test program lives in the build tree, which holds no share/kestrove beside it.
    EXPECT_FALSE(IsInstalledCopy());
    if (access(ExeDir().c_str(), W_OK) == 0) {
        EXPECT_EQ(WritableDataDir(), ExeDir());
    }
}
}  // namespace
