// The scripts from which court cases are played.
#pragma once

#include "game/config/enums/trial_enums.h"
#include "game/config/record.h"

#include <memory>

namespace Cfg::Gaolwick {

/// One step of a script. In the file, "$type" names the concrete kind.
struct TrialCaseCommand {
    int CommandNumber = 0;
    std::optional<int> YesNextCommand;
    std::optional<int> NoNextCommand;

    virtual ~TrialCaseCommand() = default;
    virtual int GetTypeId() const = 0;

    FIELDS(CommandNumber, YesNextCommand, NoNextCommand)
    static constexpr KeySpelling kKeys{KeyStyle::Camel, "YesNextCommand NoNextCommand"};
};

/// Plays lines, then goes on with the yes command.
struct CaseCommand_RunActorLine : TrialCaseCommand {
    std::vector<int> LineID;

    static constexpr std::string_view kTypeName = "CaseCommand_RunActorLine";
    static constexpr int kTypeId = -340838358;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(TrialCaseCommand, LineID)
};

/// Offers options; the chosen one names the next command.
struct CaseCommand_OpenOptionGroup : TrialCaseCommand {
    std::vector<int> OptionGroup;

    static constexpr std::string_view kTypeName = "CaseCommand_OpenOptionGroup";
    static constexpr int kTypeId = 1769782260;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(TrialCaseCommand, OptionGroup)
};

/// Takes the yes branch once all of the options have been chosen.
struct CaseCommand_CheckOptionSelect : TrialCaseCommand {
    std::vector<int> OptionGroup;

    static constexpr std::string_view kTypeName = "CaseCommand_CheckOptionSelect";
    static constexpr int kTypeId = -2146024563;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(TrialCaseCommand, OptionGroup)
};

struct CaseCommand_EnterMiniGame : TrialCaseCommand {
    int MiniGameID = 0;

    static constexpr std::string_view kTypeName = "CaseCommand_EnterMiniGame";
    static constexpr int kTypeId = -1452673419;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(TrialCaseCommand, MiniGameID)
};

/// The verdict. Its yes command may say who is led away.
struct CaseCommand_TrialResult : TrialCaseCommand {
    bool IsSuccess = false;

    static constexpr std::string_view kTypeName = "CaseCommand_TrialResult";
    static constexpr int kTypeId = 77345383;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(TrialCaseCommand, IsSuccess)
};

struct CaseCommand_CaptureActor : TrialCaseCommand {
    std::vector<int> CapturedActorID;

    static constexpr std::string_view kTypeName = "CaseCommand_CaptureActor";
    static constexpr int kTypeId = 418244923;
    int GetTypeId() const override { return kTypeId; }

    DERIVED_FIELDS(TrialCaseCommand, CapturedActorID)
};

struct ActorLine {
    int LineID = 0;
    int ActorID = 0; ///< -1 for a voice off the stage.
    std::string Content;
    TrialActorAnim Animation{};

    FIELDS(LineID, ActorID, Content, Animation)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

struct PlayOption {
    int OptionID = 0;
    PlayerOptionType OptionType{};
    std::string Content;
    int NextCommand = 0;

    FIELDS(OptionID, OptionType, Content, NextCommand)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

/// The pose in which a litigant rests.
struct TrialInCaseLitigantSetting {
    int ActorID = 0;
    TrialActorAnim DefaultAnim{};

    FIELDS(ActorID, DefaultAnim)
    static constexpr KeySpelling kKeys{KeyStyle::Camel};
};

struct TrialCaseFlowData {
    int CaseId = 0;
    std::vector<std::shared_ptr<TrialCaseCommand>> CommandList; ///< The case starts with the first.
    std::vector<ActorLine> ActorLineList;
    std::vector<PlayOption> PlayerOptionList;
    std::vector<TrialInCaseLitigantSetting> ActorSetting;

    FIELDS(CaseId, CommandList, ActorLineList, PlayerOptionList, ActorSetting)
};

} // namespace Cfg::Gaolwick
