/*
 * Answers questions about store products by a full scan of the TbIap table on each call, with
 * nothing cached.
 */
#include "game/framework/assets/app_config.h"

#include "engine/core/json.h"
#include "game/config/table_manager.h"
#include "game/framework/config_asset_reader.h"

namespace Gaolwick {

DEFINE_CONFIG_ASSET(AppConfig);

const IapData* AppConfig::GetIAPDataBySKU(std::string_view inAppSKU) const {
    const IapData* found = nullptr;
    for (const IapData& product : TableManager::TbIap().DataList()) {
        if (product.Sku != inAppSKU)
            continue;
        // The scan runs on after a match, as only a full pass can reveal a second row with the
        // same id.
        if (found)
            throw Engine::Error("Two products have the store id " + product.Sku);
        found = &product;
    }
    return found;
}

std::string AppConfig::GetIAPSkuJsonInfo() const {
    Engine::Json skus = Engine::Json::Array();
    for (const IapData& product : TableManager::TbIap().DataList())
        skus.Add(product.Sku);
    return skus.Dump();
}

} // namespace Gaolwick
