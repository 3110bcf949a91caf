// What the device can do to a running game: kill it, run out of space, and turn its clock back.
#include "dev/player/player.h"
#include "engine/core/files.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/save/planted_record.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/save/save_cipher.h"
#include "game/framework/save/save_folder.h"
#include "game/game_test.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"
#include "journeys/damage/mutator.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <ranges>

namespace Gaolwick {
namespace {

constexpr double kSecondsPerYear = 365 * 24 * 3600;

int Gems() {
    return AccountManager::Instance()->Gem();
}

/// A game in a process of its own, which `play` runs with the end of a pipe to write its reports to. It is killed, if
/// it has not ended, when this goes.
class ForkedGame {
public:
    using Play = void (*)(const Dev::DriverOptions& options, int reports);

    ForkedGame(const Dev::DriverOptions& options, Play play) {
        int ends[2];
        if (pipe(ends) != 0 || (_process = fork()) < 0)
            throw Engine::Error("No process can be started");
        if (_process == 0) {
            play(options, ends[1]);
            _exit(1);
        }
        close(ends[1]);
        _reports = ends[0];
    }
    ForkedGame(const ForkedGame&) = delete;
    ForkedGame& operator=(const ForkedGame&) = delete;
    ~ForkedGame() {
        Kill();
        waitpid(_process, nullptr, 0);
        close(_reports);
    }

    void Kill() const { kill(_process, SIGKILL); }

protected:
    int Reports() const { return _reports; }

private:
    pid_t _process = 0;
    int _reports = 0;
};

/// It reports the gems that it has loaded, and then saves one more gem after another, reporting each once its file has
/// been written. It gives up if it logs an error.
class SavingGame : public ForkedGame {
public:
    explicit SavingGame(const Dev::DriverOptions& options) : ForkedGame(options, &Play) {}

    /// None once the process is gone.
    std::optional<int> NextReport() const {
        int gems = 0;
        return read(Reports(), &gems, sizeof gems) == sizeof gems ? std::optional(gems) : std::nullopt;
    }

private:
    [[noreturn]] static void Play(const Dev::DriverOptions& options, int reports) noexcept {
        Dev::GameDriver game(options);
        game.Log().EchoFrom(Engine::Log::Level::Error);
        game.WaitUntil(&GameLevelManager::GameLevelValid, "a prison to be entered");
        // A debug build writes a readable copy before each save, which loading passes over without a word even when a
        // kill has left it as the newest file.
        const bool loadedCleanly = game.TakeErrors().empty();
        for (int gems = Gems(); loadedCleanly && game.TakeErrors().empty() && write(reports, &gems, sizeof gems) > 0;
             gems = Gems()) {
            // Every other save replaces one of the same second, and the rest rotate the files.
            game.Host().Advance(0.5);
            game.Frame();
            Cheats::AddGems(1);
            RecordManager::Current()->WaitForWrites();
        }
        _exit(1);
    }
};

Engine::Json NewestSave(const std::string& dataDir) {
    const SaveFolder folder(dataDir + "/Save");
    std::vector<std::string> saves = folder.List();
    std::erase_if(saves, [](const std::string& name) { return !SaveFolder::IsSave(name); });
    if (saves.empty())
        throw Engine::Error("No save is left");
    return Engine::Json::Parse(IOUtils::RijndaelDecrypt(folder.Read(saves.back())));
}

// The game starts on a save that holds every feature's members, which each start must load as they were.
TEST(Killed, EveryRestartLoadsTheLastSaveOrTheOneBeingWritten) {
    constexpr int kLongestDelayMicroseconds = 30'000;
    const Engine::TempFolder folder;
    std::vector<std::string> running;
    {
        // In this process, before any game is forked from it.
        Dev::GameDriver planter({.dataDir = folder.Path(), .tutorial = false, .festivalOpen = true});
        planter.UntilInPrison();
        Saves::StartWithEveryFeature(planter);
        running = Saves::RunningPaths();
    }
    const Engine::Json sound = NewestSave(folder.Path());
    Damage::Mutator chance;
    std::optional<int> saved;
    // One more start than kills, to check the last of them.
    for (int round = 0; round <= Damage::Rounds(200); ++round) {
        const SavingGame game({.dataDir = folder.Path(), .tutorial = false, .festivalOpen = true});
        const std::optional<int> loaded = game.NextReport();
        ASSERT_TRUE(loaded) << "The game did not come up cleanly in round " << round;
        if (saved) {
            ASSERT_THAT(*loaded, testing::AnyOf(*saved, *saved + 1)) << "in round " << round;
        }

        saved = game.NextReport();
        ASSERT_EQ(saved, *loaded + 1);
        usleep(chance.Below(kLongestDelayMicroseconds));
        game.Kill();
        while (const std::optional<int> report = game.NextReport())
            saved = report;
        ASSERT_THAT(Saves::FeatureDifferences(sound, NewestSave(folder.Path()), running), testing::IsEmpty())
            << "in round " << round;
    }
}

/// One that a sensible player plays, buying as he goes, from whatever save it finds. It reports the errors that loading
/// logged, then the record of its first save, and the reason if the play stops.
class PlayingGame : public ForkedGame {
public:
    explicit PlayingGame(const Dev::DriverOptions& options) : ForkedGame(options, &Play) {}

    /// None once the process is gone.
    std::optional<std::string> NextReport() const {
        std::size_t size = 0;
        if (read(Reports(), &size, sizeof size) != sizeof size)
            return std::nullopt;
        std::string text(size, '\0');
        std::size_t done = 0;
        for (ssize_t count = 0; done < size; done += static_cast<std::size_t>(count))
            if ((count = read(Reports(), text.data() + done, size - done)) <= 0)
                break;
        text.resize(done);
        return text;
    }

private:
    static void Report(int reports, const std::string& text) {
        const std::size_t size = text.size();
        if (write(reports, &size, sizeof size) != sizeof size || write(reports, text.data(), size) != ssize_t(size))
            _exit(1);
    }

    [[noreturn]] static void Play(const Dev::DriverOptions& options, int reports) noexcept {
        try {
            Dev::GameDriver game(options);
            game.WaitUntil(&GameLevelManager::GameLevelValid, "a prison to be entered");
            Report(reports, game.TakeErrors());
            Report(reports, Saves::SaveNow(game).Dump());
            Dev::Player(game).Play(24 * 60);
            for (;;)
                game.Wait(1);
        } catch (const std::exception& error) {
            Report(reports, error.what());
        }
        _exit(1);
    }
};

/// What a player has bought, which the game never takes back: the items' levels, the rooms built or being built, the
/// staff hired in each prison, the jailers drawn, the officer's rank, the prisons opened, and the gems, by their paths.
std::map<std::string, double> Purchases(const Engine::Json& record) {
    std::map<std::string, double> bought;
    const auto take = [&](const char* member, std::initializer_list<const char*> fields) {
        for (const auto& [id, value] : record[member].Members())
            for (const char* field : fields)
                bought[std::string(member) + "." + id + "." + field] = value[field].AsNumber();
    };
    take("_itemRecordData", {"Level"});
    take("_roomRecordData", {"State"});
    take("gameLevelRecordData", {"JailerCount", "CookCount", "DoctorCount", "FactotumCount"});
    take("HoldJailerDataDic", {"Level", "Pieces"});
    for (const char* member : {"officerLevel", "levelProgress", "Gem"})
        bought[member] = record[member].AsNumber();
    return bought;
}

/// The device's time when the record was saved, which its `dateTime` gives as "2030-01-01-09-30-04".
Engine::DateTime SavedAt(const Engine::Json& record) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(record["dateTime"].AsString().c_str(), "%d-%d-%d-%d-%d-%d", &year, &month, &day, &hour, &minute,
                    &second) != 6)
        throw Engine::Error("The save's time is " + record["dateTime"].AsString());
    return Engine::DateTime::From(year, month, day, hour, minute, second);
}

// A game killed at a random moment of real play, while it buys, builds, hires and saves: each restart comes up without
// an error and holds everything that the newest file left by the kill holds. Each restart comes a minute after that
// file's time, as a player's would.
TEST(Killed, AGameKilledWhilePlayedKeepsEveryPurchaseItSaved) {
    constexpr int kLongestPlayMicroseconds = 1'500'000;
    const Engine::TempFolder folder;
    Dev::DriverOptions options{.dataDir = folder.Path(), .tutorial = false};
    Damage::Mutator chance;
    std::optional<Engine::Json> saved;
    for (int round = 0; round <= Damage::Rounds(100); ++round) {
        const PlayingGame game(options);
        ASSERT_EQ(game.NextReport(), "") << "The game did not come up cleanly in round " << round;
        const std::optional<std::string> loaded = game.NextReport();
        ASSERT_TRUE(loaded) << "The game did not save in round " << round;
        const std::map<std::string, double> after = Purchases(Engine::Json::Parse(*loaded));
        if (saved) {
            std::vector<std::string> lost;
            for (const auto& [path, value] : Purchases(*saved))
                if (const auto kept = after.find(path); kept == after.end() || kept->second < value)
                    lost.push_back(path + ": " + Engine::Json(value).Dump() + " became " +
                                   (kept == after.end() ? "nothing" : Engine::Json(kept->second).Dump()));
            ASSERT_THAT(lost, testing::IsEmpty()) << "in round " << round;
        }

        usleep(chance.Below(kLongestPlayMicroseconds));
        game.Kill();
        ASSERT_EQ(game.NextReport(), std::nullopt) << "The play stopped in round " << round;
        saved = NewestSave(folder.Path());
        options.now = SavedAt(*saved).AddMinutes(1);
    }
}

// A second game started on the folder of a running one stops before it reads or writes a save there; the first one goes
// on saving, and its saves are the ones that stay.
TEST(SharedFolder, ASecondGameOnAFolderInUseStopsAndTheFirstSavesOn) {
    const Engine::TempFolder folder;
    const SavingGame first({.dataDir = folder.Path(), .tutorial = false});
    const std::optional<int> loaded = first.NextReport();
    ASSERT_TRUE(loaded) << "The first game did not come up cleanly";
    ASSERT_EQ(first.NextReport(), *loaded + 1);
    EXPECT_THAT(
        [&] {
            Dev::GameDriver second({.dataDir = folder.Path(), .tutorial = false});
            second.UntilInPrison();
            Cheats::AddGems(100);
            RecordManager::Current()->WaitForWrites();
        },
        testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("already running with the folder " + folder.Path())));

    std::optional<int> saved;
    for (int report = 0; report < 5; ++report)
        saved = first.NextReport();
    ASSERT_TRUE(saved) << "The first game stopped saving";
    first.Kill();
    while (const std::optional<int> report = first.NextReport())
        saved = report;
    EXPECT_THAT(NewestSave(folder.Path())["Gem"].AsNumber(), testing::AnyOf(*saved, *saved + 1));
}

/// While it lives, a write stops partway through the file and fails, as on a full disk.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tight{.rlim_cur = 1000, .rlim_max = _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

/// A game whose save holds every feature's members (planted_record.h), which no mishap may lose.
class Mishaps : public GameTest {
protected:
    Mishaps() : GameTest({.tutorial = false, .festivalOpen = true}) {}

    void SetUp() override {
        GameTest::SetUp();
        sound = Saves::StartWithEveryFeature(game);
    }

    /// The features' members of the game's next save, where they differ from those of the first, apart from the
    /// paths `changed` and the running ones.
    std::vector<std::string> LostFeatures(std::vector<std::string> changed = {}) {
        std::ranges::copy(Saves::RunningPaths(), std::back_inserter(changed));
        return Saves::FeatureDifferences(sound, Saves::SaveNow(game), changed);
    }

    /// Quits, and starts again on that record alone, with the device's clock at `now`.
    void RestartOn(const Engine::Json& record, Engine::DateTime now) {
        RecordManager::Current()->WaitForWrites();
        const SaveFolder folder(RecordManager::SaveFolderPath());
        std::filesystem::remove_all(folder.Path());
        folder.Write("SaveData-2030-01-01-08-00-00.sav", IOUtils::RijndaelEncrypt(record.Dump()));
        game.Host().now = now;
        Restart();
    }

    Engine::Json sound;
};

TEST_F(Mishaps, AFullDiskCostsNoFileAndSavingResumesWithSpace) {
    const int before = Gems();
    RecordManager::Current()->WaitForWrites();
    const SaveFolder folder(RecordManager::SaveFolderPath());
    const std::vector<std::string> files = folder.List();
    {
        const FullDisk full;
        for (int attempt = 0; attempt < 10; ++attempt) {
            Cheats::AddGems(1);
            game.Wait(1);
        }
        Restart();
    }
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("cannot be saved"));
    EXPECT_EQ(folder.List(), files);
    EXPECT_EQ(Gems(), before);
    EXPECT_THAT(LostFeatures(), testing::IsEmpty());

    Cheats::AddGems(5);
    Restart();
    EXPECT_EQ(Gems(), before + 5);
    EXPECT_THAT(LostFeatures(), testing::IsEmpty());
}

TEST_F(Mishaps, AFailingSaveIsToldOnceAndSoIsItsReturn) {
    const std::string path = RecordManager::SaveFolderPath();
    const int gems = Gems();
    const std::vector<std::string> files = SaveFolder(path).List();
    std::vector<bool> heard;
    Messages::OnSaveKeptChanged.AddListener(RecordManager::Current().Get(),
                                            [&](bool isKept) { heard.push_back(isKept); });

    // The save folder is a file.
    std::filesystem::rename(path, path + ".aside");
    Engine::WriteFileAtomically(path, "in the way");
    for (int attempt = 0; attempt < 3; ++attempt) {
        Cheats::AddGems(1);
        RecordManager::Current()->WaitForWrites();
        game.Wait(1);
    }
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("cannot be saved"));
    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_TRUE(game.Shows(Loc::GetText("save_failed")));

    std::filesystem::remove(path);
    std::filesystem::rename(path + ".aside", path);
    Cheats::AddGems(1);
    RecordManager::Current()->WaitForWrites();
    game.Wait(1);
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    EXPECT_TRUE(game.Shows(Loc::GetText("save_kept_again")));
    EXPECT_FALSE(game.Shows(Loc::GetText("save_failed")));
    // Every file from before is still there, beside the new one.
    EXPECT_THAT(SaveFolder(path).List(), testing::IsSupersetOf(files));
    EXPECT_GT(SaveFolder(path).List().size(), files.size());
    Restart();
    EXPECT_EQ(Gems(), gems + 4);
    EXPECT_THAT(LostFeatures(), testing::IsEmpty());
}

TEST_F(Mishaps, AClockSetBackAYearLosesNoProgressAndDelaysNoBuilding) {
    Cheats::AddCash(1'000'000);
    const auto& rooms = RoomInstanceManager::Current()->RoomInstanceList();
    const auto plot = std::ranges::find_if(rooms, [](const auto& room) { return room->State() == RoomState::Allow; });
    ASSERT_NE(plot, rooms.end());
    const int roomId = (*plot)->Id();
    const double buildSeconds = (*plot)->RoomInstanceInfo().UnlockTime;
    (*plot)->Unlock();
    const int cash = AccountManager::Instance()->CurrLevelCash();
    const int gems = Gems();

    game.Host().now = game.Host().now.AddSeconds(-kSecondsPerYear);
    Restart();
    EXPECT_EQ(AccountManager::Instance()->CurrLevelCash(), cash);
    game.Wait(buildSeconds);
    EXPECT_TRUE(RoomInstanceManager::Current()->GetRoomInstance(roomId)->IsUnlocked());

    // The new saves have earlier names than the old ones, and must win all the same.
    Cheats::AddGems(1);
    Restart();
    EXPECT_EQ(Gems(), gems + 1);
}

TEST_F(Mishaps, AClockSetBackAndPutRightPaysNothingForTheTimeItRanBackOver) {
    const auto away = [] { return GameLevelManager::Instance()->GetOfflineEarningTimeSpan().TotalSeconds(); };
    game.Wait(1);
    for (int round = 0; round < 2; ++round) {
        game.Host().now = game.Host().now.AddSeconds(-10 * kSecondsPerYear);
        Restart();
        game.Wait(60);
        EXPECT_EQ(away(), 0);
        game.Host().now = game.Host().now.AddSeconds(10 * kSecondsPerYear);
        Restart();
        // Only the minute of play and the starts count, not the ten years.
        EXPECT_LT(away(), 300) << "in round " << round;
    }
    // An honest absence pays as ever.
    Restart(3600);
    EXPECT_TRUE(game.IsOpen("OfflinePage"));
    EXPECT_GE(away(), 3600);
    EXPECT_LT(away(), 3900);
}

// The device's clock moved between two runs, either way. Every feature keeps its members, except that a new device day,
// however far away, counts one more day of the sign-in and starts the day's stock of the shop, videos, online rewards
// and festival afresh; a clock set back counts no day. A mission out comes back once its time has passed, and one that
// began in the future of a clock set back begins again.
TEST_F(Mishaps, AClockMovedEitherWayLosesNoFeatureAndCountsANewDayOnce) {
    constexpr int kSignInDays = 3;
    const std::string mission =
        "dispatchRecordDic." + std::to_string(TableManager::TbDispatchPoint().DataList().back().Id);
    std::vector<std::string> daily = {
        "lastSynDate",           "GoldVideoCount",      "ShopPenaltyRefreshCount",
        "giftPacksBuyCountLeft", "BonusAfterSevenDays", "OnlineRewardGroupActiveTimeStamp",
        "CurrOnlineRewardGroup", "adSlotToday",         mission + ".StageType"};
    for (const PrisonShopInfo& row : TableManager::TbShop().DataList())
        for (const char* stock : {".PurchaseCount", ".Discount"})
            daily.push_back("ShopRecordDataDic." + std::to_string(row.Id) + stock);
    const Engine::DateTime right = game.Host().now;
    const struct {
        const char* name;
        double seconds;
        int newDays;
        std::vector<std::string> changed;
    } moves[] = {
        {"back a year", -kSecondsPerYear, 0, {"lastSynDate", mission + ".StartTime"}},
        {"on an hour", 3600, 0, {}},
        {"to the next day", 86400, 1, daily},
        {"ten years on", 10 * kSecondsPerYear, 1, daily},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        RestartOn(Engine::Json(sound).Set("SevenDaysSignInCount", kSignInDays), right.AddSeconds(move.seconds));
        game.Wait(5);
        std::vector<std::string> changed = move.changed;
        changed.emplace_back("SevenDaysSignInCount");
        EXPECT_THAT(LostFeatures(changed), testing::IsEmpty());
        EXPECT_EQ(Saves::SaveNow(game)["SevenDaysSignInCount"].AsNumber(), kSignInDays + move.newDays);
    }
    game.Host().now = right;
}

// The day's ingots of double gain were spent on a date ten years on, which stays the latest reset: only a later date
// renews them, as the clock set right again must not reset that date's counts once more.
TEST_F(Mishaps, ASessionTenYearsAheadHoldsBackNoBoostAndRenewsNoDailyCountTwice) {
    const auto boosts = [] { return AccelerateManager::Instance(); };
    const Engine::DateTime right = game.Host().now;
    game.Host().now = right.AddSeconds(10 * kSecondsPerYear);
    Restart();
    boosts()->ActiveSuperAcceleration();
    boosts()->OnGetDoubleGainGoldReward();
    Cheats::AddGems(1);

    game.Host().now = right;
    Restart();
    const int mostRewards = EconomyConfig::Instance().DoubleGainGoldRewardDailyMaxCount;
    EXPECT_LE(boosts()->GetSuperAccelerationTimeLeft().TotalSeconds(), 3600);
    EXPECT_EQ(boosts()->DoubleGainGoldRewardDailyCountLeft(), mostRewards - 1);
    Restart(86400);
    EXPECT_EQ(boosts()->DoubleGainGoldRewardDailyCountLeft(), mostRewards - 1);
    game.Host().now = right.AddSeconds(10 * kSecondsPerYear).AddDays(1);
    Restart();
    EXPECT_EQ(boosts()->DoubleGainGoldRewardDailyCountLeft(), mostRewards);
}

// The day's counts are spent on the latest date that has been reset. A clock put back a day and forward again, start
// after start or across a midnight while the game runs, finds them spent, and only the date after that renews them.
class DailyResets : public GameTest {
protected:
    DailyResets() : GameTest(Options()) {}
    static Dev::DriverOptions Options() {
        Dev::DriverOptions options;
        options.festivalOpen = true;
        return options;
    }
};

TEST_F(DailyResets, AClockMovedADayBackAndForthRenewsNothingTwice) {
    // By id, as a restart loads the tables anew.
    const auto& shop = TableManager::TbShop().DataList();
    const auto& packs = TableManager::TbGiftPack().DataList();
    const auto goods = std::ranges::find_if(shop, [](const PrisonShopInfo& row) { return row.PurchasesNum > 0; });
    const auto pack = std::ranges::find_if(packs, [](const GiftPackData& row) { return row.RefreshMode == 1; });
    ASSERT_NE(goods, shop.end());
    ASSERT_NE(pack, packs.end());
    const int goodsId = goods->Id;
    const int packId = pack->Id;
    const struct {
        const char* name;
        std::string member;
        std::function<void()> spend;
    } dailies[] = {
        {"sign-in day", "SevenDaysSignInCount", [] {}},
        {"online-reward chain", "OnlineRewardGroupActiveTimeStamp", [] {}},
        {"shop's daily refresh", "ShopRecordDataDic." + std::to_string(goodsId) + ".PurchaseCount",
         [goodsId] { ShopManager::Instance()->Purchase(goodsId); }},
        {"gift pack's daily limit", "giftPacksBuyCountLeft",
         [packId] { ShopManager::Instance()->SubGiftPackBuyCount(packId); }},
        {"festival's video spins", "adSlotToday", [] { NewYearActivityManager::Instance()->RunSlot(true); }},
        {"double gain's ingots", "DoubleGainGoldRewardDailyCount",
         [] { AccelerateManager::Instance()->OnGetDoubleGainGoldReward(); }},
    };
    const auto member = [](const Engine::Json& record, const std::string& path) {
        const Engine::Json* value = &record;
        for (const auto piece : std::views::split(path, '.'))
            value = value ? value->Find(std::string_view(piece.begin(), piece.end())) : nullptr;
        return value ? value->Dump() : std::string("none");
    };
    const auto values = [&] {
        const Engine::Json record = Saves::SaveNow(game);
        std::vector<std::string> found;
        for (const auto& daily : dailies)
            found.push_back(member(record, daily.member));
        return found;
    };

    const Engine::DateTime day = game.Host().now;
    game.Host().now = day.AddDays(1);
    Restart();
    for (const auto& daily : dailies)
        daily.spend();
    const std::vector<std::string> spent = values();
    const auto expectSpent = [&](const char* when) {
        const std::vector<std::string> now = values();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], spent[i]) << dailies[i].name << " " << when;
    };
    for (int round = 0; round < 2; ++round) {
        game.Host().now = day.AddHours(round);
        Restart();
        expectSpent("on the day before");
        game.Host().now = day.AddDays(1).AddSeconds(-2);
        game.Wait(4);
        expectSpent("past the midnight into it");
        game.Host().now = day.AddDays(1).AddHours(round + 1);
        Restart();
        expectSpent("on the same date again");
    }
    game.Host().now = day.AddDays(2);
    Restart();
    const std::vector<std::string> renewed = values();
    for (std::size_t i = 0; i < renewed.size(); ++i)
        EXPECT_NE(renewed[i], spent[i]) << dailies[i].name << " on the next date";
}

TEST_F(Mishaps, AsManyInstrumentsAsTheAccountHoldsAreSavedAndLoaded) {
    const int id = TableManager::TbPrisonTortureInstrument().DataList().front().Id;
    for (int round = 0; round < 2; ++round)
        AccountManager::Instance()->AddTortureInstrumentCount(id, 999'999'999);
    const int saves = RecordManager::Current()->SaveCount();
    Cheats::AddGems(1);
    EXPECT_EQ(RecordManager::Current()->SaveCount(), saves + 1);
    Restart();
    EXPECT_EQ(AccountManager::Instance()->GetTortureInstrumentState(id).Count, AccountManager::kMaxBalance);
}

} // namespace
} // namespace Gaolwick
