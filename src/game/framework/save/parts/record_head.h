// The head of every save: what the record manager writes about the save itself.
#pragma once

#include "game/framework/save/saved_range.h"
#include "game/framework/save/transaction_name.h"

#include <cstdint>
#include <string>

namespace Gaolwick {

enum class GameRecordVersion {
    NoRecord,             ///< A new player: every manager takes its defaults.
    InitialVersion,       ///< One game clock for all prisons.
    GlobalTimeToLeveTime, ///< A game clock for each prison.
};

struct RecordHead {
    GameRecordVersion version = GameRecordVersion::NoRecord;
    std::string dateTime;                                           ///< When it was saved.
    ETransactionName transactionName = ETransactionName::FirstLoad; ///< Why it was saved.
    /// One more than the save before, so that the order of the saves survives a copy that loses the files' times. 0
    /// in a record written before saves were numbered.
    std::int64_t saveNumber = 0;

    FIELDS(version, dateTime, transactionName, saveNumber)

    template <class Ranges>
    void Limit(Ranges& in) {
        in(version, Range::UpTo{GameRecordVersion::GlobalTimeToLeveTime});
        in(dateTime, Range::Any{});
        in(transactionName, Range::Enumerator{});
        in(saveNumber, Range::Between{0, 1e15});
    }
};

} // namespace Gaolwick
