// The instruments with which prisoners are punished.
#pragma once

#include "game/config/enums/prison_enums.h"
#include "game/config/record.h"

namespace Cfg::Gaolwick {

/// What an instrument adds to one attribute, as a share of that attribute's maximum.
struct PenaltyAttributeValue {
    float Single = 0;   ///< For the one prisoner punished after a fight.
    float Multiple = 0; ///< For every prisoner, when all are taught a lesson.

    FIELDS(Single, Multiple)
};

struct TortureInstrumentInfo {
    int Id = 0;
    std::string Name;
    Cfg::Gaolwick::Quality Quality{};
    std::string Icon;
    std::string ShopIcon;
    PenaltyAttributeValue Cleanliness;
    PenaltyAttributeValue Satiety;
    PenaltyAttributeValue Safety;
    PenaltyAttributeValue Mood;
    PenaltyAttributeValue Health;
    PenaltyAttributeValue Comfort;
    int AudioIndex = 0; ///< Into AudioConfig::TortureInstrumentClips.
    std::string TimeLinePrefabPath;

    FIELDS(Id, Name, Quality, Icon, ShopIcon, Cleanliness, Satiety, Safety, Mood, Health, Comfort, AudioIndex,
           TimeLinePrefabPath)
    static constexpr KeySpelling kKeys{KeyStyle::Snake, "audioIndex"};
};

/// Part of the data format, but no feature reads it.
struct SpecialItemInfo {
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;

    FIELDS(Id, Name, Desc, Icon)
};

} // namespace Cfg::Gaolwick
