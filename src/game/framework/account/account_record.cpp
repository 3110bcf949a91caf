// The account's part of the save.
#include "game/framework/account/account_manager.h"

#include "game/framework/assets/app_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/save/game_record.h"

namespace Gaolwick {

template <class Self, class Record, class Copy>
void AccountManager::PairWithRecord(Self& self, Record& record, Copy copy) {
    copy(self._gem, record.Gem);
    copy(self._adTicket, record.AdTicket);
    copy(self._isNoAds, record.isNoAds);
    copy(self._tortureInstrumentStates, record.TortureInstrumentStates);

    copy(self._officerLevel, record.officerLevel);
    copy(self._officerExp, record.officerExp);
    copy(self._officerPrisonerMoralize, record.officerPrisonerMoralize);
    copy(self._officerCase, record.officerCase);
    copy(self._officerLevelSeconds, record.officerLevelSeconds);
    copy(self._levelProgress, record.levelProgress);
    copy(self._hasGetLevelUpCash, record.hasGetLevelUpCash);

    copy(self._fixedEventIndex, record.fixedEventIndex);
    copy(self._fixedEventCompletedToday, record.fixedEventCompletedToday);
    copy(self._prisonerReleaseInAdvanceAmount, record.prisonerReleaseInAdvanceAmount);
    copy(self._hasOpenGameHelpPage, record.hasOpenGameHelpPage);
    copy(self._isNeedAppPop, record.IsNeedAppPop);

    copy(self._analytics, record.analytics);
    copy(self._adRevenue, record.adRevenue);
    copy(self._iapRevenue, record.iapRevenue);
    copy(self._adRevenue001Pool, record.adRevenue001Pool);
    copy(self._allRevenue001Pool, record.allRevenue001Pool);
}

void AccountManager::SetDefaultData() {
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
    PairWithRecord(*this, record, [](auto& member, const auto& saved) { member = saved; });
    _lastExitOfficerLevel = record.lastExitOfficerLevel;
    _lastExitOfficerExp = record.lastExitOfficerExp;
    _lastSavedBundleVersion = record.LastSavedBundleVersion;
}

void AccountManager::Save(GameRecord& record) const {
    PairWithRecord(*this, record, [](const auto& member, auto& saved) { saved = member; });
    // The next run sees today's values as the previous ones.
    record.lastExitOfficerLevel = _officerLevel;
    record.lastExitOfficerExp = _officerExp;
    record.LastSavedBundleVersion = AppConfig::Instance().BundleVersionCode;
}

} // namespace Gaolwick
