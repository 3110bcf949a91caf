// Messages to and among the main page, the top bar and the management pages.
#pragma once

#include "engine/core/message.h"
#include "game/framework/messages/main_page_info.h"

namespace Gaolwick::Messages {

/// Adds a line to the feed.
inline constexpr Engine::Message<std::shared_ptr<MainPageInfoDataBase>> OnMainPageInfo{"OnMainPageInfo"};
inline constexpr Engine::Message<> MainPageClear{"MainPageClear"}; ///< Empties the feed.

inline constexpr Engine::Message<> OnMainPageAdShow{"OnMainPageAdShow"};
inline constexpr Engine::Message<> OnMainPageDoubleGainHintShow{"OnMainPageDoubleGainHintShow"};
inline constexpr Engine::Message<> OnMainPageDoubleGainHintHide{"OnMainPageDoubleGainHintHide"};
inline constexpr Engine::Message<> OnCashEarningUpdateMainPage{"OnCashEarningUpdateMainPage"};
inline constexpr Engine::Message<> OnOfficialBusinessShake{"OnOfficialBusinessShake"};
inline constexpr Engine::Message<> OnOfficerCellInfoShow{"OnOfficerCellInfoShow"};

/// Makes that much cash fly on the top bar. The second number means nothing.
inline constexpr Engine::Message<int, int> FlyCash{"FlyCash"};
/// The last icon of a flight has landed: "Cash" or "Gem".
inline constexpr Engine::Message<const std::string&> OnFlyDone{"OnFlyDone"};

} // namespace Gaolwick::Messages
