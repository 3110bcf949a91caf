// The collected jailers: named characters drawn from the card draw, who rise in level on pieces, cash and gems and are
// sent on dispatch missions.
//
// A jailer's saved record is one shared object, held by the saved map, by the jailer's view and by the pages that show
// it. The views of the owned jailers are shared too: dispatch ranks the one list by a property and the setup page by
// its own order, while cells keep their views, so the list has no order of its own.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/config/records/dispatch_records.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/save/dispatch_records.h"
#include "game/framework/singleton.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Gaolwick {

struct GameRecord;

using Cfg::Gaolwick::HoldJailerInfo;
using Cfg::Gaolwick::HoldJailerLevelInfo;

namespace HoldJailerRules {

bool IsUnlocked(const HoldJailerData& data);
/// Just unlocked by a first piece, or holding its very first piece.
bool IsNew(const HoldJailerData& data);
/// How many of the ascending star levels the level has reached.
int StarCount(const std::vector<int>& starLevels, int level);
/// (length, position) of the level within its segment between star levels; `levelCount` is the number of levels
/// that have a row.
std::pair<int, int> LevelProgress(const std::vector<int>& starLevels, int levelCount, int level);

} // namespace HoldJailerRules

/// The view of one owned jailer.
struct HoldJailerDetailClass {
    const HoldJailerInfo* BaseInfo = nullptr;
    std::shared_ptr<HoldJailerData> Record;
    const HoldJailerLevelInfo* LevelInfo = nullptr; ///< The row of the current level; none when it has no row.

    void UpdateLevel();
};

class HoldJailerManager : public Singleton<HoldJailerManager> {
public:
    using DetailList = std::vector<std::shared_ptr<HoldJailerDetailClass>>;

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    /// Once a run, after `Load`.
    void Init();

    /// Creates and keeps a record at level 0 when there is none.
    const std::shared_ptr<HoldJailerData>& GetHoldJailerData(int id);
    static const HoldJailerInfo& GetJailerInfo(int id);
    const HoldJailerLevelInfo* GetLevelInfo(int jailerId, int level) const;
    int GetJailerStar(int jailerId) const;
    int UpdateJailerStar(int jailerId);
    std::pair<int, int> GetJailerLevelProgress(int id);
    bool CanHoldJailerLevelUp(int id);
    void HoldJailerLevelUp(int id, bool isCost);
    /// The only way pieces are given. Opens no transaction: the caller's holds it.
    void AddPieces(int id, int pieces);
    /// The console's gift, inside a draw's transaction. An id that the table does not know, or fewer than one piece,
    /// gives nothing, so that no stray record reaches the save.
    bool AddPieces_Debug(int id, int pieces);
    void SortHoldJailerDetailClass(HoldJailerPropertyType type);

    /// The owned jailers, one view each.
    DetailList& JailerDetailClassList() { return _detailList; }
    const std::shared_ptr<HoldJailerDetailClass>* FindDetail(int id) const { return _detailDic.Find(id); }

    static std::string PortraitAddress(int id);
    static std::string ThumbnailAddress(int id);
    static void GetJailerPortrait(int id, UIConfig::SpriteCallback done);
    static void GetJailerThumbnail(int id, UIConfig::SpriteCallback done);

private:
    void AddHoldJailerDetailClass(int id, const HoldJailerInfo& info);
    int LevelCount(int jailerId) const;

    Engine::OrderedMap<int, Engine::OrderedMap<int, const HoldJailerLevelInfo*>> _levelUpDic;
    Engine::OrderedMap<int, std::vector<int>> _starInfoDic;
    Engine::OrderedMap<int, int> _starDic;
    DetailList _detailList;
    Engine::OrderedMap<int, std::shared_ptr<HoldJailerDetailClass>> _detailDic;
    Engine::OrderedMap<int, std::shared_ptr<HoldJailerData>> _dataDic;
    bool _isInited = false;
};

} // namespace Gaolwick
