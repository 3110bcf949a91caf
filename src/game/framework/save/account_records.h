// What the player's account keeps in the save, besides plain numbers.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

struct TortureInstrumentState {
    int Id = 0; ///< Not saved: the account restores it from the map's key.
    int Count = 0;

    FIELDS(Count)
};

} // namespace Gaolwick
