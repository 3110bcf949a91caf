/*
 * Answers store and account requests with fixed results, without a host. Callbacks run inside the
 * request itself, before it returns, so a caller must have its own state ready first. Purchases,
 * restores and gift codes succeed, while login and upload fail.
 */
#include "game/commerce/sdk/dummy/sdk_app_dummy_handler.h"

#include "engine/core/format.h"
#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "game/commerce/sdk/sdk_managers.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/mlog.h"

#include <cmath>

namespace Gaolwick {
namespace {

constexpr const char* kSampleCdKey = "SAMPLE-CODE";
constexpr const char* kSampleReviewLinkBase = "https://store.example/app/id";
// Passed to the failure callbacks of `Login` and `UploadSaveInfo`.
constexpr const char* kFailureCode = "test";
/// What a restore answers: the no-ads product, and a product that the game does not sell.
constexpr const char* kRestoredNoAds = "gaolwick.no_ads";
constexpr const char* kRestoredUnknown = "sample.product2";
/// Yuan to the dollar of the products' list prices, as the store converts them.
constexpr double kYuanPerDollar = 6;

} // namespace

void SdkAppDummyHandler::Log(std::string_view text) {
    MLog::Log("SdkAppDummyHandler", text);
}

// Succeeds at once with the requested product's id as the argument; the failure callback is never
// called.
void SdkAppDummyHandler::PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback) {
    Log("PurchaseInApp " + skuId);
    onSuccess(skuId);
}

// Converts the list price and rounds to whole yuan: 4.99 * 6 = 29.94 gives "CNY 30". A product
// that isn't in the configuration gives an empty string.
std::string SdkAppDummyHandler::GetPriceById(const std::string& skuId) {
    const IapData* product = AppConfig::Instance().GetIAPDataBySKU(skuId);
    return product ? "CNY " + Engine::ToText(static_cast<int>(std::lround(product->Price * kYuanPerDollar)))
                   : std::string();
}

void SdkAppDummyHandler::RestoredPurchase(TextListCallback onSuccess, TextCallback) {
    Log("RestoredPurchase");
    onSuccess({kRestoredNoAds, kRestoredUnknown});
}

int SdkAppDummyHandler::GetSecondsFromStart() {
    return static_cast<int>(Engine::Time::Real());
}

std::string SdkAppDummyHandler::GetAppName() const {
    return AppConfig::Instance().AppName;
}

// An empty id opens nothing, as the link would have no app to point to.
void SdkAppDummyHandler::OpenStore_WriteReview(const std::string& appId) const {
    if (!appId.empty())
        Engine::GetHost().OpenLink(kSampleReviewLinkBase + appId + "?action=write-review");
}

// Whatever code is asked about, the answer names the sample code. The gift is set as text, so
// `content` is JSON inside a JSON string and has to be parsed separately.
void SdkAppDummyHandler::QueryCdKey(const std::string& cdKey, const TextCallback& onAnswer) const {
    Log("QueryCdKey " + cdKey);
    constexpr const char* kGift = R"({"type":"currency","config":{"diamond":"100","cash":"20000"}})";
    onAnswer(Engine::Json().Set("errorCode", "0").Set("content", kGift).Set("cdKey", kSampleCdKey).Dump());
}

void SdkAppDummyHandler::ActivateCdKey(const std::string& userid, const std::string& cdKey,
                                       const TextCallback& onAnswer) const {
    Log("ActivateCdKey userid : " + userid + " cdKey : " + cdKey);
    onAnswer(Engine::Json().Set("errorCode", "0").Set("cdKey", kSampleCdKey).Dump());
}

void SdkAppDummyHandler::GetRegion(const TextCallback& onAnswer) const {
    Log("GetRegion");
    onAnswer("us");
}

// The success callback is ignored, so this path exercises a caller's handling of failure.
void SdkAppDummyHandler::Login(const TextCallback&, const TextCallback& onFailure) const {
    Log("Login");
    onFailure(kFailureCode);
}

// Needs a user record whose `stype` is neither empty nor the word "null" in any letter case, so
// "NULL" also counts as logged out.
bool SdkAppDummyHandler::IsLogined() const {
    const std::optional<UserInfoJsonInfo>& user = SdkAppManager::UserInfo();
    return user && !user->stype.empty() && Engine::ToLower(user->stype) != "null";
}

void SdkAppDummyHandler::ActiveOpenCloud(bool isActive) const {
    Log("ActiveOpenCloud " + Engine::ToText(isActive));
}

// Ignores the choice and reports false to the manager at once, even when the cloud was chosen.
void SdkAppDummyHandler::ChoiceStorage(bool) const {
    Log("DunmmyHandler ChoiceStorage");
    SdkAppManager::OnStorageChosen(false);
}

void SdkAppDummyHandler::SetSaveInfo(const std::string& key, const Engine::Json& value) const {
    // A string is logged bare, since `Dump` would put it in quotes; other values are logged as
    // JSON.
    Log("SetSaveInfo key : " + key + " value : " + (value.IsString() ? value.AsString() : value.Dump()));
}

// Nothing is kept by `SetSaveInfo`, so each key reads as empty.
std::string SdkAppDummyHandler::GetSaveInfoString(const std::string& key) const {
    Log("GetSaveInfoString key : " + key);
    return {};
}

void SdkAppDummyHandler::UploadSaveInfo(const TextCallback&, const TextCallback& onFailure) const {
    Log("UploadSaveInfo");
    onFailure(kFailureCode);
}

} // namespace Gaolwick
