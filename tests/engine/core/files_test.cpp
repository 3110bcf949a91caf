// What the user's folders may hold where the game reads and writes its files: links, pipes, devices, huge files.
#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/core/preferences.h"
#include "support/engine_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class StoredFiles : public testing::Test {
protected:
    std::string In(const std::string& name) const { return folder.Path() + "/" + name; }

    TempFolder folder;
    TempFolder outside;
};

TEST_F(StoredFiles, AWriteOpensNothingThatLiesInTheFolder) {
    const std::string victim = outside.Path() + "/victim";
    WriteFileAtomically(victim, "keep me");
    const std::string target = In("Save/SaveData.sav");
    fs::create_directories(In("Save"));
    // Every name that a draft had or might have, and the target itself, lead outside or to a pipe.
    for (const std::string& link : {In("Save.tmp"), In("Save/SaveData.sav.tmp"), In("Save/.SaveData.sav.tmp"), target})
        fs::create_symlink(victim, link);
    ASSERT_EQ(mkfifo(In("Save/.SaveData.sav.tmpXXXXXX").c_str(), 0600), 0);

    for (const char* contents : {"first", "second"}) {
        WriteFileAtomically(target, contents);
        EXPECT_EQ(ReadFile(target), contents);
        EXPECT_FALSE(fs::is_symlink(target));
    }
    EXPECT_EQ(ReadFile(victim), "keep me");
    // Only the links and the pipe are left beside the file: no draft.
    EXPECT_EQ(std::distance(fs::directory_iterator(In("Save")), fs::directory_iterator()), 4);
}

TEST_F(StoredFiles, OnlyARegularFileOfAFewMegabytesIsRead) {
    WriteFileAtomically(In("small"), "settings");
    fs::create_symlink(In("small"), In("linked"));
    EXPECT_EQ(ReadStoredFile(In("linked"), 8), "settings");

    ASSERT_EQ(mkfifo(In("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", In("zeros"));
    WriteFileAtomically(In("sparse"), "");
    // Three terabytes that take no room on the disk.
    ASSERT_EQ(truncate(In("sparse").c_str(), std::int64_t{3} << 40), 0);
    const std::pair<const char*, const char*> faults[] = {{"small", "far too large"},
                                                          {"pipe", "not a file"},
                                                          {"zeros", "not a file"},
                                                          {"sparse", "far too large"},
                                                          {"missing", "cannot open"}};
    for (const auto& [name, fault] : faults)
        EXPECT_THAT(ErrorOf([&] { ReadStoredFile(In(name), 7); }), HasSubstr(fault)) << name;
    EXPECT_THAT(ErrorOf([&] { ReadStoredFile(folder.Path(), 7); }), HasSubstr("not a file"));
}

TEST_F(StoredFiles, AFolderIsLockedForOneHolderAtATimeAndItsFileIsLeftAsItWas) {
    WriteFileAtomically(In("lock"), "left as it was");
    {
        const FolderLock first(folder.Path(), "lock");
        EXPECT_THAT(ErrorOf([&] { FolderLock second(folder.Path(), "lock"); }), HasSubstr("in use by another process"));
        EXPECT_THROW(FolderLock(folder.Path(), "lock"), FolderLock::InUse);
    }
    const FolderLock again(folder.Path(), "lock");
    EXPECT_EQ(ReadFile(In("lock")), "left as it was");
    // A folder that is not there yet is made, and locked.
    const FolderLock made(In("new"), "lock");
    EXPECT_TRUE(fs::exists(In("new/lock")));
}

TEST_F(StoredFiles, AWriteThatCannotMakeItsDraftSaysOfWhat) {
    // Not even root may make a file there.
    const std::string target = "/sys/SaveData.sav";
    const std::string fault = ErrorOf([&] { WriteFileAtomically(target, "x"); });
    if (fault.empty()) {
        fs::remove(target);
        GTEST_SKIP() << "This system lets a file be made in /sys";
    }
    EXPECT_THAT(fault, HasSubstr(target + ": cannot create its draft: "));
}

class SpecialPreferences : public EngineTest {};

TEST_F(SpecialPreferences, APipeOrADeviceInTheirPlaceGivesTheDefaults) {
    const std::string path = userFolder.Path() + "/preferences.json";
    const auto putPipe = [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const auto putZeros = [&] { fs::create_symlink("/dev/zero", path); };
    for (const auto& put : {std::function<void()>(putPipe), std::function<void()>(putZeros)}) {
        fs::remove(path);
        put();
        Restart();
        EXPECT_EQ(Preferences::GetInt("quality", 7), 7);
        EXPECT_THAT(TakeWarnings(), HasSubstr("not a file"));
        Preferences::SetInt("quality", 2);
        Restart();
        EXPECT_EQ(Preferences::GetInt("quality", 7), 2);
    }
}

} // namespace
} // namespace Engine
