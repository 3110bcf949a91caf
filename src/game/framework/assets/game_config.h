// The game's tuning values, authored in content/config/GameConfig.json over the defaults below.
//
// This holds what the whole prison shares: the clock, the characters and the prisoners. A feature keeps its own values
// in a section of the same file (game_config_section.h) beside its code, such as TrialConfig in features/trial.
//
// Times are seconds of frame time unless they say otherwise. A name ending in Anim is a key of AllActorAnim. Fields
// marked "unused" belong to the file's format, but nothing reads them.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/assets/actor_anim.h"
#include "game/framework/assets/prisoner_attributes.h"
#include "game/framework/config_asset.h"

namespace Gaolwick {

/// Only branch A grants experience for upgrading items.
DESCRIBED_ENUM(GameVersionBranch, A, B);

struct GameConfig : ScriptableObjectSingleton<GameConfig> {
    // Time and screen.
    Gaolwick::GameVersionBranch GameVersionBranch = Gaolwick::GameVersionBranch::B;
    int InitGameTime_Hour = 7;
    int InitGameTime_Minute = 20;
    int InitGemCount = 40;
    float GameTimeScale = 30; ///< Game seconds per second.
    float BuffSettlementInterval = 1;
    float BuffTimeScale = 60; ///< Divides what items give at each settlement.
    std::vector<std::string> MergeModelMaterials;
    float LongScreenDropDownValue = 80;       ///< How far the top of the hub moves down on a tall screen.
    float LongScreenDropDownValueIPhone = 10; ///< Unused.
    /// The names of the day's twelve double hours, from the one that begins at 23:00.
    std::vector<std::string> IndexOfDiZhi{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

    // Characters.
    Engine::OrderedMap<std::string, ActorAnim> AllActorAnim;
    /// By actor id and animation key: effects that replace the animation's own.
    Engine::OrderedMap<int, Engine::OrderedMap<std::string, std::vector<ActorAnimEffect>>> ActorOverlayAnimEffect;
    Engine::Template PrisonerPrefab;
    Engine::Template CitizenActorPrefab;
    Engine::Template PrisonerCanReleaseFX;
    Engine::Template PrisonerReleaseFX;

    // Prisoners.
    PrisonerAttributes InitPrisonerAttributes; ///< Shares of the maxima.
    float RunFactor_Prisoner = 1.5f;
    PrisonerAttributes PrisonerAttributesFalloff; ///< Lost at each settlement.
    PrisonerAttributes MaxPrisonerAttributes;
    float FalloffFactorHigh = 1; ///< By hazard level.
    float FalloffFactorMedium = 1;
    float FalloffFactorLow = 1;
    float AngryPressure = 0.75f; ///< Unused.
    float ShowAngryOrPressureInterval = 3;
    float ShowAngryOrPressureTime = 1;
    std::string WithFoodWalkAnim;
    std::string WithShacklesWalkAnim;
    float LowerHealth = 0.4f; ///< The health ratio at which a prisoner goes to the doctor...
    float VeryHealthy = 1;    ///< ...and at which he is well again.
    float PrisonerAttrProgressAlertThreshold = 0.3f;
    bool ShowPrisonLowPressureAttribute = true;
    int AutoRleaseHour = 8;                ///< Game hours from the end of a term to the release without a tap.
    int PrisonerRleaseInAdvanceAmount = 8; ///< An account's first prisoners...
    int PrisonerRleaseInAdvanceHour = 5;   ///< ...serve only this many game hours.

    // Tips, typing sounds, the hub and its switches.
    int PrisonerSpawnTimeTips = 1;     ///< Unused.
    std::vector<std::string> TipsIdts; ///< Unused.
    int TextAudioInterval = 2;         ///< Typed characters between two sounds.
    float MainPageInfoCD = 60;
    float MainPageInfoPressureThreshold = 0.65f;
    bool OfficerPageEnable = true;
    bool StatisticsPageEnable = true;
    std::vector<int> OpenLevelList; ///< The prisons to which the player may move.

    FIELDS(GameVersionBranch, InitGameTime_Hour, InitGameTime_Minute, InitGemCount, GameTimeScale,
           BuffSettlementInterval, BuffTimeScale, MergeModelMaterials, LongScreenDropDownValue,
           LongScreenDropDownValueIPhone, IndexOfDiZhi, AllActorAnim, ActorOverlayAnimEffect, PrisonerPrefab,
           CitizenActorPrefab, PrisonerCanReleaseFX, PrisonerReleaseFX, InitPrisonerAttributes, RunFactor_Prisoner,
           PrisonerAttributesFalloff, MaxPrisonerAttributes, FalloffFactorHigh, FalloffFactorMedium, FalloffFactorLow,
           AngryPressure, ShowAngryOrPressureInterval, ShowAngryOrPressureTime, WithFoodWalkAnim, WithShacklesWalkAnim,
           LowerHealth, VeryHealthy, PrisonerAttrProgressAlertThreshold, ShowPrisonLowPressureAttribute, AutoRleaseHour,
           PrisonerRleaseInAdvanceAmount, PrisonerRleaseInAdvanceHour, PrisonerSpawnTimeTips, TipsIdts,
           TextAudioInterval, MainPageInfoCD, MainPageInfoPressureThreshold, OfficerPageEnable, StatisticsPageEnable,
           OpenLevelList)
};

/// Reads the fields above, passing over the keys of the sections, and then every section.
template <>
void Detail::ReadConfigAsset<GameConfig>(GameConfig& asset);

} // namespace Gaolwick
