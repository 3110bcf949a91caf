// The records that the game and its host exchange as JSON. The member names are the keys.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

#include <cstdint>

namespace Gaolwick {

using EventParams = Engine::OrderedMap<std::string, std::string>;

DESCRIBED_ENUM(BannerPos, Bottom, Top);

/// An order that was paid for in an earlier run and not yet delivered.
struct IapJsonInfo {
    std::string sku;
    std::string orderId;

    FIELDS(sku, orderId)
};

struct AdRevenueJsonInfo {
    double value = 0; ///< US dollars for one impression.
    std::string ad_source;
    std::string ad_format;
    std::string ad_unit_name;

    FIELDS(value, ad_source, ad_format, ad_unit_name)
};

struct PurchaseVerifyJsonInfo {
    static constexpr int kSucceeded = 0;
    static constexpr int kCancelled = 1;

    std::string productId;
    std::string orderId;
    double price = 0;
    int billingResponse = kSucceeded; ///< Any value but these two is a failure.
    std::string priceCurrencyCode;
    int purchaseType = 0;

    FIELDS(productId, orderId, price, billingResponse, priceCurrencyCode, purchaseType)
};

struct UserInfoJsonInfo {
    std::string stype; ///< The kind of login; empty or "null" for none.
    std::string userid;
    std::string countryCode;
    std::string userName;

    std::string ToString() const {
        return "[stype:" + stype + ",userid:" + userid + ",countryCode:" + countryCode + ",userName:" + userName + "]";
    }

    FIELDS(stype, userid, countryCode, userName)
};

struct CloudStorageJsonInfo {
    std::int64_t saveTime = 0;
    std::string s0;

    std::string ToString() const { return "[saveTime:" + std::to_string(saveTime) + ",s0:" + s0 + "]"; }

    FIELDS(saveTime, s0)
};

} // namespace Gaolwick
