#include "game/config/table_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "game/framework/language/loc.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <unordered_map>

namespace Cfg::Gaolwick {

namespace {

constexpr int kDefaultPenaltyPrice = 30;

/// The tables, and the maps derived from them. In each map, the first row for a key wins.
struct Loaded {
    explicit Loaded(const Tables::Loader& loader) : tables(loader) {
        for (const PrisonItemInfo& item : tables.TbPrisonItem.DataList())
            itemNames.TryAdd(item.Type, item.Name);
        for (const PrisonRoomInfo& room : tables.TbPrisonRoom.DataList())
            roomNames.TryAdd(room.Type, room.Name);
        for (const PrisonShopInfo& goods : tables.TbShop.DataList()) {
            if (goods.ItemType == ShopItemType::Penalty)
                penaltyPrices.TryAdd(goods.ItemValue, goods.CostValue);
        }
    }

    Tables tables;
    Engine::OrderedMap<PrisonItemType, std::string> itemNames;
    Engine::OrderedMap<PrisonRoomType, std::string> roomNames;
    Engine::OrderedMap<int, int> penaltyPrices;
};

std::unique_ptr<Loaded>& Storage() {
    return Engine::RunState<std::unique_ptr<Loaded>>();
}

const Loaded& RequireLoaded() {
    if (!Storage())
        throw Engine::Error("The data tables have not been loaded");
    return *Storage();
}

/// Parses the package's table files on a few worker threads while the tables take them in their order, so that the
/// reading of one table's records overlaps the parsing of those after it. A file that no worker has begun when its
/// table asks is parsed there and then. A file's fault reaches the table that asks for it, as it would from
/// `Engine::Assets::LoadJson`, and the threads are joined before the tables are handed out.
class TableFiles {
public:
    TableFiles() {
        std::vector<std::string> paths;
        for (std::string& path : Engine::Assets::List("", ".json"))
            if (Engine::ToLower(path.substr(path.rfind('/') + 1)).starts_with("gaolwick_tb"))
                paths.push_back(std::move(path));
        _files = std::vector<File>(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            _files[i].path = std::move(paths[i]);
            _files[i].parsed = _files[i].promise.get_future();
            _byPath.emplace(_files[i].path, i);
        }
        const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 3);
        for (std::size_t i = 0; i < std::min(workers, _files.size()); ++i)
            _threads.emplace_back([this] {
                for (std::size_t next = _next++; next < _files.size(); next = _next++)
                    Parse(_files[next]);
            });
    }
    TableFiles(const TableFiles&) = delete;
    TableFiles& operator=(const TableFiles&) = delete;

    ~TableFiles() {
        _next = _files.size();
        for (std::thread& thread : _threads)
            thread.join();
    }

    Engine::Json Load(const std::string& fileName) {
        const std::string path = Engine::Assets::Require("Data/" + fileName, {".json"});
        const auto found = _byPath.find(path);
        if (found == _byPath.end() || !_files[found->second].parsed.valid())
            return Engine::Assets::LoadJson("Data/" + fileName);
        File& file = _files[found->second];
        Parse(file);
        return file.parsed.get();
    }

private:
    struct File {
        std::string path;
        std::atomic<bool> claimed = false;
        std::promise<Engine::Json> promise;
        std::future<Engine::Json> parsed;
    };

    /// Parses the file unless another thread has begun it.
    static void Parse(File& file) {
        if (file.claimed.exchange(true))
            return;
        try {
            file.promise.set_value(Engine::Json::Parse(Engine::Assets::Read(file.path), file.path));
        } catch (...) {
            file.promise.set_exception(std::current_exception());
        }
    }

    std::vector<File> _files;
    std::unordered_map<std::string, std::size_t> _byPath;
    std::atomic<std::size_t> _next = 0;
    std::vector<std::thread> _threads;
};

} // namespace

void TableManager::Init() {
    if (Storage())
        return;
    TableFiles files;
    Storage() = std::make_unique<Loaded>([&files](const std::string& fileName) { return files.Load(fileName); });
}

const Tables& TableManager::All() {
    return RequireLoaded().tables;
}

std::string TableManager::GetItemName(PrisonItemType itemType) {
    return ::Gaolwick::Loc::GetText(RequireLoaded().itemNames.GetOr(itemType));
}

std::string TableManager::GetRoomName(PrisonRoomType roomType) {
    return ::Gaolwick::Loc::GetText(RequireLoaded().roomNames.GetOr(roomType));
}

int TableManager::GetPenaltyPrice(int instrumentId) {
    return RequireLoaded().penaltyPrices.GetOr(instrumentId, kDefaultPenaltyPrice);
}

int TableExtensions::GetUnlockMap(const PrisonOfficerLevelInfo& officerLevel) {
    for (const PrisonLevelInfo& prison : TableManager::TbPrisonLevel().DataList()) {
        if (prison.PlayerLevel == officerLevel.Id && prison.PlayerLevel != 1)
            return prison.Id;
    }
    return -1;
}

} // namespace Cfg::Gaolwick
