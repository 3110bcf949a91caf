// What the player's account keeps in the save, besides plain numbers.
#pragma once

#include "engine/core/fields.h"
#include "game/framework/save/saved_range.h"

namespace Gaolwick {

struct TortureInstrumentState {
    int Id = 0; ///< Not saved: the account restores it from the map's key.
    int Count = 0;

    FIELDS(Count)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(Count, Range::Count);
    }
};

} // namespace Gaolwick
