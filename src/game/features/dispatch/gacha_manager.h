// The card draw: a rarity from the chance table of the draw's stage, then a jailer of that rarity, who gets a piece.
// Each opening of the draw page starts again at stage 1; later draws of the same opening use better tables.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/config/records/dispatch_records.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

using Cfg::Gaolwick::HoldJailerInfo;

namespace GachaRules {
/// The rarity for a roll from 0 to 100 against a table of percentages.
HoldJailerRarity RarityFor(const Engine::OrderedMap<HoldJailerRarity, int>& chances, float roll);
/// The table of a stage: the second for 2, the third for 3, the first for any other.
const Engine::OrderedMap<HoldJailerRarity, int>& ChanceTable(int stage);
} // namespace GachaRules

class GachaManager : public Singleton<GachaManager> {
public:
    int GachaStage() const { return _gachaStage; }
    /// -1 draws at the current stage and moves it on; 2 or 3 names a table and leaves the stage alone.
    const HoldJailerInfo& Gacha(int specialStage);
    /// One piece of that jailer, as a draw of the current stage.
    const HoldJailerInfo& GachaSpecific(int id);
    void ResetGachaStage() { _gachaStage = 1; }

private:
    void AdvanceStage() { _gachaStage = _gachaStage >= 2 ? 3 : _gachaStage + 1; }

    int _gachaStage = 1;
};

} // namespace Gaolwick
