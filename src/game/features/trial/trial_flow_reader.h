// Plays a case's script: runs its commands one after another, puts lines and options on the dialogue page, and hands
// the verdict over. One reader serves one hearing, retries included.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "game/features/trial/trial_types.h"

#include <memory>
#include <optional>
#include <vector>

namespace Gaolwick {

/// What the reader asks of the page on which the case is shown.
class TrialDialogueView {
public:
    virtual ~TrialDialogueView() = default;
    virtual void ClearAllLine() = 0;
    virtual void AddLine(const DialogueLine& line) = 0;
    virtual void OpenOptionList(const std::vector<std::shared_ptr<PlayerOptionDataPatched>>& options) = 0;

    /// Called by the page when it has shown every line that it was given.
    Engine::Callback<> onNextCommand;
};

class TrialFlowReader : public Engine::Referable {
public:
    /// The verdict, and who is led away; the list is absent when nobody is.
    using CloseCase = Engine::Callback<bool, std::optional<std::vector<int>>>;

    TrialFlowReader(TrialDialogueView& view, std::vector<CaseActorInfo> actorInfos, const TrialCaseFlowData& flowData);

    /// Runs the current command.
    void RunNext();
    /// Follows the yes or the no branch; stays where it is when that branch leads nowhere.
    void JumpToNext(bool isSucc, bool isAutoRun);
    void ChooseOption(const PlayerOptionDataPatched& optionData);
    /// Whether that speaker stands on the left.
    bool GetActorPostion(int actorID) const;
    /// After a lost verdict: the last options offered are offered again, with those chosen greyed.
    void ReopenLastOptions();

    /// The lines that running the current command shows; none unless it is one of lines.
    std::vector<DialogueLine> LinesAhead() const;
    const Cfg::Gaolwick::TrialCaseCommand* CurrentCommand() const { return _currCommand; }
    const TrialCaseFlowData& Flow() const { return _flowData; }
    const std::shared_ptr<PlayerOptionDataPatched>* FindOption(int optionID) const;

    CloseCase onCloseCase;
    Engine::Callback<int> onEnterMiniGame;
    /// Where a guide may go on: at each offer of options.
    Engine::Callback<> onCanContinue;

private:
    const Cfg::Gaolwick::TrialCaseCommand* Find(std::optional<int> number) const;
    void RunActorLine(const Cfg::Gaolwick::CaseCommand_RunActorLine& command);
    std::vector<DialogueLine> LinesOf(const Cfg::Gaolwick::CaseCommand_RunActorLine& command) const;
    void OpenOptionGroup(const Cfg::Gaolwick::CaseCommand_OpenOptionGroup& command);

    TrialDialogueView& _view;
    std::vector<CaseActorInfo> _actorInfos;
    const TrialCaseFlowData& _flowData;
    std::vector<std::pair<int, std::shared_ptr<PlayerOptionDataPatched>>> _optionDataDic;
    const Cfg::Gaolwick::TrialCaseCommand* _currCommand = nullptr;
    const Cfg::Gaolwick::CaseCommand_OpenOptionGroup* _lastOptionGroup = nullptr;
};

} // namespace Gaolwick
