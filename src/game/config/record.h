// What every table record is made of.
//
// A record is a plain struct whose FIELDS are read from one JSON object. Every field is required, except a
// std::optional. A member whose name ends in _Ref points at the row that its key field names; it is null when there is
// no such row.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cfg::Gaolwick {

/// How the field RewardType is spelled in a file: "reward_type", "rewardType" or "RewardType".
enum class KeyStyle { Snake, Camel, Pascal };

/// A record whose keys are not all in snake case declares `static constexpr KeySpelling kKeys`.
struct KeySpelling {
    KeyStyle style = KeyStyle::Snake;
    /// The keys that do not follow the style, separated by blanks.
    std::string_view exceptions = {};
};

/// The exact key under which a field stands in its table's file.
std::string KeyOfField(std::string_view field, const KeySpelling& spelling);

} // namespace Cfg::Gaolwick
