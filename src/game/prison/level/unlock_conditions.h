// Which of the conditions for building a room or upgrading an item hold.
#pragma once

namespace Gaolwick {

struct UnlockConditions {
    bool meetMoney = true;
    bool meetGold = true; ///< Rooms never cost gems.
    bool meetWood = true;
    bool meetWater = true;
    bool meetOfficerLevel = true;

    /// True when all of them hold.
    explicit operator bool() const { return meetMoney && meetGold && meetWood && meetWater && meetOfficerLevel; }

    /// Tests what rooms and items have in common. An officer level of 0 or less is no condition.
    static UnlockConditions ForCapacity(int wood, int water, int officerLevel);
};

} // namespace Gaolwick
