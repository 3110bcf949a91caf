// Why the game was saved. The number is written into the record, so the order never changes.
//
// Headers that only pass one on declare `enum class ETransactionName : int;`. The save record holds the whole list, so
// that every reading of a record knows the names.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

DESCRIBED_ENUM(ETransactionName, FirstLoad, ApplicationQuit, ApplicationPause, GameHourPass, CashChange, GemChange,
               AdsWatched, PlayerExpChange, PlayerLevelChange, GeneralCost, GameLevelExit, OfflineEarning,
               TrialPermissionChange, TrialCaseDataChange, FinishGuide, FactotumLayoff, FactotumRecruit, CookRecruit,
               CookLayoff, DoctorRecruit, DoctorLayoff, JailerRecruit, JailerLayoff, AutoSpawnPrisoner, RoomUnlock,
               ItemUpgrade, Quest, DoubleGain, SuperAcceleration, Penalty, Shop, Time, OnlineReward, SevenDaysBonus,
               LevelUpReward, App, TrialAppPop, GM_AllRoomUnlock, OfficialBusinessTriggerEvent,
               OfficialBusinessActivation, CompleteAllOfficialEvents, CompleteOfficialEvent,
               OfficialBusinesLevelComplete, OpenGameHelpPage, LevelUp, Event, RecordUpdate, Gacha, Dispatch, NewYear,
               OnPurchaseSucc, AccountRevenueChange, AdTicketChange);

} // namespace Gaolwick
