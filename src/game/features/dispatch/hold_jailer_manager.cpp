/*
 * Keeps the level and pieces of each jailer, and derives from them the star count and the views
 * that pages show. Load fills the records, then Init indexes the level table and builds views for
 * the jailers already unlocked. After that, pieces arrive through AddPieces, which buys the first
 * level when it can, and later levels go through HoldJailerLevelUp. A level change has to refresh
 * the view's row and the star count as well, because both are stored rather than worked out on
 * each read.
 */
#include "game/features/dispatch/hold_jailer_manager.h"

#include "engine/core/format.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"

#include <algorithm>

namespace Gaolwick {

namespace {

constexpr const char* kPortraitPath = "Assets/UI/Sprites/Prison/Constable/Portrait/{0}.png";
constexpr const char* kThumbnailPath = "Assets/UI/Sprites/Prison/Constable/Thumbnail/{0}2.png";

// A missing row counts as 0, so sorting by a property needs no null check of its own.
int Property(const HoldJailerLevelInfo* row, HoldJailerPropertyType type) {
    if (!row)
        return 0;
    switch (type) {
    case HoldJailerPropertyType::Force:
        return row->Force;
    case HoldJailerPropertyType::IQ:
        return row->IQ;
    case HoldJailerPropertyType::EQ:
        return row->EQ;
    case HoldJailerPropertyType::None:
        break;
    }
    return 0;
}

} // namespace

bool HoldJailerRules::IsUnlocked(const HoldJailerData& data) {
    return data.Level > 0;
}

// With a first level that costs one piece, the first piece is spent at once and leaves level 1
// with 0 pieces, the first case. The second case is a single piece that has not bought the level.
bool HoldJailerRules::IsNew(const HoldJailerData& data) {
    return (data.Level == 1 && data.Pieces == 0) || (data.Level == 0 && data.Pieces == 1);
}

// The loop stops at the first star above the level, so the list must be ascending. For stars at 5
// and 10, level 7 gives 1 and level 10 gives 2.
int HoldJailerRules::StarCount(const std::vector<int>& starLevels, int level) {
    int count = 0;
    for (const int star : starLevels) {
        if (level < star)
            break;
        ++count;
    }
    return count;
}

// A segment starts on a star level and ends just before the next one. With stars at 1, 5 and 10,
// level 6 passes 1 and 5, stops at 10 and gives {5, 2}: the second of the five levels 5 to 9.
std::pair<int, int> HoldJailerRules::LevelProgress(const std::vector<int>& starLevels, int levelCount, int level) {
    int start = 0;
    for (const int star : starLevels) {
        if (star > level)
            return {star - start, level - start + 1};
        start = star;
    }
    return {levelCount - start, level - start + 1};
}

// The view keeps a pointer to its level's row, so this must run after each change of
// Record->Level, or the view goes on showing the old values.
void HoldJailerDetailClass::UpdateLevel() {
    LevelInfo = HoldJailerManager::Instance()->GetLevelInfo(Record->Id, Record->Level);
}

void HoldJailerManager::SetDefaultData() {
    _dataDic = {};
}

void HoldJailerManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    // Each entry becomes a new shared object, so a pointer taken before loading would no longer
    // refer to the record in the map. This is why the views are built afterwards, in Init.
    _dataDic = {};
    for (const auto& [id, data] : record.HoldJailerDataDic)
        _dataDic[id] = std::make_shared<HoldJailerData>(data);
}

// Copies the values out of the shared objects, so later changes to a live record do not reach the
// saved one until the next call.
void HoldJailerManager::Save(GameRecord& record) const {
    record.HoldJailerDataDic = {};
    for (const auto& [id, data] : _dataDic)
        record.HoldJailerDataDic[id] = *data;
}

void HoldJailerManager::Init() {
    if (_isInited)
        return;
    for (const auto& row : TableManager::TbHoldJailerLvUp().DataList()) {
        Engine::OrderedMap<int, const HoldJailerLevelInfo*> levels;
        std::vector<int> stars;
        for (const HoldJailerLevelInfo& level : row.LevelInfo) {
            // Points into the table's own row, which must stay in place for as long as this index
            // is used.
            levels[level.Level] = &level;
            // A star level is simply one whose price is paid in pieces.
            if (level.CostType == HoldJailerCostType::Pieces)
                stars.push_back(level.Level);
        }
        // StarCount and LevelProgress both stop at the first star beyond the level, so they depend
        // on this order.
        std::ranges::sort(stars);
        _levelUpDic[row.Id] = std::move(levels);
        _starInfoDic[row.Id] = std::move(stars);
    }
    // Asking for the record also creates it, so after this loop each jailer in the table has one,
    // at level 0 if it was not in the save. Only unlocked jailers get a view.
    for (const auto& row : TableManager::TbHoldJailer().DataList()) {
        UpdateJailerStar(row.Id);
        if (HoldJailerRules::IsUnlocked(*GetHoldJailerData(row.Id)))
            AddHoldJailerDetailClass(row.Id, row);
    }
    _isInited = true;
}

const std::shared_ptr<HoldJailerData>& HoldJailerManager::GetHoldJailerData(int id) {
    // Indexing adds an empty pointer for a new id, which is filled just below so that callers
    // never receive null.
    std::shared_ptr<HoldJailerData>& data = _dataDic[id];
    if (!data)
        data = std::make_shared<HoldJailerData>(HoldJailerData{.Id = id});
    return data;
}

const HoldJailerInfo& HoldJailerManager::GetJailerInfo(int id) {
    return TableManager::TbHoldJailer().GetById(id);
}

// Null covers both an unknown jailer and a level without a row; the level-up check reads it as the
// end of the track.
const HoldJailerLevelInfo* HoldJailerManager::GetLevelInfo(int jailerId, int level) const {
    const auto* levels = _levelUpDic.Find(jailerId);
    return levels ? levels->GetOr(level, nullptr) : nullptr;
}

int HoldJailerManager::LevelCount(int jailerId) const {
    const auto* levels = _levelUpDic.Find(jailerId);
    return levels ? levels->Count() : 0;
}

int HoldJailerManager::GetJailerStar(int jailerId) const {
    return _starDic.GetOr(jailerId, 0);
}

// Must follow a change of level, since GetJailerStar only returns the stored count.
int HoldJailerManager::UpdateJailerStar(int jailerId) {
    const std::vector<int>* stars = _starInfoDic.Find(jailerId);
    const int count = stars ? HoldJailerRules::StarCount(*stars, GetHoldJailerData(jailerId)->Level) : 0;
    _starDic[jailerId] = count;
    return count;
}

std::pair<int, int> HoldJailerManager::GetJailerLevelProgress(int id) {
    static const std::vector<int> kNoStars;
    const std::vector<int>* stars = _starInfoDic.Find(id);
    return HoldJailerRules::LevelProgress(stars ? *stars : kNoStars, LevelCount(id), GetHoldJailerData(id)->Level);
}

bool HoldJailerManager::CanHoldJailerLevelUp(int id) {
    const HoldJailerData& data = *GetHoldJailerData(id);
    // The price of a level is on the row of the level being reached: a jailer at level 3 pays what
    // row 4 asks.
    const HoldJailerLevelInfo* next = GetLevelInfo(id, data.Level + 1);
    if (!next)
        return false;
    const AccountManager& account = *AccountManager::Instance();
    switch (next->CostType) {
    case HoldJailerCostType::Pieces:
        return data.Pieces >= next->CostAmount;
    case HoldJailerCostType::Gem:
        return account.Gem() >= next->CostAmount;
    case HoldJailerCostType::Coin:
        return account.CurrLevelCash() >= next->CostAmount;
    }
    return false;
}

// With isCost false the whole payment block is skipped, including its check for a next row.
void HoldJailerManager::HoldJailerLevelUp(int id, bool isCost) {
    const ScopedTransaction transaction(ETransactionName::Gacha);
    // A copy of the pointer, not a reference into the map, so the record stays alive through the
    // broadcasts below.
    const std::shared_ptr<HoldJailerData> data = GetHoldJailerData(id);
    if (isCost) {
        const HoldJailerLevelInfo* next = GetLevelInfo(id, data->Level + 1);
        if (!next || !CanHoldJailerLevelUp(id))
            return;
        AccountManager& account = *AccountManager::Instance();
        switch (next->CostType) {
        case HoldJailerCostType::Pieces:
            data->Pieces -= next->CostAmount;
            break;
        case HoldJailerCostType::Gem:
            // Widened to 64 bits before subtracting, so the difference is not computed in a
            // narrower type.
            account.SetGem(std::int64_t{account.Gem()} - next->CostAmount);
            Messages::OnGemUpdate.Broadcast(account.Gem());
            break;
        case HoldJailerCostType::Coin:
            account.SetCurrLevelCash(std::int64_t{account.CurrLevelCash()} - next->CostAmount);
            Messages::OnCashUpdate.Broadcast(account.CurrLevelCash());
            break;
        }
    }
    ++data->Level;
    // On a first unlock there is no view yet; AddPieces creates it afterwards, and it then looks
    // up its own row.
    if (const auto* detail = _detailDic.Find(id))
        (*detail)->UpdateLevel();
    UpdateJailerStar(id);
    // Sent last, so listeners that ask for the level or the star count get the new ones.
    Messages::HoldJailer_LevelUp.Broadcast(id);
}

void HoldJailerManager::AddPieces(int id, int pieces) {
    const std::shared_ptr<HoldJailerData> data = GetHoldJailerData(id);
    data->Pieces += pieces;
    // The first level is bought like any other. If row 1 costs 1 piece, adding 3 leaves level 1
    // with 2 pieces; if it cannot be paid, the pieces stay, the level remains 0 and no view is
    // made.
    if (data->Pieces >= 1 && data->Level == 0) {
        HoldJailerLevelUp(id, true);
        if (HoldJailerRules::IsUnlocked(*data))
            AddHoldJailerDetailClass(id, GetJailerInfo(id));
    }
}

bool HoldJailerManager::AddPieces_Debug(int id, int pieces) {
    if (pieces < 1 || !TableManager::TbHoldJailer().GetOrDefault(id))
        return false;
    const ScopedTransaction transaction(ETransactionName::Gacha);
    AddPieces(id, pieces);
    return true;
}

void HoldJailerManager::AddHoldJailerDetailClass(int id, const HoldJailerInfo& info) {
    // Keeps one view per jailer, since a second would appear twice in the shared list.
    if (_detailDic.Contains(id))
        return;
    auto detail = std::make_shared<HoldJailerDetailClass>();
    detail->BaseInfo = &info;
    detail->Record = GetHoldJailerData(id);
    // Needs Record to be set already, because it reads the id and level from there.
    detail->UpdateLevel();
    // The list takes its copy of the pointer first; the next line moves it away.
    _detailList.push_back(detail);
    _detailDic[id] = std::move(detail);
}

void HoldJailerManager::SortHoldJailerDetailClass(HoldJailerPropertyType type) {
    // Highest first, and jailers with equal values keep their former order. Only the pointers
    // move, so cells holding a view are not affected.
    std::ranges::stable_sort(_detailList, [type](const auto& a, const auto& b) {
        return Property(a->LevelInfo, type) > Property(b->LevelInfo, type);
    });
}

std::string HoldJailerManager::PortraitAddress(int id) {
    return Engine::Format(kPortraitPath, GetJailerInfo(id).IconName);
}

std::string HoldJailerManager::ThumbnailAddress(int id) {
    return Engine::Format(kThumbnailPath, GetJailerInfo(id).IconName);
}

void HoldJailerManager::GetJailerPortrait(int id, UIConfig::SpriteCallback done) {
    UIConfig::Instance().GetSprite(PortraitAddress(id), std::move(done));
}

void HoldJailerManager::GetJailerThumbnail(int id, UIConfig::SpriteCallback done) {
    UIConfig::Instance().GetSprite(ThumbnailAddress(id), std::move(done));
}

} // namespace Gaolwick
