/*
 * Ties a table of labelled actions to the buttons of the debug console. RegisterGMHelper walks the
 * table whenever it is called, draws a button for each entry and runs the action of a pressed one.
 * The currency cheats change the account first and broadcast afterwards, so listeners find the new
 * state.
 */
#include "game/root/cheats.h"

#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/debug/debug_gui.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick::Cheats {
namespace {

struct Cheat {
    const char* label;
    // A plain function pointer, so an entry's lambda cannot capture anything.
    void (*action)();
};

const Cheat kCheats[] = {
    {"清空金币", [] { AddCash(-AccountManager::Instance()->CurrLevelCash()); }},
    {"增加1000000金币", [] { AddCash(1'000'000); }},
    {"增加10000000金币", [] { AddCash(10'000'000); }},
    {"增加1000钻石", [] { AddGems(1000); }},
    {"增加1000EXP", [] { AddExp(1000); }},
    {"增加10000EXP", [] { AddExp(10'000); }},
    {"全部房间物品等级升满", &BuildEverything},
    {"一键教化完成", [] { PrisonerManager::Current()->ForceEducation(); }},
    {"一键雇佣官吏", &HireEveryone},
    {"完成当前已解锁的主线案件", [] { TrialManager::Instance()->DebugCompleteCurrVitalCase(); }},
    {"立刻完成一个支线判案", [] { TrialManager::Instance()->DebugCompleteGeneralCase(); }},
    {"七日签到计时刷新一天", [] { SevenDaysBonusManager::Instance()->DebugSimulateDayPass(); }},
    {"立刻让一个囚犯准备释放", [] { PrisonerManager::Current()->StartReleaseFromPrison_Debug(); }},
};

} // namespace

// A negative amount takes cash away: with 500 in hand, the first cheat adds -500. The message
// carries the new balance, not the change.
void AddCash(int amount) {
    AccountManager::Instance()->AddCurrLevelCash(amount);
    Messages::OnCashUpdate.Broadcast(AccountManager::Instance()->CurrLevelCash());
}

void AddGems(int amount) {
    AccountManager::Instance()->AddGem(amount);
    Messages::OnGemUpdate.Broadcast(AccountManager::Instance()->Gem());
}

void AddExp(int amount) {
    AccountManager::Instance()->AddExp(amount);
    Messages::OnExpUpdate.Broadcast();
}

void BuildEverything() {
    const ScopedTransaction transaction(ETransactionName::GM_AllRoomUnlock);
    // The loop walks a copy of the list, so it stays valid even if an unlock changes the manager's
    // own.
    for (const auto& room : std::vector(RoomInstanceManager::Current()->RoomInstanceList())) {
        room->Unlock_Debug();
        for (const auto& item : room->ItemInstanceList())
            while (item->Upgrade_Debug()) {
            }
    }
}

void HireEveryone() {
    for (const PrisonOfficialType kind : kStaffKinds)
        while (StaffService::Of(kind)->Recruit(true)) {
        }
}

void RegisterGMHelper() {
    // The button is tested first, so it is drawn even when no level is valid; a press then does
    // nothing.
    for (const Cheat& cheat : kCheats)
        if (DebugGui::Button(cheat.label) && GameLevelManager::GameLevelValid())
            cheat.action();
}

} // namespace Gaolwick::Cheats
