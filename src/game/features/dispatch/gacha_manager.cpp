/*
 * Turns a single random roll into a rarity and then picks one row at random among the jailers of
 * that rarity. The stage decides which chance table the roll is held against. The piece itself is
 * handed to HoldJailerManager inside a transaction, which may unlock the jailer, and the stage
 * moves on only after that transaction's scope has ended.
 */
#include "game/features/dispatch/gacha_manager.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/util/list_extensions.h"

namespace Gaolwick {

HoldJailerRarity GachaRules::RarityFor(const Engine::OrderedMap<HoldJailerRarity, int>& chances, float roll) {
    const int superRare = chances.At(HoldJailerRarity::SuperRare);
    const int rare = chances.At(HoldJailerRarity::Rare);
    // The chances are stacked from zero: with SuperRare 5 and Rare 25, a roll of 4.9 is SuperRare,
    // 5 up to just under 30 is Rare, and the rest is Normal, whose own entry is not read.
    if (roll < static_cast<float>(superRare))
        return HoldJailerRarity::SuperRare;
    if (roll < static_cast<float>(superRare + rare))
        return HoldJailerRarity::Rare;
    return HoldJailerRarity::Normal;
}

const Engine::OrderedMap<HoldJailerRarity, int>& GachaRules::ChanceTable(int stage) {
    const DispatchConfig& config = DispatchConfig::Instance();
    if (stage == 3)
        return config.ThirdGachaChanceDic;
    if (stage == 2)
        return config.SecondGachaChanceDic;
    return config.FirstGachaChanceDic;
}

const HoldJailerInfo& GachaManager::Gacha(int specialStage) {
    const int stage = specialStage == -1 ? _gachaStage : specialStage;
    const float roll = Engine::Random::Range(0.0f, 100.0f);
    const HoldJailerRarity rarity = GachaRules::RarityFor(GachaRules::ChanceTable(stage), roll);
    std::vector<const HoldJailerInfo*> candidates;
    for (const HoldJailerInfo& row : TableManager::TbHoldJailer().DataList())
        if (row.Rarity == rarity)
            candidates.push_back(&row);
    // Thrown before a piece is given or the stage moves, so a failed draw changes neither.
    if (candidates.empty())
        throw Engine::Error("No collected jailer has the rarity " + Engine::EnumName(rarity));
    const HoldJailerInfo& row = *ListExtensions::GetRandomItem(candidates);
    {
        const ScopedTransaction transaction(ETransactionName::Gacha);
        HoldJailerManager::Instance()->AddPieces(row.Id, 1);
    }
    // A named stage skips this, so the ordinary sequence of 1, 2, 3, 3 stays where it was.
    if (specialStage == -1)
        AdvanceStage();
    return row;
}

const HoldJailerInfo& GachaManager::GachaSpecific(int id) {
    const HoldJailerInfo& row = HoldJailerManager::GetJailerInfo(id);
    {
        const ScopedTransaction transaction(ETransactionName::Gacha);
        HoldJailerManager::Instance()->AddPieces(id, 1);
    }
    AdvanceStage();
    return row;
}

} // namespace Gaolwick
