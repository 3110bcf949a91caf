// The tutorial's tuning: every dialog, finger, camera move, delay and id that a guide uses, in
// content/config/TutorialConfig.json. A value the file leaves out keeps the default here.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "game/framework/config_asset.h"

#include <vector>

namespace Gaolwick {

/// The guide's moods; each has its own portrait.
DESCRIBED_ENUM(DialogNPCState, Idle, Excited, Serious, Amazing, Chortle, Sad, Upset);
// The dialog casts these values to int to index its stored portrait places and shapes, so a new
// position needs a slot in those arrays as well as a case in ImageOf, whose default branch gives
// the middle portrait.
DESCRIBED_ENUM(DialogNPCPosition, Left, Right, Middle);
/// How much the screen darkens behind a dialog.
DESCRIBED_ENUM(DialogBlackOverlayState, None, Low, High);
DESCRIBED_ENUM(FingerDirection, Up, Down, Left, Right);
DESCRIBED_ENUM(TutorialFingerEffectType, Halo, BlueOutline);

/// One line of a dialog.
struct Dialog {
    // A text key, not the text itself: StartDialog looks it up through Loc::GetText at the moment
    // the line is shown.
    std::string IDT;
    // The line's voice. The voice of the line before is faded out first whether or not this is
    // set, so a line without a clip is silent rather than spoken over by the last one.
    Engine::AudioClip Audio;
    // Takes effect with the line, so the face can change from line to line while the portrait
    // keeps its place in the box.
    DialogNPCState NpcState = DialogNPCState::Idle;
    // The list names each member above; a member that is added or renamed has to be changed here
    // too.
    FIELDS(IDT, Audio, NpcState)
};

// One opening of the dialog box, with its look and its lines. The dialog keeps a pointer to this
// object until the last line has been passed, so it must outlive the whole conversation: a
// temporary would leave the box reading freed memory on a later frame.
struct TutorialDialog {
    /// Real seconds before the box opens.
    float DelayTime = 0;
    // Plays beside the lines' own voices: it starts as the box opens, runs on from line to line,
    // and fades out after the last one.
    Engine::AudioClip Audio;
    // Low and High each switch on an overlay of their own; None switches both off.
    DialogBlackOverlayState BlackOverlayState = DialogBlackOverlayState::None;
    // The place asked for. When the portrait has to stand inside the box, Middle is shown at the
    // left instead, while Left and Right keep their sides.
    DialogNPCPosition NpcPosition = DialogNPCPosition::Middle;
    // Added to the portrait's drawn position, in canvas units. The search for a free place
    // measures the portrait without this offset, so a large value moves it away from the area that
    // was tested.
    Engine::Vec2 PosOffset{0};
    // Added to the drawn scale, not multiplied by it: a portrait drawn at 1 with 0.2 here is shown
    // at 1.2, and zero leaves it as drawn.
    Engine::Vec2 ScaleOffset{0};
    // When false, the plate is switched off as the box opens and its show and hide animations are
    // not started, so NpcNameShowTime has no effect.
    bool IsShowNpcName = false;
    /// Real seconds that the name plate stays once it has appeared.
    float NpcNameShowTime = 5;
    // Shown in this order, one for each step the player takes. With an empty list the box opens
    // and closes again at once, with no line typed.
    std::vector<Dialog> DialogList;
    FIELDS(DelayTime, Audio, BlackOverlayState, NpcPosition, PosOffset, ScaleOffset, IsShowNpcName, NpcNameShowTime,
           DialogList)
};

/// A pointing finger, placed relative to the control it points at.
struct TutorialFingerConfig {
    // Left out of the file, a finger points down at no offset from its control, with the halo
    // effect on.
    FingerDirection Direction = FingerDirection::Down;
    Engine::Vec2 Offset{0};
    Engine::Vec2 ScaleOffset{0};
    bool ShowEffect = true;
    TutorialFingerEffectType EffectType = TutorialFingerEffectType::Halo;
    // A single number fills both components, so the size starts at 1 by 1, as EffectScale does,
    // where the offsets start at 0 by 0.
    Engine::Vec2 EffectWH{1};
    Engine::Vec2 EffectOffset{0};
    Engine::Vec2 EffectScale{1};
    FIELDS(Direction, Offset, ScaleOffset, ShowEffect, EffectType, EffectWH, EffectOffset, EffectScale)
};

// Holds an offset where TutorialMoveCameraPosition holds a position. No field names the thing that
// is followed, so the target has to come from the code that uses this.
struct TutorialCameraFollow {
    Engine::Vec3 Offset{0};
    float CameraSize = 8;
    float Duration = 0.2f;
    // A sine ease in and out starts and ends gently and is fastest halfway, so at half of Duration
    // the move is half done.
    Engine::Ease EaseType = Engine::Ease::InOutSine;
    FIELDS(Offset, CameraSize, Duration, EaseType)
};

// A move to a fixed place, with the time and the curve it takes. Its default of 0.5 is longer than
// the 0.2 of TutorialCameraFollow, so an entry that omits Duration behaves differently in the two
// types.
struct TutorialMoveCameraPosition {
    Engine::Vec3 Position{0};
    float CameraSize = 8;
    float Duration = 0.5f;
    Engine::Ease EaseType = Engine::Ease::InOutSine;
    FIELDS(Position, CameraSize, Duration, EaseType)
};

// Has neither a duration nor an ease, so it describes where the camera stands and not how it gets
// there.
struct TutorialCameraPosition {
    Engine::Vec3 Position{0};
    float CameraSize = 8;
    FIELDS(Position, CameraSize)
};

/// What the attacker of the penalty guide's fight is made to feel.
struct PrisonerAttributesConfig {
    // Nothing marks a value as left out: an entry that gives just Mood has the other five at 0,
    // which can't be told from five zeros written on purpose.
    float Cleanliness = 0, Satiety = 0, Safety = 0, Mood = 0, Health = 0, Comfort = 0;
    FIELDS(Cleanliness, Satiety, Safety, Mood, Health, Comfort)
};

// Members are grouped by guide, and the prefix of a name mostly tells its group. The names here,
// in FIELDS and in the file belong together, so rename a setting in all of them; otherwise the
// guide may quietly run on the default below.
struct TutorialConfig : ScriptableObjectSingleton<TutorialConfig> {
    /// Whether new players are guided. Tests and tools can force it with `TutorialSwitch`.
    bool EnableTutorial = true;

    // The prison-event guide, and the punishment that it and the penalty guide teach.
    int Event_TriggerTime_Hour = 17;
    // A plain number, like the other ids here. Nothing in this type ties it to the data it refers
    // to, so renumbering that data means looking through these defaults and the file as well.
    int Event_TriggerEvent_ID = 3;
    // A dialog that the file omits is not an error: its DialogList stays empty, so the box opens
    // and closes without a word. The same goes for the other dialogs below.
    TutorialDialog Event_Dialog1;
    // Finger offsets are relative to the control pointed at, so each control has an entry of its
    // own, and moving a control on its page does not by itself call for new numbers.
    TutorialFingerConfig Event_ClickFingerEventBtn;
    float EventPageMask_WaitTime = 2.5f;
    TutorialDialog Event_Dialog2;
    TutorialFingerConfig Event_ClickFingerChoiceBtn;
    int Penalty_TortureInstrumentId = 3104;
    TutorialDialog Penalty_OpenPenaltyPageAfterDialog;
    // Its prefix differs from those of the settings around it; FIELDS lists it under this same
    // name.
    TutorialFingerConfig Tutorial_PenaltyChoiceButtonFinger;
    TutorialDialog Penalty_OpenPenaltyResultWindowAfterDialog;
    TutorialDialog Penalty_ClosePenaltyResultWindowAfterDialog;
    // A second box with its own overlay, portrait place and sound, which further lines in the
    // first box could not have: those settings belong to a TutorialDialog, while a line carries
    // just text, voice and mood.
    TutorialDialog Penalty_ClosePenaltyResultWindowAfterDialog2;
    TutorialFingerConfig Penalty_PrisonersButtonFinger;
    TutorialDialog Penalty_OpenPrisonerPageAfterDialog;
    float Penalty_ClosePrisonerPageDelay = 1;

    /// The officer levels at which dispatch missions are announced, and at which they open.
    int HoldJailer_WaitForUnlockLevel = 3;
    // Keep this above HoldJailer_WaitForUnlockLevel, so that the announcement comes before the
    // opening. With 3 and 4 the player has one level between the two.
    int HoldJailer_UnlockLevel = 4;
    /// The jailer whom the collected-jailer guide's free draw gives.
    int HoldJailer_GachaJailerID = 10;
    /// The missions that the collected-jailer guide lays on the first two points of the map.
    int HoldJailer_Point1InfoId = 1;
    // This is the id of a mission and not the number of the point: the second point gets mission
    // 3, and the two ids need not be consecutive.
    int HoldJailer_Point2InfoId = 3;
    TutorialDialog HoldJailer_Dialog1;
    TutorialDialog HoldJailer_Dialog2;
    // Stands between the second and the third dialog. Renumbering the later ones to make room
    // would change names that FIELDS lists too.
    TutorialDialog HoldJailer_Dialog2_5;
    TutorialDialog HoldJailer_Dialog3;
    TutorialDialog HoldJailer_Dialog4;
    TutorialDialog HoldJailer_Dialog5;
    TutorialDialog HoldJailer_Dialog6;
    TutorialDialog HoldJailer_Dialog7;
    TutorialDialog HoldJailer_Dialog8;
    TutorialDialog HoldJailer_Dialog9;
    TutorialDialog HoldJailer_Dialog10;
    TutorialFingerConfig HoldJailer_ClickFingerMainPageBtn;
    TutorialFingerConfig HoldJailer_ClickFingerDispatchPoint1;
    TutorialFingerConfig HoldJailer_ClickFingerDispatchJailerAdd;
    TutorialFingerConfig HoldJailer_ClickFingerShopBtn;
    TutorialFingerConfig HoldJailer_ClickFingerShopGachaBtn;
    TutorialFingerConfig HoldJailer_ClickFingerHandBookBtn;
    TutorialFingerConfig HoldJailer_ClickFingerHandBookJailerBtn;
    TutorialFingerConfig HoldJailer_ClickFingerJailerLvUpBtn;
    TutorialFingerConfig HoldJailer_ClickFingerDispatchJailerOn;
    TutorialFingerConfig HoldJailer_ClickFingerDispatchBtn;

    TutorialDialog OfficerLevelUp_Dialog1;
    TutorialFingerConfig OfficerLevelUp_ClickFingerMainPage;
    TutorialFingerConfig OfficerLevelUp_ClickFingerLevelUp;
    TutorialFingerConfig OfficerLevelUp_ClickFinger1;
    // The numbers go from 1 to 3. They are part of the names and not an index, so a gap does no
    // harm.
    TutorialDialog OfficerLevelUp_Dialog3;
    TutorialDialog OfficerLevelUp_Dialog4;
    TutorialDialog OfficerLevelUp_Dialog5;
    TutorialDialog OfficerLevelUp_Dialog6;

    // The penalty guide, which starts on a fight.
    PrisonerAttributesConfig Penalty_BeaterAttributes;
    TutorialDialog Penalty_StartFightDialog;
    TutorialFingerConfig Penalty_FightTipsButtonFinger;
    float Penalty_WatchFightTime = 3;
    TutorialDialog Penalty_ClickFightTipsButtonAfterDialog;
    TutorialMoveCameraPosition Penalty_FightDialogAfterCameraMove;
    // Left out of the file, this is the world's origin and not a spot in the prison, so a map
    // needs its own value here.
    Engine::Vec3 Penalty_TempJailerSpawnPosition{0};
    TutorialCameraFollow Penalty_TempJailerFollow;
    TutorialDialog Penalty_StartWaitProcessDialog;

    TutorialDialog Release_Dialog1;
    TutorialFingerConfig Release_ClickFingerMainPageBtn;
    // A whole number, as is Release_ReleaseStopTime2, unlike the float delays elsewhere in this
    // type, so a half can't be set without changing the type.
    int Release_ReleaseStopTime1 = 2;
    TutorialDialog Release_Dialog2;
    TutorialFingerConfig Release_ClickFingerPrisonTopUIBtn;
    int Release_ReleaseStopTime2 = 3;
    TutorialDialog Release_Dialog3;

    // The first minutes in the first prison.
    TutorialCameraPosition Simulation_InitCameraPosition;
    TutorialDialog Simulation_InitDialog;
    // A move to a set place, while Simulation_CarriageFollow further down is an offset from
    // something that moves; the two are tuned separately.
    TutorialMoveCameraPosition Simulation_CameraMoveToCarriage;
    float Simulation_CarriageFollowDelay = 3;
    TutorialCameraFollow Simulation_CarriageFollow;
    /// Seconds between the first two prisoners who leave the carriage in the opening guide.
    float SecondPrisonerSpawnInterval = 4;
    TutorialMoveCameraPosition Simulation_FirstPrisonerCameraMove;
    TutorialDialog Simulation_FirstPrisonerDialog;
    TutorialCameraFollow Simulation_FirstPrisonerFollow;
    TutorialDialog Simulation_RegistryCompleteDialog;
    TutorialCameraFollow Simulation_GoToRoomFollow;
    float Simulation_AccelerationGuidDelay = 3;
    TutorialFingerConfig Simulation_AccelerationButtonFinger;
    TutorialDialog Simulation_EnterPrisonCompleteDialog;
    TutorialMoveCameraPosition Simulation_FirstRoomCameraMove;
    TutorialFingerConfig Simulation_FirstRoomClickFinger;
    int Simulation_FirstRoomId = 1;
    TutorialDialog Simulation_OpenUpgradePageDialog;
    TutorialFingerConfig Simulation_UpgradeButtonFinger;
    int Simulation_FirstItemInstanceId = 1;
    float Simulation_HideUpgradePageDelay = 3;
    TutorialDialog Simulation_UpgradeCompleteDialog;
    TutorialDialog Simulation_ShowTimeUiBeforeDialog;
    TutorialFingerConfig Simulation_TimeButtonFinger;
    int Simulation_SetTimeHour = 9;
    // Read together with the hour above: 9 and 58 make 9:58, two minutes before ten. Raising the
    // minute by 2 means setting the hour to 10 and the minute to 0, not the minute to 60.
    int Simulation_SetTimeMinute = 58;
    TutorialDialog Simulation_OpenSchedulePageAfterDialog;
    TutorialDialog Simulation_CloseSchedulePageAfterDialog;
    TutorialMoveCameraPosition Simulation_CameraMoveToCanteen;
    TutorialDialog Simulation_CameraMoveToCanteenDialog;
    TutorialDialog Simulation_ClosePressurePageAfterDialog;
    TutorialMoveCameraPosition Simulation_CameraMoveToKitchen;
    TutorialDialog Simulation_CameraMoveToKitchenDialog;
    TutorialFingerConfig Simulation_OfficersButtonFinger;
    TutorialDialog Simulation_ClickOfficersButtonAfterDialog;
    float Simulation_ScrollToCookPosition = 0.5f;
    TutorialFingerConfig Simulation_HireButtonFinger;
    // Belongs with Simulation_ScrollToCookPosition, though the hire finger stands between them:
    // that one says where the scroll ends, this one how long it takes.
    float Simulation_ScrollToCookDuration = 0.8f;
    float Simulation_CloseOccupationPanelDelay = 3;
    TutorialDialog Simulation_CloseOccupationPanelAfterDialog;
    TutorialDialog Simulation_CameraMoveToPrisonBeforeDialog;
    TutorialMoveCameraPosition Simulation_CameraMoveToPrison;
    TutorialFingerConfig Simulation_BuildRoomClickFinger;
    // Simulation_FirstRoomId and Simulation_FirstItemInstanceId are 1 as well, but the three are
    // separate settings, and changing one leaves the others as they are.
    int Simulation_BuildRoomId = 1;
    float Simulation_ShowBuildButtonFingerDelay = 0.8f;
    TutorialFingerConfig Simulation_BuildButtonFinger;
    float Simulation_CloseRoomBuildPageDelay = 1;
    TutorialDialog Simulation_CloseRoomBuildPageAfterDialog;
    TutorialDialog Simulation_ShowQuestUiBeforeDialog;
    TutorialDialog Simulation_ShowQuestUiAfterDialog;

    int SwitchMap_level = 3;
    TutorialDialog SwitchMap_Dialog1;
    TutorialFingerConfig SwitchMap_ClickFinger1;
    TutorialFingerConfig SwitchMap_ClickFinger2;
    TutorialDialog SwitchMap_Dialog2;

    float Task_ShowFingerDelay = 0.5f;
    float Task_DelayClosePage = 1;
    TutorialFingerConfig Task_QuestCellButton;
    TutorialFingerConfig Task_QuestButton;
    TutorialDialog Task_Dialog1;
    TutorialDialog Task_Dialog2;

    // Wood and water, when either runs short on a build or upgrade page.
    int TriggerWood = 10;
    // Wood and water have their own trigger and completion amounts, equal by default, so one can
    // be tuned without the other.
    int TriggerWater = 10;
    int CompleteWood = 100;
    int CompleteWater = 100;
    float WoodAndWater_ClosePageDelay = 0.5f;
    float WoodAndWater_MoveCameraDelay = 1.3f;
    TutorialDialog WoodAndWater_InitDialog;
    TutorialMoveCameraPosition WoodAndWater_CameraMove_Wood;
    TutorialFingerConfig WoodAndWater_Finger_Wood;
    TutorialDialog WoodAndWater_WoodDialog;
    TutorialMoveCameraPosition WoodAndWater_CameraMove_Water;
    TutorialFingerConfig WoodAndWater_Finger_Water;
    TutorialDialog WoodAndWater_WaterDialog;

    // The first hearing, on a later day than the first incident.
    TutorialDialog Trial_DialogSection1_1;
    TutorialMoveCameraPosition Trial_CameraMoveSection1;
    TutorialDialog Trial_DialogSection1_2;
    TutorialDialog Trial_DialogSection2_1;
    TutorialMoveCameraPosition Trial_CameraMoveSection2_1;
    float Trial_Section2_CamWaitAtDrum = 4;
    float Trial_Section2_VoskinDrumTime = 3.5f;
    TutorialMoveCameraPosition Trial_CameraMoveSection2_2;
    float Trial_Section2_OrvEnterTime = 21;
    float Trial_Section2_PellithEnterTime = 19;
    float Trial_LitiToDrumSec = 2;
    TutorialDialog Trial_DialogSection2_2;
    TutorialFingerConfig Trial_TrialEntryClickFinger;
    TutorialDialog Trial_DialogSection3_1;
    TutorialFingerConfig Trial_ClickFingerSection3_1;
    TutorialFingerConfig Trial_ClickFingerSection3_2;
    TutorialFingerConfig Trial_ClickFingerSection3_3;
    TutorialDialog Trial_DialogSection3_2;
    TutorialDialog Trial_DialogSection4_1;
    TutorialFingerConfig Trial_ClickFingerSection4;
    TutorialDialog Trial_DialogSection4_2;
    TutorialFingerConfig Trial_ClickFingerSection5;
    TutorialDialog Trial_DialogSection5;

    // Official business, a day into the game once the court has been seen.
    float OfficialBusiness_StartTime = 1;
    TutorialDialog OfficialBusiness_Dialog1;
    TutorialDialog OfficialBusiness_Dialog2;
    TutorialFingerConfig OfficialBusiness_ButtonFinger;
    TutorialDialog OfficialBusiness_Dialog3;
    TutorialDialog OfficialBusiness_Dialog4;
    TutorialDialog OfficialBusiness_Dialog5;
    TutorialFingerConfig OfficialBusiness_Button2Finger;
    // The sixth dialog has two forms, one for each outcome. Both need lines in the file: a form
    // left empty opens and closes without telling the player how it went.
    TutorialDialog OfficialBusiness_Dialog6_Success;
    TutorialDialog OfficialBusiness_Dialog6_Fail;
    TutorialDialog OfficialBusiness_Dialog7;

    // Names each setting above, in the order of declaration, which makes a missing one easier to
    // spot when the two lists are compared.
    FIELDS(
        EnableTutorial, Event_TriggerTime_Hour, Event_TriggerEvent_ID, Event_Dialog1, Event_ClickFingerEventBtn,
        EventPageMask_WaitTime, Event_Dialog2, Event_ClickFingerChoiceBtn, Penalty_TortureInstrumentId,
        Penalty_OpenPenaltyPageAfterDialog, Tutorial_PenaltyChoiceButtonFinger,
        Penalty_OpenPenaltyResultWindowAfterDialog, Penalty_ClosePenaltyResultWindowAfterDialog,
        Penalty_ClosePenaltyResultWindowAfterDialog2, Penalty_PrisonersButtonFinger,
        Penalty_OpenPrisonerPageAfterDialog, Penalty_ClosePrisonerPageDelay, HoldJailer_WaitForUnlockLevel,
        HoldJailer_UnlockLevel, HoldJailer_GachaJailerID, HoldJailer_Point1InfoId, HoldJailer_Point2InfoId,
        HoldJailer_Dialog1, HoldJailer_Dialog2, HoldJailer_Dialog2_5, HoldJailer_Dialog3, HoldJailer_Dialog4,
        HoldJailer_Dialog5, HoldJailer_Dialog6, HoldJailer_Dialog7, HoldJailer_Dialog8, HoldJailer_Dialog9,
        HoldJailer_Dialog10, HoldJailer_ClickFingerMainPageBtn, HoldJailer_ClickFingerDispatchPoint1,
        HoldJailer_ClickFingerDispatchJailerAdd, HoldJailer_ClickFingerShopBtn, HoldJailer_ClickFingerShopGachaBtn,
        HoldJailer_ClickFingerHandBookBtn, HoldJailer_ClickFingerHandBookJailerBtn, HoldJailer_ClickFingerJailerLvUpBtn,
        HoldJailer_ClickFingerDispatchJailerOn, HoldJailer_ClickFingerDispatchBtn, OfficerLevelUp_Dialog1,
        OfficerLevelUp_ClickFingerMainPage, OfficerLevelUp_ClickFingerLevelUp, OfficerLevelUp_ClickFinger1,
        OfficerLevelUp_Dialog3, OfficerLevelUp_Dialog4, OfficerLevelUp_Dialog5, OfficerLevelUp_Dialog6,
        Penalty_BeaterAttributes, Penalty_StartFightDialog, Penalty_FightTipsButtonFinger, Penalty_WatchFightTime,
        Penalty_ClickFightTipsButtonAfterDialog, Penalty_FightDialogAfterCameraMove, Penalty_TempJailerSpawnPosition,
        Penalty_TempJailerFollow, Penalty_StartWaitProcessDialog, Release_Dialog1, Release_ClickFingerMainPageBtn,
        Release_ReleaseStopTime1, Release_Dialog2, Release_ClickFingerPrisonTopUIBtn, Release_ReleaseStopTime2,
        Release_Dialog3, Simulation_InitCameraPosition, Simulation_InitDialog, Simulation_CameraMoveToCarriage,
        Simulation_CarriageFollowDelay, Simulation_CarriageFollow, SecondPrisonerSpawnInterval,
        Simulation_FirstPrisonerCameraMove, Simulation_FirstPrisonerDialog, Simulation_FirstPrisonerFollow,
        Simulation_RegistryCompleteDialog, Simulation_GoToRoomFollow, Simulation_AccelerationGuidDelay,
        Simulation_AccelerationButtonFinger, Simulation_EnterPrisonCompleteDialog, Simulation_FirstRoomCameraMove,
        Simulation_FirstRoomClickFinger, Simulation_FirstRoomId, Simulation_OpenUpgradePageDialog,
        Simulation_UpgradeButtonFinger, Simulation_FirstItemInstanceId, Simulation_HideUpgradePageDelay,
        Simulation_UpgradeCompleteDialog, Simulation_ShowTimeUiBeforeDialog, Simulation_TimeButtonFinger,
        Simulation_SetTimeHour, Simulation_SetTimeMinute, Simulation_OpenSchedulePageAfterDialog,
        Simulation_CloseSchedulePageAfterDialog, Simulation_CameraMoveToCanteen, Simulation_CameraMoveToCanteenDialog,
        Simulation_ClosePressurePageAfterDialog, Simulation_CameraMoveToKitchen, Simulation_CameraMoveToKitchenDialog,
        Simulation_OfficersButtonFinger, Simulation_ClickOfficersButtonAfterDialog, Simulation_ScrollToCookPosition,
        Simulation_HireButtonFinger, Simulation_ScrollToCookDuration, Simulation_CloseOccupationPanelDelay,
        Simulation_CloseOccupationPanelAfterDialog, Simulation_CameraMoveToPrisonBeforeDialog,
        Simulation_CameraMoveToPrison, Simulation_BuildRoomClickFinger, Simulation_BuildRoomId,
        Simulation_ShowBuildButtonFingerDelay, Simulation_BuildButtonFinger, Simulation_CloseRoomBuildPageDelay,
        Simulation_CloseRoomBuildPageAfterDialog, Simulation_ShowQuestUiBeforeDialog, Simulation_ShowQuestUiAfterDialog,
        SwitchMap_level, SwitchMap_Dialog1, SwitchMap_ClickFinger1, SwitchMap_ClickFinger2, SwitchMap_Dialog2,
        Task_ShowFingerDelay, Task_DelayClosePage, Task_QuestCellButton, Task_QuestButton, Task_Dialog1, Task_Dialog2,
        TriggerWood, TriggerWater, CompleteWood, CompleteWater, WoodAndWater_ClosePageDelay,
        WoodAndWater_MoveCameraDelay, WoodAndWater_InitDialog, WoodAndWater_CameraMove_Wood, WoodAndWater_Finger_Wood,
        WoodAndWater_WoodDialog, WoodAndWater_CameraMove_Water, WoodAndWater_Finger_Water, WoodAndWater_WaterDialog,
        Trial_DialogSection1_1, Trial_CameraMoveSection1, Trial_DialogSection1_2, Trial_DialogSection2_1,
        Trial_CameraMoveSection2_1, Trial_Section2_CamWaitAtDrum, Trial_Section2_VoskinDrumTime,
        Trial_CameraMoveSection2_2, Trial_Section2_OrvEnterTime, Trial_Section2_PellithEnterTime, Trial_LitiToDrumSec,
        Trial_DialogSection2_2, Trial_TrialEntryClickFinger, Trial_DialogSection3_1, Trial_ClickFingerSection3_1,
        Trial_ClickFingerSection3_2, Trial_ClickFingerSection3_3, Trial_DialogSection3_2, Trial_DialogSection4_1,
        Trial_ClickFingerSection4, Trial_DialogSection4_2, Trial_ClickFingerSection5, Trial_DialogSection5,
        OfficialBusiness_StartTime, OfficialBusiness_Dialog1, OfficialBusiness_Dialog2, OfficialBusiness_ButtonFinger,
        OfficialBusiness_Dialog3, OfficialBusiness_Dialog4, OfficialBusiness_Dialog5, OfficialBusiness_Button2Finger,
        OfficialBusiness_Dialog6_Success, OfficialBusiness_Dialog6_Fail, OfficialBusiness_Dialog7)
};

} // namespace Gaolwick
