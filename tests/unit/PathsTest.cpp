// Shipped files and skin folders of a copy run where it was built and of an installed copy.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Paths.h"

namespace {
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A prefix with an installed copy (games/ and share/kestrove/), a build tree beside it, and a
// per-user data folder, all under one temporary folder.
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "kestrove-paths-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        Root = dir;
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
        fs::remove_all(Root);
    }
    static void Touch(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "x";
    }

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

TEST_F(Paths, PerUserSkinsComeFirstAndHideShippedOnesOfTheSameName) {
    for (const char* skin : {"Blue", "Red", "blue"})
        fs::create_directories(Share + "SKINS/" + skin);
    Touch(Share + "SKINS/notes.txt");  // a file, not a skin
    for (const char* skin : {"Blue", "Green"}) fs::create_directories(User + "SKINS/" + skin);

    EXPECT_EQ(SkinFolders(Games), (Names{User + "SKINS/", Share + "SKINS/"}));
    Names names = SkinFolderNames(Games);
    ASSERT_EQ(names.size(), 4u);
    // Per-user names first (in the file system's order), then the shipped ones not hidden.
    Names user(names.begin(), names.begin() + 2), shipped(names.begin() + 2, names.end());
    std::sort(user.begin(), user.end());
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(user, (Names{"Blue", "Green"}));
    EXPECT_EQ(shipped, (Names{"Red", "blue"}));

    EXPECT_EQ(SkinFolder("Blue", Games), User + "SKINS/Blue/");
    EXPECT_EQ(SkinFolder("blue", Games), Share + "SKINS/blue/");
    EXPECT_EQ(SkinFolder("Red", Games), Share + "SKINS/Red/");
    // A name without a folder, and the empty name, point into the shipped SKINS folder.
    EXPECT_EQ(SkinFolder("Gone", Games), Share + "SKINS/Gone/");
    EXPECT_EQ(SkinFolder("", Games), Share + "SKINS/");
}

TEST_F(Paths, MissingSkinFoldersListNothing) {
    EXPECT_TRUE(SkinFolderNames(Build).empty());
    EXPECT_EQ(SkinFolders(Build), (Names{User + "SKINS/", Build + "SKINS/"}));
    fs::create_directories(Build + "SKINS/Blue");
    EXPECT_EQ(SkinFolderNames(Build), (Names{"Blue"}));
    EXPECT_EQ(SkinFolder("Blue", Build), Build + "SKINS/Blue/");
}

TEST_F(Paths, TheRunningTestIsNoInstalledCopyAndWritesBesideItself) {
    // The test program lives in the build tree, which holds no share/kestrove beside it.
    EXPECT_FALSE(IsInstalledCopy());
    if (access(ExeDir().c_str(), W_OK) == 0) {
        EXPECT_EQ(WritableDataDir(), ExeDir());
    }
}
}  // namespace
