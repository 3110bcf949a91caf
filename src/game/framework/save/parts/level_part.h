// The prisons: which one is open, and the record of each.
#pragma once

#include "game/framework/save/game_level_record.h"

namespace Gaolwick {

struct LevelPart {
    bool IsFirstGameLevel = false; ///< Despite the name: some prison has been entered before.
    int currentGameLevel = 0;      ///< The game opens on an unknown prison's first one.
    Engine::OrderedMap<int, GameLevelRecordData> gameLevelRecordData; ///< By prison id.

    FIELDS(IsFirstGameLevel, currentGameLevel, gameLevelRecordData)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(IsFirstGameLevel, Range::Any{});
        in(currentGameLevel, Range::Any{});
        in(gameLevelRecordData, Range::Known{Table::Prison});
    }
};

} // namespace Gaolwick
