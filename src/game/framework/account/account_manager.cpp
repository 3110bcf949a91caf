// The wallet and the counters. The rank is in account_rank.cpp, and saving in account_record.cpp.
#include "game/framework/account/account_manager.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/game_links.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/save/game_level_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"

#include <cmath>

namespace Gaolwick {
namespace {

constexpr std::string_view kDebugCategory = "刑具";

using IntLimits = std::numeric_limits<int>;

} // namespace

REGISTER_COMPONENT(AccountManager);

// The amount arrives 64 bits wide and is clamped before it is narrowed: 1,500,000,000 becomes
// 1,000,000,000, while a debt stays negative and stops only at the smallest int.
int AccountManager::Capped(std::int64_t balance) {
    return static_cast<int>(std::clamp<std::int64_t>(balance, IntLimits::min(), kMaxBalance));
}

// Widening `a` first makes this a 64-bit addition, so counts near the cap cannot overflow:
// 900,000,000 + 200,000,000 gives 1,000,000,000. Unlike `Capped`, the lower end is the cap's
// negative.
int AccountManager::SaturatedSum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, -kMaxBalance, kMaxBalance));
}

int AccountManager::CurrLevelCash() const {
    return GameLinks::CurrentLevelRecord().Cash;
}

void AccountManager::SetCurrLevelCash(std::int64_t cash) {
    const ScopedTransaction transaction(ETransactionName::CashChange);
    GameLinks::CurrentLevelRecord().Cash = Capped(cash);
}

void AccountManager::SetGem(std::int64_t gems) {
    const ScopedTransaction transaction(ETransactionName::GemChange);
    _saved.Gem = Capped(gems);
}

void AccountManager::SetAdTicket(std::int64_t count) {
    _saved.AdTicket = Capped(count);
}

void AccountManager::AddAdTicket(int count) {
    const ScopedTransaction transaction(ETransactionName::AdTicketChange);
    // The sum is made in 64 bits, so the setter sees the true total and can cap it.
    SetAdTicket(std::int64_t{_saved.AdTicket} + count);
    Messages::OnAdTicketChanged.Broadcast();
}

bool AccountManager::UseAdTicket(int count) {
    // A count of zero or less is refused first, since subtracting -3 would add three tickets. With
    // 2 held, a request for 3 fails too, and nothing is broadcast.
    if (count <= 0 || _saved.AdTicket < count)
        return false;
    _saved.AdTicket -= count;
    Messages::OnAdTicketChanged.Broadcast();
    return true;
}

TortureInstrumentState& AccountManager::InstrumentState(int id) {
    // Indexing makes the entry when the id is new, and a fresh entry does not know its own key, so
    // the id is written on each call.
    TortureInstrumentState& state = _saved.TortureInstrumentStates[id];
    state.Id = id;
    return state;
}

void AccountManager::AddTortureInstrumentCount(int id, int count) {
    const ScopedTransaction transaction(ETransactionName::Penalty);
    TortureInstrumentState& state = InstrumentState(id);
    // Only a removal from a stock at or below zero stops here, before the broadcast. Additions
    // pass, so a negative count can be refilled.
    if (count < 0 && state.Count <= 0)
        return;
    state.Count = SaturatedSum(state.Count, count);
    Messages::OnTortureInstrumentCountChange.Broadcast(state);
}

void AccountManager::AddAnalyticsData(const std::string& id, int amount) {
    // Reading a counter that does not exist makes it 0, so a first gain of 5 stores 5.
    SetAnalyticsData(id, SaturatedSum(GetAnalyticsData(id), amount));
}

void AccountManager::SetMaxAnalyticsData(const std::string& id, int value) {
    // A counter at 7 that is given 4 stays at 7. A new one counts as 0, so a negative value leaves
    // it at 0.
    SetAnalyticsData(id, std::max(GetAnalyticsData(id), value));
}

void AccountManager::SetAnalytics(int mode, const std::string& id, int value) {
    enum Mode { Set, Add, KeepMax };
    // Because of this line, a mode other than the three below still leaves the counter in place,
    // as 0 if it was new.
    _saved.analytics.TryAdd(id, 0);
    if (mode == Set)
        SetAnalyticsData(id, value);
    else if (mode == Add)
        AddAnalyticsData(id, value);
    else if (mode == KeepMax)
        SetMaxAnalyticsData(id, value);
}

void AccountManager::AddRevenue(double& total, double revenue) {
    // The figures come from the ad network and the store. A total past any honest one would make every later save one
    // that no start loads, so the totals stop where the balances do, and a figure that is not a number is passed over.
    if (revenue > 0 && std::isfinite(revenue)) {
        const ScopedTransaction transaction(ETransactionName::AccountRevenueChange);
        total = std::min(total + revenue, double{kMaxBalance});
    }
}

void AccountManager::ClearPool(double& pool) {
    const ScopedTransaction transaction(ETransactionName::AccountRevenueChange);
    pool = 0;
}

void AccountManager::OnCreate() {
    if (BuildConfig::Instance().Debug)
        GMManager::AddCategoryDebug(kDebugCategory, {this, &AccountManager::DrawInstrumentsDebug});
}

void AccountManager::OnDisable() {
    GMManager::RemoveCategoryDebug(kDebugCategory, {this, &AccountManager::DrawInstrumentsDebug});
}

void AccountManager::DrawInstrumentsDebug() {
    for (const TortureInstrumentInfo& instrument : TableManager::TbPrisonTortureInstrument().DataList()) {
        const DebugGui::Row row;
        DebugGui::Label(Engine::Format("[{0}] ", instrument.Id) + Loc::GetText(instrument.Name));
        // The lookup goes through `InstrumentState`, so drawing this panel makes an entry for each
        // instrument of the table that has none yet.
        DebugGui::Label(Engine::Format("数量：{0}", InstrumentState(instrument.Id).Count));
        // The buttons use the same call as the game, so a change made here is saved and broadcast
        // too.
        if (DebugGui::Button("加"))
            AddTortureInstrumentCount(instrument.Id, 1);
        if (DebugGui::Button("减"))
            AddTortureInstrumentCount(instrument.Id, -1);
    }
}

} // namespace Gaolwick
