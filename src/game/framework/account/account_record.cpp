// The account's part of the save.
#include "game/framework/account/account_manager.h"

#include "game/framework/assets/app_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/save/game_record.h"

namespace Gaolwick {

void AccountManager::SetDefaultData() {
    // The defaults go in through `Load`, so both ways of starting fill the same members. `Load`
    // sends a record that counts as new back here, so this one must not count as new, or the two
    // would call each other without end.
    GameRecord newPlayer;
    newPlayer.version = GameRecordVersion::InitialVersion;
    newPlayer.officerLevel = 1;
    newPlayer.lastExitOfficerLevel = 1;
    newPlayer.Gem = GameConfig::Instance().InitGemCount;
    newPlayer.LastSavedBundleVersion = AppConfig::Instance().BundleVersionCode;
    Load(newPlayer);
}

void AccountManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    // The cast copies only the account's slice of the record.
    _saved = static_cast<const AccountPart&>(record);
    _lastExitOfficerLevel = record.lastExitOfficerLevel;
    _lastExitOfficerExp = record.lastExitOfficerExp;
    _lastSavedBundleVersion = record.LastSavedBundleVersion;
}

void AccountManager::Save(GameRecord& record) const {
    static_cast<AccountPart&>(record) = _saved;
    // The next run sees today's values as the previous ones.
    record.lastExitOfficerLevel = _saved.officerLevel;
    record.lastExitOfficerExp = _saved.officerExp;
    // This stamps the running build, while `_lastSavedBundleVersion` keeps the one that was
    // loaded.
    record.LastSavedBundleVersion = AppConfig::Instance().BundleVersionCode;
}

} // namespace Gaolwick
