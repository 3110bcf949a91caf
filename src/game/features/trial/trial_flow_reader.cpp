/*
 * Walks a case's commands one at a time and turns each into calls on the page or callbacks to the
 * owner. RunNext picks the action by the command's dynamic type, while JumpToNext and ChooseOption
 * move the position. After lines the script waits for onNextCommand, after an offer for
 * ChooseOption, whereas a check on chosen options runs straight on. Commands and options are held
 * by pointers into the flow data, which must outlive the reader.
 */
#include "game/features/trial/trial_flow_reader.h"

#include "game/framework/mlog.h"

#include <algorithm>

namespace Gaolwick {

using namespace Cfg::Gaolwick;

TrialFlowReader::TrialFlowReader(TrialDialogueView& view, std::vector<CaseActorInfo> actorInfos,
                                 const TrialCaseFlowData& flowData)
    : _view(view), _actorInfos(std::move(actorInfos)), _flowData(flowData) {
    // The first entry for an OptionID wins and later duplicates are dropped. Each entry starts
    // unchosen.
    for (const PlayOption& option : flowData.PlayerOptionList)
        if (!FindOption(option.OptionID))
            _optionDataDic.emplace_back(option.OptionID, std::make_shared<PlayerOptionDataPatched>(&option, false));
    _currCommand = flowData.CommandList.empty() ? nullptr : flowData.CommandList.front().get();
    _view.onNextCommand = {this, &TrialFlowReader::RunNext};
}

const std::shared_ptr<PlayerOptionDataPatched>* TrialFlowReader::FindOption(int optionID) const {
    const auto found = std::ranges::find(_optionDataDic, optionID, &decltype(_optionDataDic)::value_type::first);
    return found == _optionDataDic.end() ? nullptr : &found->second;
}

const TrialCaseCommand* TrialFlowReader::Find(std::optional<int> number) const {
    if (!number)
        return nullptr;
    const auto found = std::ranges::find(_flowData.CommandList, *number, &TrialCaseCommand::CommandNumber);
    return found == _flowData.CommandList.end() ? nullptr : found->get();
}

void TrialFlowReader::JumpToNext(bool isSucc, bool isAutoRun) {
    // Needs a current command, since both branches are read from it. When the branch has no
    // target, nothing runs even with isAutoRun, so a dead end does not repeat its own command.
    const TrialCaseCommand* next = Find(isSucc ? _currCommand->YesNextCommand : _currCommand->NoNextCommand);
    if (!next)
        return;
    _currCommand = next;
    if (isAutoRun)
        RunNext();
}

bool TrialFlowReader::GetActorPostion(int actorID) const {
    if (_actorInfos.empty()) {
        MLog::LogWarning("Trial", "演员表数据为空，请检查配置");
        return true;
    }
    return actorID == _actorInfos.front().ActorId;
}

void TrialFlowReader::RunNext() {
    if (!_currCommand)
        return;
    const TrialCaseCommand& command = *_currCommand;
    if (const auto* lines = dynamic_cast<const CaseCommand_RunActorLine*>(&command)) {
        RunActorLine(*lines);
    } else if (const auto* group = dynamic_cast<const CaseCommand_OpenOptionGroup*>(&command)) {
        OpenOptionGroup(*group);
    } else if (const auto* check = dynamic_cast<const CaseCommand_CheckOptionSelect*>(&command)) {
        // An id without an entry counts as chosen, and an empty group passes as a whole. With
        // options 1 and 2 listed and only 1 chosen, the no branch runs at once.
        const bool allChosen = std::ranges::all_of(check->OptionGroup, [&](int id) {
            const auto* option = FindOption(id);
            return !option || (*option)->HasOptionChoose;
        });
        JumpToNext(allChosen, true);
    } else if (const auto* game = dynamic_cast<const CaseCommand_EnterMiniGame*>(&command)) {
        // Moving on first lets the next RunNext resume behind the mini game instead of entering it
        // again.
        JumpToNext(true, false);
        onEnterMiniGame(game->MiniGameID);
    } else if (const auto* result = dynamic_cast<const CaseCommand_TrialResult*>(&command)) {
        std::optional<std::vector<int>> captured;
        // The step exposes the command after the verdict, and only a capture there fills the list.
        // If the yes branch leads nowhere, the verdict stays current, the cast fails and the list
        // stays absent.
        JumpToNext(true, false);
        if (const auto* capture = dynamic_cast<const CaseCommand_CaptureActor*>(_currCommand))
            captured = capture->CapturedActorID;
        onCloseCase(result->IsSuccess, std::move(captured));
    }
}

void TrialFlowReader::RunActorLine(const CaseCommand_RunActorLine& command) {
    _view.ClearAllLine();
    // The next command is current before the first line shows, so that the page may hand control back at once.
    JumpToNext(true, false);
    for (const DialogueLine& line : LinesOf(command))
        _view.AddLine(line);
}

std::vector<DialogueLine> TrialFlowReader::LinesOf(const CaseCommand_RunActorLine& command) const {
    std::vector<DialogueLine> lines;
    // Lines keep the order of LineID, and ids missing from ActorLineList are skipped.
    for (const int id : command.LineID) {
        const auto line = std::ranges::find(_flowData.ActorLineList, id, &ActorLine::LineID);
        if (line == _flowData.ActorLineList.end())
            continue;
        lines.push_back({.IsOS = line->ActorID == -1,
                         .ActorID = line->ActorID,
                         .Content = line->Content,
                         .Anim = line->Animation,
                         .IsLeft = GetActorPostion(line->ActorID)});
    }
    return lines;
}

std::vector<DialogueLine> TrialFlowReader::LinesAhead() const {
    const auto* lines = dynamic_cast<const CaseCommand_RunActorLine*>(_currCommand);
    return lines ? LinesOf(*lines) : std::vector<DialogueLine>();
}

void TrialFlowReader::OpenOptionGroup(const CaseCommand_OpenOptionGroup& command) {
    // The position stays on this command until an option is chosen. The page gets the reader's own
    // shared entries, so a choice marked later shows in them too.
    _lastOptionGroup = &command;
    std::vector<std::shared_ptr<PlayerOptionDataPatched>> options;
    for (const int id : command.OptionGroup)
        if (const auto* option = FindOption(id))
            options.push_back(*option);
    _view.OpenOptionList(options);
    onCanContinue();
}

void TrialFlowReader::ChooseOption(const PlayerOptionDataPatched& optionData) {
    const auto* option = FindOption(optionData.MetaData->OptionID);
    const TrialCaseCommand* next = Find(optionData.MetaData->NextCommand);
    // Marked before RunNext, because the next command may check it, and marked even when the
    // option leads nowhere.
    if (option)
        (*option)->HasOptionChoose = true;
    if (!next)
        return;
    _currCommand = next;
    RunNext();
}

void TrialFlowReader::ReopenLastOptions() {
    if (!_lastOptionGroup)
        return;
    _currCommand = _lastOptionGroup;
    RunNext();
}

} // namespace Gaolwick
