// The seven-day sign-in: each new device date on which the game runs unlocks one more of eight slots. Days 1 to 7 hold
// the table's fixed bonuses; day 8 holds a bonus drawn again every day, and can be taken once a day for ever. A slot is
// taken plainly or, with a video, doubled. It starts once the prison-event guide is over.
#pragma once

#include "engine/core/message.h"
#include "engine/core/ordered_map.h"
#include "engine/tasks/routine.h"
#include "game/config/records/commerce_records.h"
#include "game/framework/save/commerce_records.h"
#include "game/framework/save/guide_id.h"
#include "game/framework/save/parts/timed_reward_part.h"
#include "game/framework/singleton.h"

#include <optional>

namespace Gaolwick {

struct GameRecord;
class AutoPopEvent;

/// One slot as the page shows it.
struct BonusModel {
    SevenDaysBonusType BonusType{};
    int BonusID = 0;
    int BonusNumber = 0;
    bool IsAvailable = false;          ///< Its day has come.
    bool IsBaseBonusAcquired = false;  ///< Taken.
    bool IsExtraBonusAcquired = false; ///< Doubled.
};

namespace Messages {
inline constexpr Engine::Message<> On_SevenDaysBonus_DayPassRefresh{"On_SevenDaysBonus_DayPassRefresh"};
/// The slot taken, and the amount granted.
inline constexpr Engine::Message<const BonusModel&, int> On_SevenDaysBonus_ApplyReward{"On_SevenDaysBonus_ApplyReward"};
} // namespace Messages

class SevenDaysBonusManager : public Singleton<SevenDaysBonusManager> {
public:
    static constexpr int kSlots = SevenDaysBonusPart::kDays;

    void SetDefaultData();
    void Load(const GameRecord& record);
    void Save(GameRecord& record) const;
    void Init();

    bool IsInitDone() const { return _isInitDone; }
    const std::vector<BonusModel>& CurrBonusModelGroup() const { return _models; }
    int SignInCount() const { return _saved.SevenDaysSignInCount; }
    /// The first day not taken, 0 to 8.
    int GetCurrProgressIndex() const;
    bool CheckBonusVaild(int bonusIndex, bool isDouble) const;
    /// `onSucc` gets the type and the plain number of the slot.
    void ApplyBonus(int bonusIndex, bool isDouble, const Engine::Callback<SevenDaysBonusType, int>& onSucc = {});
    bool HasAvailableBaseBonus() const;

    bool CheckPageAutoPop() const;
    void HandleSevenDaysPageAutoPop();
    void EnterSevenDaysBonus();
    void ExitSevenDaysBonus();
    void RegisterAutoPop_SevenDaysReward();

    /// On a new device date.
    void DayPassRefresh();
    void DebugSimulateDayPass();

private:
    void StartSignIn();
    Engine::Routine WaitForMainPage();
    void OnGuideEnded(GuideId guide);
    void BuildBonusModel();
    static SevenDaysBonusRecord DrawDayEight();

    SevenDaysBonusPart _saved;
    std::vector<BonusModel> _models;
    std::shared_ptr<AutoPopEvent> _autoPopEvent;
    bool _isInitDone = false;
};

} // namespace Gaolwick
