/*
 * Runs the record manager, its save folder and its writer against real files and checks what can
 * be loaded afterwards. In the fixture, a save starts when a transaction closes: the manager asks
 * its recorder to fill a record, which is encrypted and handed to a writer that works on its own
 * thread. Tests must therefore wait for the writes before they look at the folder, unless the
 * waiting itself is what they test. Loading takes the files from the newest back, so many tests
 * damage, redate or block files and then ask which gem count comes back. The last tests need no
 * files and check the keys of the record and the parts that own them.
 */
#include "engine/assets/assets.h"
#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/framework/save/save_writer.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/save/unbuilt_feature.h"
#include "support/engine_test.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

using namespace Gaolwick;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// While it lives, a write stops partway through a larger file and fails, as on a full disk.
class FileSizeLimit {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, which the code under test can handle.
    explicit FileSizeLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit is lowered. A process without privileges can't raise a hard limit
        // again, so lowering that too would leave the limit in place for the tests that follow.
        const rlimit tight{.rlim_cur = bytes, .rlim_max = _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // The limit goes first and the handler second, so that no write can meet the limit while the
    // signal's default action is back in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

/// While it lives, the file cannot be removed, not even by root. Some file systems cannot do that.
class Undeletable {
public:
    // The descriptor stays open for the object's whole life, so the flag is cleared on the same
    // file that got it, whatever happens to the path meanwhile.
    explicit Undeletable(const std::string& path) : _file(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        _isSet = _file >= 0 && SetFlag(true);
    }
    // An immutable file would also outlast the clean-up of the test's folder, so the flag must be
    // cleared, but only if it was this object that set it.
    ~Undeletable() {
        if (_isSet)
            SetFlag(false);
        if (_file >= 0)
            close(_file);
    }
    // A copy would clear the flag and close the descriptor a second time.
    Undeletable(const Undeletable&) = delete;
    Undeletable& operator=(const Undeletable&) = delete;

    // False when the file couldn't be opened, the file system has no such flags or the process
    // lacks the right to set them. A test must ask before it relies on the file staying.
    bool IsSet() const { return _isSet; }

private:
    // Reads the flags before writing them, because the second call replaces the whole set and
    // would otherwise drop the file's other flags.
    bool SetFlag(bool isSet) const {
        int flags = 0;
        if (ioctl(_file, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = isSet ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(_file, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int _file;
    bool _isSet = false;
};

// Carries one number through the manager: what a test puts in gems before a commit should come
// back as Gem from a load. It can also fail on request while saving or while checking.
struct GemRecorder : Engine::Referable, IRecorder {
    void Save(GameRecord& record) override {
        if (isBroken)
            throw Engine::Error("broken recorder");
        record.Gem = gems;
    }
    // Has three outcomes: a negative count is rejected, the count in uncheckableGems throws, and
    // others pass. A rejected record and one whose check throws are treated differently by the
    // load, so both are needed.
    bool Validate(const GameRecord& record) override {
        // An empty optional compares unequal to every int, so nothing throws here until a test
        // sets a value.
        if (record.Gem == uncheckableGems)
            throw Engine::Error("broken check");
        return record.Gem >= 0;
    }

    int gems = 0;
    bool isBroken = false;
    std::optional<int> uncheckableGems;
};

// Holds one manager at a time with one recorder. The recorder belongs to the fixture, so its gems,
// isBroken and uncheckableGems keep their values when Begin replaces the manager.
class Saves : public EngineTest {
protected:
    Saves() { Begin(); }

    // Acts as a new run of the game over the same folder: files already written remain, while the
    // manager starts with no memory of them. The build config is provided before the manager is
    // built, so that the manager finds the wanted Debug value.
    void Begin(bool isDebug = false) {
        Restart();
        Engine::Assets::Provide("config/BuildConfig.json", Engine::Json().Set("Debug", isDebug).Dump());
        manager = Build("<RecordManager name='Records'/>")->GetComponent<RecordManager>();
        manager->AddRecorder(&recorder);
    }

    /// Returns when the file has been written.
    void SaveGems(int gems, double afterSeconds = 1) {
        AskToSaveGems(gems, afterSeconds);
        manager->WaitForWrites();
    }

    // Returns while the write may still be running. The clock moves first, since a file is named
    // after the second of its save: one second gives a new file, and zero reuses the name of a
    // save made in the current second.
    void AskToSaveGems(int gems, double afterSeconds = 1) {
        RunLongFrame(afterSeconds);
        // The commit comes when this object goes out of scope, after the next line has set the
        // gems. Setting them after the scope had closed would save the previous count.
        const ScopedTransaction transaction(ETransactionName::GemChange);
        recorder.gems = gems;
    }

    // Throws if no save could be loaded, which fails the test instead of passing off a default
    // record's zero as a loaded count.
    int LoadedGems() { return manager->Load().value().Gem; }
    // Tests only the decryption. A file that decrypts to broken JSON still counts as readable
    // here.
    bool IsReadable(const std::string& name) const {
        try {
            return !IOUtils::RijndaelDecrypt(Folder().Read(name)).empty();
        } catch (const std::exception&) {
            return false;
        }
    }
    SaveFolder Folder() const { return SaveFolder(RecordManager::SaveFolderPath()); }
    // The list runs from oldest to newest, so its last entry is the newest. The folder must hold
    // at least one save.
    std::string NewestPath() const { return Folder().Path() + "/" + Folder().List().back(); }

    GemRecorder recorder;
    Engine::Ref<RecordManager> manager;
};

// Opens Quest once and Shop twice. Committing Quest and one Shop leaves one Shop open, so nothing
// is written yet, and committing Gacha, which was never opened, logs an error without closing the
// remaining Shop.
TEST_F(Saves, OnlyTheLastTransactionToCloseWritesAndGivesTheReason) {
    manager->BeginTransaction(ETransactionName::Quest);
    manager->BeginTransaction(ETransactionName::Shop);
    manager->BeginTransaction(ETransactionName::Shop);
    manager->Commit(ETransactionName::Quest);
    manager->Commit(ETransactionName::Shop);
    manager->Commit(ETransactionName::Gacha);
    EXPECT_EQ(TakeErrors(), " RecordManager Transaction Gacha not found\n");
    EXPECT_FALSE(manager->Load());

    manager->Commit(ETransactionName::Shop);
    manager->WaitForWrites();
    EXPECT_THAT(Folder().List(), testing::ElementsAre("SaveData-2030-01-01-09-00-00.sav"));
    EXPECT_EQ(manager->Load()->transactionName, ETransactionName::Shop);
    EXPECT_EQ(manager->Load()->version, GameRecordVersion::GlobalTimeToLeveTime);
}

TEST_F(Saves, NothingIsWrittenWhileBlockedOrWhenARecorderFails) {
    manager->SetSaveBlockFlag(true);
    SaveGems(1);
    manager->SetSaveBlockFlag(false);
    recorder.isBroken = true;
    SaveGems(2);
    EXPECT_THAT(TakeErrors(), HasSubstr("broken recorder"));
    EXPECT_FALSE(Folder().Exists());
    // A commit whose recorder throws must still close its transaction. Left open, it would keep
    // every later commit from being the last one, and so from writing.
    EXPECT_FALSE(manager->InTransaction());
}

TEST_F(Saves, ASaveThatARecorderStopsIsToldAsFailedUntilALaterOneIsWritten) {
    // The write of the save before may still be running, or have ended unheard of, when the next save fails.
    for (const bool isWriteBeforeHeardOf : {true, false}) {
        SCOPED_TRACE(isWriteBeforeHeardOf);
        Begin();
        std::vector<bool> heard;
        // Collects the changes that listeners are told of. A successful save while all is well is
        // no change, so the first entry expected below is the failure.
        Messages::OnSaveKeptChanged.AddListener(manager.Get(), [&](bool isKept) { heard.push_back(isKept); });
        if (isWriteBeforeHeardOf)
            SaveGems(1);
        else
            AskToSaveGems(1);
        recorder.isBroken = true;
        SaveGems(2);
        EXPECT_THAT(TakeErrors(), HasSubstr("broken recorder"));
        // Gives the outcome of the earlier, successful write time to arrive. It belongs to an
        // older save than the one that failed, so it must not clear the failure.
        RunFrames(2);
        EXPECT_TRUE(manager->IsFailing());
        EXPECT_THAT(heard, testing::ElementsAre(false));

        recorder.isBroken = false;
        SaveGems(3);
        RunFrames(1);
        EXPECT_FALSE(manager->IsFailing());
        EXPECT_THAT(heard, testing::ElementsAre(false, true));
        EXPECT_EQ(LoadedGems(), 3);
    }
}

// Nine saves get the seconds 01 to 09, and the tenth, made without moving the clock, replaces the
// file of second 09. Rotation keeps seven, 03 to 09, and the last holds 10 gems.
TEST_F(Saves, SevenFilesRemainAndOneSecondHasOneFile) {
    for (int gems = 1; gems <= 9; ++gems)
        SaveGems(gems);
    SaveGems(10, 0);
    EXPECT_EQ(Folder().List().size(), 7u);
    EXPECT_EQ(Folder().List().front(), "SaveData-2030-01-01-09-00-03.sav");
    EXPECT_EQ(LoadedGems(), 10);
}

TEST_F(Saves, SavesAskedForFasterThanTheDiskLandInTheirOrderAndTheLastOneIsWritten) {
    for (int gems = 1; gems <= 40; ++gems)
        AskToSaveGems(gems, 0.5);
    manager->WaitForWrites();
    std::vector<int> written;
    // Decrypts the files directly, because a load would show only the newest one and not the order
    // of the rest.
    for (const std::string& name : Folder().List())
        written.push_back(GameRecord::Parse(IOUtils::RijndaelDecrypt(Folder().Read(name))).Gem);
    // How many files there are depends on the speed of the disk, since saves that pile up during a
    // write are merged into the newest. Only the upper bound, the order and the last count are
    // certain.
    EXPECT_LE(written.size(), 7u);
    EXPECT_TRUE(std::ranges::is_sorted(written)) << testing::PrintToString(written);
    EXPECT_EQ(written.back(), 40);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Saves, GoingToTheBackgroundWaitsForTheWritesAskedFor) {
    // A phone may end the game at any time once it is in the background, so the last save must be in its file then.
    for (int gems = 1; gems <= 40; ++gems)
        AskToSaveGems(gems, 0.5);
    // No call to WaitForWrites follows, as it would hide a pause that returns too early. The file
    // is read straight away for the same reason.
    runtime->SetPaused(true);
    ASSERT_FALSE(Folder().List().empty());
    EXPECT_EQ(GameRecord::Parse(IOUtils::RijndaelDecrypt(Folder().Read(Folder().List().back()))).Gem, 40);
    runtime->SetPaused(false);
    EXPECT_EQ(TakeErrors(), "");
}

// Uses a write function that stops until the test lets it go on, so that requests can be placed
// during a write without relying on timing. The mutex guards isHeld and isWriting, which the test
// and the writer's thread share.
TEST(SaveWriter, SavesAskedForDuringAWriteMakeOneMoreWriteOfTheNewestAndTheEndWaitsForIt) {
    std::mutex mutex;
    std::condition_variable changed;
    bool isHeld = true;
    bool isWriting = false;
    std::vector<std::string> written;
    // Declared outside the block because this thread must still run while the writer's destructor
    // waits, and can be joined only after that.
    std::thread release;
    {
        SaveWriter writer([&](const SaveWriter::File& file) {
            std::unique_lock lock(mutex);
            isWriting = true;
            changed.notify_all();
            changed.wait(lock, [&] { return !isHeld; });
            if (file.name == "broken")
                throw Engine::Error("the disk is full");
            written.push_back(file.name);
        });
        writer.Write({.name = "first"});
        {
            std::unique_lock lock(mutex);
            // Without this wait, the next requests might arrive before the first write has started
            // and replace it, and "first" would never be written.
            changed.wait(lock, [&] { return isWriting; });
        }
        // All three arrive while "first" is held. Each replaces the one waiting before it, so only
        // "fourth" is left to write and the count becomes 2, not 4.
        for (const char* name : {"second", "third", "fourth"})
            writer.Write({.name = name});
        {
            const std::lock_guard lock(mutex);
            isHeld = false;
        }
        changed.notify_all();
        writer.Wait();
        EXPECT_THAT(written, testing::ElementsAre("first", "fourth"));
        EXPECT_EQ(writer.WrittenCount(), 2);

        writer.Write({.name = "broken"});
        writer.Wait();
        ASSERT_EQ(writer.TakeFailures().size(), 1u);
        // The failed write is reported once through TakeFailures and adds nothing to the count.
        EXPECT_EQ(writer.WrittenCount(), 2);

        {
            const std::lock_guard lock(mutex);
            isHeld = true;
            // Still true from the earlier writes. Unless it is reset, the thread below would lift
            // the hold before the last write had begun, and the destructor might find nothing to
            // wait for.
            isWriting = false;
        }
        writer.Write({.name = "last"});
        release = std::thread([&] {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return isWriting; });
            isHeld = false;
            changed.notify_all();
        });
    }
    release.join();
    EXPECT_THAT(written, testing::ElementsAre("first", "fourth", "last"));
}

// The old files are dated two days ahead of the system's clock, and the game's clock goes back two
// days, so the new names start with 2029-12-30 and sort before the old ones. Neither the name nor
// the plain time of writing would then put a new save last. After ten saves the seven kept are
// numbers 4 to 10.
TEST_F(Saves, ANewFileSortsLastAfterTheClockIsSetBack) {
    for (int gems = 1; gems <= 7; ++gems)
        SaveGems(gems);
    for (const std::string& name : Folder().List()) {
        const fs::path path = Folder().Path() + "/" + name;
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(48));
    }
    host.now = host.now.AddDays(-2);
    for (int gems = 8; gems <= 10; ++gems) {
        SaveGems(gems);
        EXPECT_EQ(LoadedGems(), gems);
    }
    EXPECT_EQ(Folder().List().front(), "SaveData-2030-01-01-09-00-04.sav");
}

// A copy of the folder that does not keep the files' times, such as `cp -r`, dates them in any order. The saves keep
// theirs by their numbers, rotation follows it, and a save of a build from before the numbers still counts by its time.
TEST_F(Saves, TheOrderOfTheSavesSurvivesACopyThatDatesThemAnew) {
    // Dates the named files five seconds apart, in the order given, so that the last name gets the
    // latest time.
    const auto redate = [this](const std::vector<std::string>& newestLast) {
        auto time = fs::file_time_type::clock::now();
        for (const std::string& name : newestLast)
            fs::last_write_time(Folder().Path() + "/" + name, time += std::chrono::seconds(5));
    };
    for (int gems = 1; gems <= 7; ++gems)
        SaveGems(gems);
    std::vector<std::string> written = Folder().List();
    // Passing the names in reverse makes the first save the newest by time and the seventh the
    // oldest, the exact opposite of their numbers.
    redate({written.rbegin(), written.rend()});
    ASSERT_EQ(Folder().List().back(), written.front()) << "By their times, the first save is the newest";

    Begin();
    EXPECT_EQ(LoadedGems(), 7);
    EXPECT_EQ(Folder().List(), written) << "The files are dated in their order again";
    SaveGems(8);
    EXPECT_EQ(LoadedGems(), 8);
    const std::vector<std::string> kept = Folder().List();
    ASSERT_EQ(kept.size(), 7u);
    EXPECT_EQ(kept.front(), written[1]) << "Rotation gave up the oldest save, not the newest";

    // A build from before the numbers wrote the newest save, and a numbered one follows it.
    Engine::Json unnumbered = Engine::Json::Parse(IOUtils::RijndaelDecrypt(Folder().Read(kept.back())));
    // Removing the key, rather than setting it to zero, gives the file the shape that a build
    // without numbers would have written.
    std::erase_if(unnumbered.Members(), [](const Engine::Json::Member& member) { return member.key == "saveNumber"; });
    unnumbered.Set("Gem", 9);
    const std::string older = "SaveData-2030-01-01-09-30-00.sav";
    Folder().Write(older, IOUtils::RijndaelEncrypt(unnumbered.Dump()));
    Begin();
    EXPECT_EQ(LoadedGems(), 9);
    SaveGems(10);
    Begin();
    EXPECT_EQ(LoadedGems(), 10);
    // The file without a number stands between the saves of 8 and 10 gems, where its time puts it,
    // although its neighbours are ordered by number.
    EXPECT_EQ(Folder().List().end()[-2], older);

    // The largest number there is does not wrap round: the saves after it share it, in the order of their times.
    Engine::Json largest = Engine::Json::Parse(IOUtils::RijndaelDecrypt(Folder().Read(Folder().List().back())));
    largest.Set("saveNumber", std::numeric_limits<std::int64_t>::max()).Set("Gem", 11);
    // Named for ten o'clock, while the next save is named for a time shortly after nine. The save
    // of 12 gems can therefore not win by its name, and adding one to this number would overflow.
    Folder().Write("SaveData-2030-01-01-10-00-00.sav", IOUtils::RijndaelEncrypt(largest.Dump()));
    Begin();
    EXPECT_EQ(LoadedGems(), 11);
    SaveGems(12);
    Begin();
    EXPECT_EQ(LoadedGems(), 12);
}

TEST_F(Saves, AFailedWriteLosesNothingEvenWithinTheSameSecond) {
    for (int gems = 1; gems <= 7; ++gems)
        SaveGems(gems);
    const std::vector<std::string> before = Folder().List();
    // Besides the list and the load, this walks the raw directory, because a half-written draft
    // left behind would not appear in the list.
    auto expectNothingLost = [&] {
        EXPECT_THAT(TakeErrors(), HasSubstr("cannot be saved"));
        EXPECT_EQ(Folder().List(), before);
        EXPECT_EQ(LoadedGems(), 7);
        for (const fs::directory_entry& file : fs::directory_iterator(Folder().Path()))
            EXPECT_TRUE(SaveFolder::IsGameFile(file.path().filename().string())) << file.path();
    };

    // A folder in the new file's place stops the rename, even for root.
    const std::string next = "/SaveData-" + host.now.AddSeconds(1).ToString("yyyy-MM-dd-HH-mm-ss") + ".sav";
    // The folder takes the very name that the next save will get one second later. Having
    // something in it, it can't be replaced or removed by a plain remove either.
    fs::create_directories(Folder().Path() + next + "/obstacle");
    SaveGems(99, 1);
    expectNothingLost();
    fs::remove_all(Folder().Path() + next);

    // A disk that fills up halfway through a file of the same second as the last one.
    {
        // The limit holds for every file the process writes, so it lives only for this one save.
        // SaveGems waits for the write, so the limit can't be lifted before the writer has run
        // into it.
        const FileSizeLimit full(100);
        SaveGems(99, 0);
    }
    expectNothingLost();
    SaveGems(8);
    EXPECT_EQ(LoadedGems(), 8);
}

TEST_F(Saves, AnOldSaveThatCannotBeRemovedIsLoggedButTheNewOneCountsAsKept) {
    for (int gems = 1; gems <= 7; ++gems)
        SaveGems(gems);
    const Undeletable oldest(Folder().Path() + "/" + Folder().List().front());
    if (!oldest.IsSet())
        GTEST_SKIP() << "This file system cannot keep a file from being removed";

    SaveGems(8);
    EXPECT_THAT(TakeErrors(), HasSubstr("cannot be removed"));
    EXPECT_FALSE(manager->IsFailing());
    EXPECT_EQ(manager->SaveCount(), 8);
    // The next write still removes the other files that rotation gives up.
    SaveGems(9);
    TakeErrors();
    // The eighth save should have removed file 01 and couldn't. The ninth gives up 01 and 02 and
    // manages only 02, which leaves 01 and the seven from 03 to 09.
    EXPECT_EQ(Folder().List().size(), 8u);
    EXPECT_EQ(Folder().List()[1], "SaveData-2030-01-01-09-00-03.sav");
    EXPECT_EQ(LoadedGems(), 9);
}

TEST_F(Saves, WithNoThreadForTheWriterTheSaveStaysFailedAndNothingWaitsForIt) {
    // In a process of its own, which may start no thread: root's processes are exempt, so it gives up being root.
    constexpr int kNoLimit = 77;
    // Forked before the first save, while the writer has no thread. The child reports through its
    // exit code: 0 for success, 1 for a failed check and kNoLimit if the condition can't be set
    // up.
    const pid_t child = fork();
    if (child == 0) {
        // Ends the child by a signal if it waits for ever. The parent sees that as a child that
        // did not exit, which tells a hang from a wrong result.
        alarm(10);
        const rlimit none{.rlim_cur = 0, .rlim_max = 0};
        if ((geteuid() == 0 && setuid(65534) != 0) || setrlimit(RLIMIT_NPROC, &none) != 0)
            _exit(kNoLimit);
        AskToSaveGems(1);
        // If no error was logged, the thread was started in spite of the limit and there is
        // nothing to test.
        if (TakeErrors().find("cannot be saved") == std::string::npos)
            _exit(kNoLimit);
        RunFrames(2);
        manager->WaitForWrites();
        // _exit leaves at once, without destructors, so the child can't clean up the fixture that
        // the parent still uses. The count of 0 shows that the save was never handed over, which
        // is why the wait above can end.
        _exit(manager->IsFailing() && manager->HandedOverCount() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoLimit)
        GTEST_SKIP() << "This system lets the process start threads all the same";
    ASSERT_TRUE(WIFEXITED(status)) << "The waiting for the writes never ended";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "The failed save was taken back";
}

TEST_F(Saves, AFolderThatCannotBeReadStartsNoNewGameAndLosesNoSave) {
    // Only a process that is not root is kept out, so the game runs as another user, in a process of its own.
    constexpr int kCannotTry = 77;
    using enum fs::perms;
    const Engine::TempFolder data;
    // Set before the first save, so that the folder whose permissions change below belongs to this
    // test alone.
    host.dataFolder = data.Path();
    SaveGems(1);
    const std::vector<std::string> before = Folder().List();
    struct Case {
        const char* what;
        std::string path;
        fs::perms dataPerms;
        fs::perms savePerms;
    };
    // In the first case the other user can pass through the data folder and create files in the
    // save folder, but not list it. In the second, the path to the saves is closed altogether.
    const Case cases[] = {
        {"the save folder cannot be listed", Folder().Path(), owner_all | others_exec,
         owner_all | others_write | others_exec},
        {"the data folder cannot be entered", data.Path(), owner_all, owner_all},
    };
    for (const Case& closed : cases) {
        SCOPED_TRACE(closed.what);
        // A new writer, whose thread is not yet started: a forked process would wait for the old one for ever.
        Begin();
        fs::permissions(data.Path(), closed.dataPerms);
        fs::permissions(Folder().Path(), closed.savePerms);
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);
            std::error_code fault;
            // The iterator is built only to fill fault. If the folder can be listed after all, the
            // child reports that the case can't be tried here.
            if ((geteuid() == 0 && setuid(65534) != 0) || (fs::directory_iterator(Folder().Path(), fault), !fault))
                _exit(kCannotTry);
            bool isRefused = false;
            try {
                // Must throw. An empty result would mean that there are no saves, and the game
                // would start anew over the ones it can't see.
                manager->Load();
            } catch (const std::exception&) {
                isRefused = true;
            }
            // The save must fail too, even in the first case, where the permissions alone would
            // let a new file be created.
            AskToSaveGems(2);
            manager->WaitForWrites();
            _exit(isRefused && manager->IsFailing() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Permissions are restored before anything can leave the test, since a skip or a failed
        // assertion returns at once and the folder must still be readable and removable.
        fs::permissions(data.Path(), owner_all);
        fs::permissions(Folder().Path(), owner_all);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotTry)
            GTEST_SKIP() << "This system lets another user read the folder all the same";
        ASSERT_TRUE(WIFEXITED(status)) << "The game hung";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "A folder that cannot be read was taken for one without saves";
        EXPECT_EQ(Folder().List(), before);
        EXPECT_EQ(LoadedGems(), 1);
    }
}

TEST_F(Saves, RotationTouchesOnlyTheGamesOwnFilesAndKeepsTheGoodOnes) {
    // Each name misses the pattern of a save in another way: no prefix, the wrong extension, the
    // wrong case, or nothing in common.
    const std::string foreign[] = {"document1.odt", "SaveData-notes.txt", "savedata-2030.sav", ".hidden"};
    for (const std::string& name : foreign)
        Engine::WriteFileAtomically(Folder().Path() + "/" + name, "mine");
    for (int gems = 1; gems <= 7; ++gems)
        SaveGems(gems);
    // Five damaged files, newer than the good ones, over two runs.
    for (int i = 0; i < 5; ++i)
        Folder().Write(Engine::Format("SaveData-2030-01-01-10-00-0{0}.sav", i), "damaged");
    for (int run = 0; run < 2; ++run) {
        Begin();
        EXPECT_EQ(LoadedGems(), run == 0 ? 7 : 20);
        SaveGems(20);
    }
    TakeErrors();
    TakeWarnings();
    const std::vector<std::string> files = Folder().List();
    EXPECT_EQ(std::ranges::count_if(files, [this](const std::string& name) { return IsReadable(name); }), 7);
    // Seven good files and the five damaged ones. The damaged files don't count towards the seven,
    // so neither run's save gives up a good file on their account.
    EXPECT_EQ(files.size(), 12u);
    for (const std::string& name : foreign)
        EXPECT_EQ(Engine::ReadFile(Folder().Path() + "/" + name), "mine");

    // Good saves push out the damaged ones in the end.
    for (int gems = 21; gems <= 27; ++gems)
        SaveGems(gems);
    EXPECT_EQ(Folder().List().size(), 7u);
}

TEST_F(Saves, ThousandsOfJunkFilesPushOutNoGoodSave) {
    SaveGems(1);
    SaveGems(2);
    // These carry the prefix and extension of a save and are newer than both good files, so the
    // load has to get past all of them to reach 2 gems.
    for (int i = 0; i < 2000; ++i)
        std::ofstream(Engine::Format("{0}/SaveData-junk-{1}.sav", Folder().Path(), i)) << "junk";
    Begin();
    EXPECT_EQ(LoadedGems(), 2);
    EXPECT_THAT(TakeErrors(), HasSubstr("cannot be read"));
    SaveGems(3);
    Begin();
    EXPECT_EQ(LoadedGems(), 3);
    SaveGems(4);
    const std::vector<std::string> files = Folder().List();
    EXPECT_EQ(std::ranges::count_if(files, [this](const std::string& name) { return IsReadable(name); }), 4);
}

TEST_F(Saves, SpecialAndHugeFilesAreUnreadableAndHangNothing) {
    SaveGems(1);
    SaveGems(2);
    const std::string newest = Folder().Path() + "/SaveData-2030-01-02-00-00-00.sav";
    const std::string draft = Folder().Path() + ".tmp";
    // Opening a pipe in the usual way blocks until someone opens its other end, so a save that
    // used this path as its draft without a check would hang.
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((Folder().Path() + "/SaveData-2030-01-02-00-00-01.sav").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Folder().Path() + "/SaveData-2030-01-02-00-00-02.sav");
    // Sparse: it takes no room, and reading it all would take three terabytes.
    ASSERT_EQ(truncate((Engine::WriteFileAtomically(newest, ""), newest.c_str()), std::int64_t{3} << 40), 0);
    fs::last_write_time(newest, fs::file_time_type::clock::now() + std::chrono::hours(1));
    Begin();
    EXPECT_EQ(LoadedGems(), 2);
    EXPECT_THAT(TakeErrors(), HasSubstr("far too large"));
    SaveGems(3);
    EXPECT_EQ(LoadedGems(), 3);
    EXPECT_THAT(TakeErrors(), HasSubstr("not a file of its own"));
    EXPECT_TRUE(fs::is_fifo(draft));
}

TEST_F(Saves, APipeOrADeviceAsTheNewestSaveIsPassedOverWithALine) {
    const std::string newest = "SaveData-2030-01-02-00-00-00.sav";
    const std::pair<const char*, std::function<void(const std::string&)>> specials[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    };
    for (const auto& [what, make] : specials) {
        SCOPED_TRACE(what);
        // Removes the previous round's special file, so that each kind is tried alone next to a
        // single good save.
        fs::remove_all(Folder().Path());
        SaveGems(1);
        make(Folder().Path() + "/" + newest);
        Begin();
        EXPECT_EQ(LoadedGems(), 1);
        EXPECT_THAT(TakeErrors(), HasSubstr("The save " + newest + " cannot be read: it is not a file of its own"));
    }
}

TEST_F(Saves, AFileWhoseTimeCannotBeReadIsPassedOver) {
    // Only some file systems store a time beyond what the library converts, such as tmpfs.
    const fs::path shared = "/dev/shm";
    if (!fs::is_directory(shared) || access(shared.c_str(), W_OK) != 0)
        GTEST_SKIP() << "There is no /dev/shm to write to";
    const Engine::TempFolder folderForShm;
    // Borrows the unique name of the temporary folder, so that runs side by side don't meet in the
    // shared folder. That object doesn't own this path, so each way out below removes it by hand.
    const fs::path data = shared / fs::path(folderForShm.Path()).filename();
    fs::create_directories(data / "Save");
    host.dataFolder = data.string();
    SaveGems(1);
    const std::string stray = (data / "Save" / "SaveData-2500-01-01-00-00-00.sav").string();
    Engine::WriteFileAtomically(stray, "from far ahead");
    const timespec times[2] = {{.tv_sec = 16725225600, .tv_nsec = 0}, {.tv_sec = 16725225600, .tv_nsec = 0}};
    struct stat status {};
    // A call that succeeds isn't enough, as a file system may clamp a time it can't store. The
    // time is read back and compared before the test goes on.
    if (utimensat(AT_FDCWD, stray.c_str(), times, 0) != 0 || stat(stray.c_str(), &status) != 0 ||
        status.st_mtim.tv_sec != times[1].tv_sec) {
        fs::remove_all(data);
        GTEST_SKIP() << "This file system keeps no time as late as the year 2500";
    }
    Begin();
    EXPECT_EQ(LoadedGems(), 1);
    SaveGems(2);
    EXPECT_EQ(LoadedGems(), 2);
    EXPECT_TRUE(fs::exists(stray));
    fs::remove_all(data);
}

TEST_F(Saves, ADamagedNewestFileFallsBackAndPushesOutNoGoodOne) {
    const std::string whole = IOUtils::RijndaelEncrypt(GameRecord().Serialize());
    // Each entry fails at a different stage: nothing at all, bad base64, a cut on a block border
    // (64 characters are 48 bytes, three AES blocks), a cut within a group (101 is no multiple of
    // four), then good encryption around cut JSON, a null and a value of the wrong type.
    const std::string damaged[] = {"",
                                   "not base64!",
                                   whole.substr(0, 64),
                                   whole.substr(0, 101),
                                   IOUtils::RijndaelEncrypt("{\"Gem\":"),
                                   IOUtils::RijndaelEncrypt("null"),
                                   IOUtils::RijndaelEncrypt("{\"Gem\":\"many\"}")};
    for (const std::string& contents : damaged) {
        SCOPED_TRACE(contents.substr(0, 40));
        fs::remove_all(Folder().Path());
        Begin();
        for (int gems = 1; gems <= 7; ++gems)
            SaveGems(gems);
        Folder().Write(Folder().List().back(), contents);

        EXPECT_EQ(LoadedGems(), 6);
        EXPECT_THAT(TakeErrors(), HasSubstr("cannot be read"));
        SaveGems(8);
        // Six old good files, the damaged one and the new one. The good ones number exactly seven,
        // so none is given up.
        EXPECT_EQ(Folder().List().size(), 8u);
    }
}

TEST_F(Saves, ARejectedRecordIsPassedOver) {
    SaveGems(1);
    // Saving does not check the record, so this file is written and is the newest. Only the load
    // rejects it and falls back to the one before.
    SaveGems(-1);
    EXPECT_EQ(LoadedGems(), 1);
    EXPECT_TRUE(manager->ErrorOccured());
}

TEST_F(Saves, ARecordThatCannotBeCheckedPushesOutNoGoodSave) {
    // As the newest file it starts a new game; behind the newest, the newest is loaded.
    for (const bool isNewest : {true, false}) {
        SCOPED_TRACE(isNewest);
        fs::remove_all(Folder().Path());
        Begin();
        recorder.uncheckableGems = 99;
        for (int gems = 1; gems <= 5; ++gems)
            SaveGems(gems);
        const std::string oldest = Folder().List().front();
        SaveGems(isNewest ? 6 : 99);
        SaveGems(isNewest ? 99 : 6);
        Begin();
        const std::optional<GameRecord> loaded = manager->Load();
        // With 99 newest, its check throws and the load returns nothing rather than an older save.
        // With 6 newest, the load ends there and never checks 99, so no error is logged either.
        EXPECT_EQ(loaded.has_value(), !isNewest);
        EXPECT_EQ(loaded.value_or(GameRecord()).Gem, isNewest ? 0 : 6);
        EXPECT_EQ(TakeErrors().find("cannot be checked") != std::string::npos, isNewest);
        // Six good saves stay behind the new one, as well as the file that could not be checked.
        SaveGems(7);
        EXPECT_EQ(Folder().List().size(), 8u);
        EXPECT_EQ(Folder().List().front(), oldest);
    }
}

TEST_F(Saves, ADebugBuildWritesAPlainCopyFirst) {
    // With Debug on, each save makes two files of the same second, the plain one listed first
    // because it was written earlier. The other tests leave it off, so there one save is one file.
    Begin(true);
    SaveGems(5, 0);
    ASSERT_THAT(Folder().List(),
                testing::ElementsAre("SaveData-2030-01-01-09-00-00.json", "SaveData-2030-01-01-09-00-00.sav"));
    EXPECT_EQ(Folder().Read(Folder().List()[0]), IOUtils::RijndaelDecrypt(Folder().Read(Folder().List()[1])));
}

TEST_F(Saves, TheOpensslCommandReadsAndWritesTheSameFormat) {
    // The -K option takes the raw key as hexadecimal, so each character of the key becomes two
    // digits below. With -A the base64 stands on a single line.
    std::string command = "openssl enc -aes-256-ecb -base64 -A -K ";
    for (const char c : std::string_view(GAOLWICK_SAVE_KEY))
        command += Engine::Format("{0:X2}", int{c});
    const std::string plain = userFolder.Path() + "/plain.json";
    SaveGems(41);

    ASSERT_EQ(std::system(Engine::Format("{0} -d -in '{1}' -out '{2}'", command, NewestPath(), plain).c_str()), 0);
    Engine::Json record = Engine::Json::Parse(Engine::ReadFile(plain));
    EXPECT_EQ(record["Gem"].AsInteger(), 41);

    Engine::WriteFileAtomically(plain, record.Set("Gem", 42).Dump());
    // Encrypts the changed record over the newest save, so the load that follows reads a file the
    // game did not write.
    ASSERT_EQ(std::system(Engine::Format("{0} -in '{1}' -out '{2}'", command, plain, NewestPath()).c_str()), 0);
    EXPECT_EQ(LoadedGems(), 42);
}

TEST_F(Saves, TheRecordKeepsItsKeysInTheirPlaces) {
    GameRecord record;
    record.GuideCompleteDay[GuideId::SwitchMap] = 3;
    record.TortureInstrumentStates[3101] = {3101, 2};
    record.firstLoginDate = host.now;
    const Engine::Json json = Engine::Json::Parse(record.Serialize());

    // Every member of every part is a key, and no other.
    std::size_t declared = 0;
    // Counts the members as the parts declare them. Comparing the count with the keys in the file
    // shows a key that is missing or written twice, and gives the place of the last key below.
    record.VisitParts(
        [&declared](auto& part) { part.VisitFields([&declared](std::string_view, auto&) { ++declared; }); });
    ASSERT_EQ(json.Members().size(), declared);
    // Places count from one. They pin the order as well as the names, so a member inserted in the
    // middle shifts the later ones and fails here.
    const std::pair<std::size_t, const char*> places[] = {{1, "version"},
                                                          {31, "lastAddStocTime"},
                                                          {33, "_itemRecordData"},
                                                          {57, "VaildOnlineSeconds"},
                                                          {62, "QUestGroupAdCount"},
                                                          {90, "IsTrialAppPopActived"},
                                                          {95, "UserName"},
                                                          {97, "saveNumber"},
                                                          {declared, "pendingSpecialRewards"}};
    for (const auto& [place, key] : places)
        EXPECT_EQ(json.Members()[place - 1].key, key);
    EXPECT_EQ(json["GuideCompleteDay"].Dump(), R"({"SwitchMap":3})");
    // The id is written only as the key, and not again inside the value.
    EXPECT_EQ(json["TortureInstrumentStates"].Dump(), R"({"3101":{"Count":2}})");
    EXPECT_EQ(json["firstLoginDate"].AsString(), "2030-01-01T09:00:00+00:00");
    EXPECT_EQ(json["DoubleGainEndTime"].AsString(), "0001-01-01T00:00:00");
    EXPECT_TRUE(json["iapBuyTimes"].IsNull());
}

TEST_F(Saves, NullsAndOtherZonesAreRead) {
    // Null and unknown keys must not stop the parsing. Times with an offset come out in UTC:
    // 09:00:00.5 at +05:30 is 03:30:00.5, and 09:00 at -02:00 is 11:00.
    const GameRecord record = GameRecord::Parse(
        R"({"analytics":null,"lastSynDate":null,"unknown":1,"firstLoginDate":"2030-01-01T09:00:00.5+05:30","lastAddStocTime":"2030-01-01T09:00:00-02:00"})");
    EXPECT_EQ(record.firstLoginDate.ToIso(), "2030-01-01T03:30:00.5");
    EXPECT_EQ(record.lastAddStocTime.ToIso(), "2030-01-01T11:00:00");
}

/// A feature that is not built yet, with two members of the record.
class Unbuilt : public UnbuiltFeature<Unbuilt, &GameRecord::dispatchStock, &GameRecord::occupiedJailerList> {};

TEST_F(Saves, FeaturesThatAreNotBuiltCarryTheirMembersAlong) {
    const GameRecord loaded = GameRecord::Parse(R"({"dispatchStock":3,"occupiedJailerList":[4]})");
    Unbuilt::Instance()->Load(loaded);

    GameRecord saved;
    Unbuilt::Instance()->Save(saved);
    // Compares the whole records, so this shows both that the two members were carried over and
    // that the feature wrote nothing else.
    EXPECT_EQ(saved.Serialize(), loaded.Serialize());
}

} // namespace

namespace {

// Matches fields by their address within one record, so a part can't pass by declaring a different
// field under the same name. It checks both directions: no part may have a field outside the file,
// and no key may have zero owners or two.
TEST(RecordParts, EachKeyOfTheFileIsAMemberOfOnePart) {
    GameRecord record;
    std::map<const void*, std::string> keys;
    record.VisitFields([&keys](std::string_view name, auto& field) { keys[&field] = name; });
    std::map<const void*, int> owners;
    std::vector<std::string> strangers;
    record.VisitParts([&](auto& part) {
        part.VisitFields([&](std::string_view name, auto& field) {
            ++owners[&field];
            if (!keys.contains(&field))
                strangers.emplace_back(name);
        });
    });
    EXPECT_THAT(strangers, testing::IsEmpty()) << "Members of a part that the file does not hold";
    for (const auto& [address, name] : keys)
        EXPECT_EQ(owners[address], 1) << name << " must be declared by exactly one part";
}

} // namespace
