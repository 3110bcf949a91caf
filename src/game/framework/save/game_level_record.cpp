#include "game/framework/save/game_level_record.h"

#include "engine/core/time.h"

namespace Gaolwick {

GameLevelRecordData GameLevelRecordData::CreateNew() {
    GameLevelRecordData record;
    record.activeTime = Engine::Time::Now();
    record.registerDay = record.getOfflineIncomeDay = record.activeTime.Date();
    return record;
}

} // namespace Gaolwick
