// Messages about the player's wallet and rank.
#pragma once

#include "engine/core/message.h"
#include "game/framework/save/account_records.h"

namespace Gaolwick::Messages {

// The account does not send these three: whoever pays does, often when the flying coins land.
inline constexpr Engine::Message<int> OnCashUpdate{"OnCashUpdate"}; ///< The prison's new cash.
inline constexpr Engine::Message<int> OnGemUpdate{"OnGemUpdate"};   ///< The new balance.
inline constexpr Engine::Message<> OnExpUpdate{"OnExpUpdate"};

inline constexpr Engine::Message<> OnAdTicketChanged{"OnAdTicketChanged"};
inline constexpr Engine::Message<const TortureInstrumentState&> OnTortureInstrumentCountChange{
    "OnTortureInstrumentCountChange"};

inline constexpr Engine::Message<> OnOfficerContidionChanged{
    "OnOfficerContidionChanged"};                                           ///< Progress towards the next rank.
inline constexpr Engine::Message<int> OnOfficalLevelUp{"OnOfficalLevelUp"}; ///< The new rank.
inline constexpr Engine::Message<int> OnOfficalLevelRewardGet{
    "OnOfficalLevelRewardGet"}; ///< The rank that was paid for.

} // namespace Gaolwick::Messages
