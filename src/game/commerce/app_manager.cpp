/*
 * Carries out the request for a rating and passes the legal pages and quitting on to the SDK. The
 * request comes by two ways, directly once the main page is on top or as an event in the pop-up
 * queue, and both end in `AppPopInternal`, which clears the account's flag.
 */
#include "game/commerce/app_manager.h"

#include "game/commerce/auto_pop_queue.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/mlog.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"

namespace Gaolwick::AppManager {
namespace {

struct AppServices {
    std::shared_ptr<AutoPopEvent> appPopEvent = std::make_shared<AutoPopEvent>(&HandleAppPop);
};

// No store is asked for its review dialog yet: the request ends in the log.
void AppPopInternal() {
    AccountManager& account = *AccountManager::Instance();
    if (account.IsNeedAppPop()) {
        // The transaction ends with this block, before the request is made.
        const ScopedTransaction transaction(ETransactionName::App);
        account.SetIsNeedAppPop(false);
    }
    MLog::Log("-App-", "RequestStoreReview");
}

} // namespace

void Init() {
    Engine::RunState<AppServices>();
}

void AppPop() {
    GameLinks::WhenMainPageIsOnTop(&AppPopInternal);
}

void RegisterAutoPop_AppPop() {
    GameLinks::AddAutoPopEvent(Engine::RunState<AppServices>().appPopEvent);
}

void HandleAppPop() {
    if (AccountManager::Instance()->IsNeedAppPop())
        AppPopInternal();
    // Called even when there was nothing to ask, because the queue goes on only when its running
    // event ends.
    Engine::RunState<AppServices>().appPopEvent->End();
}

void ShowUserProtocol() {
    SdkAppManager::ShowUserProtocol();
}

void ShowPrivacyPolicy() {
    SdkAppManager::ShowPrivacyPolicy();
}

void ExitGame() {
    SdkAppManager::ExitGame();
}

} // namespace Gaolwick::AppManager
