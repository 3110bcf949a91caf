// The enumerations of quests, prison events and official business. Their numbers are stored in tables.
#pragma once

#include "engine/core/fields.h"
#include "game/config/fwd.h"

namespace Cfg::Gaolwick {

DESCRIBED_ENUM(QuestType, UpdateItem, BuildRoom, Employ, UseTortureInstrument, FinalMoralizeCount, EarningPerHourReach,
               EnterPrisonerCount, FinishTrial, ReachOfficerLevel);

DESCRIBED_ENUM(RewardType, Cash, Gem);

/// The five actions that end in Xing use the instruments 3201, 3104, 3102, 3101 and 3103.
DESCRIBED_ENUM(PrisonEventActionType, VideoReward, Reward, VideoMoralize, WhackMole, PlayCards, SpotIt, Penalty,
               PaoPaoXing, XiaoXing, BingDongXing, LaJiaoXing, ZhenJiuXing, None, AddPressure);

DESCRIBED_ENUM(PrisonEventRewardType, Cash, Gem, Exp);
DESCRIBED_ENUM(PrisonEventShowType, Report, Sigh, Nightmare, Ill, Dizzy, Faint, Proud, Homesick, Angry, Escape);
DESCRIBED_ENUM(PrisonEventTriggerType, None, PrisonerSleep, PrisonerInCell, PrisonerWork, JailerPatrol, PrisonerCanteen,
               PrisonerTreated);
DESCRIBED_ENUM(PrisonEventChoiceBGType, Yellow, Grey);
DESCRIBED_ENUM(PrisonEventTextColorType, Black, Green, Red);

DESCRIBED_ENUM(OfficialEventType, WhackMole, SpotIt, PlayCards);
DESCRIBED_ENUM(OfficialEventRewardType, Chip, Exp);

} // namespace Cfg::Gaolwick
