/*
 * Plays a queue of dialogue lines one at a time and offers the player's options. AddLine queues a
 * line and starts the ShowLines routine if none is running; the routine takes lines from the
 * front, waits after each, and calls onNextCommand once the queue is empty. A tap on an option is
 * only noted, and OnUpdate hands it to TrialManager. Views are not destroyed but hidden and put on
 * free lists, one for each template, from which TakeLine and OpenOptionList draw before making new
 * ones.
 */
#include "game/features/trial/pages/trial_dialogue_flow_panel.h"

#include "engine/input/screen.h"
#include "engine/scene/registry.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_sounds.h"

#include <algorithm>

namespace Gaolwick {

using Cfg::Gaolwick::PlayerOptionType;

REGISTER_COMPONENT(TrialActorLine);
REGISTER_COMPONENT(PlayerOptionBobble);
REGISTER_COMPONENT(TrialDialogueFlowPanel);

namespace {

constexpr float kOldLineAlpha = 0.55f;

} // namespace

void TrialActorLine::SetData(const std::string& speaker, const std::string& text, bool isLeft) {
    _isOS = false;
    // A recycled view may still have the faded alpha of its last use.
    _group->SetAlpha(1);
    _leftBubble->SetActive(isLeft);
    _rightBubble->SetActive(!isLeft);
    (isLeft ? _leftName : _rightName)->SetText(speaker);
    (isLeft ? _leftText : _rightText)->SetText(text);
}

void TrialActorLine::SetData(const std::string& text) {
    _isOS = true;
    _group->SetAlpha(1);
    _leftText->SetText(text);
}

void TrialActorLine::PaintAhead(const std::string& speaker, const std::string& text, bool isLeft) const {
    (isLeft ? _leftName : _rightName)->PaintAhead(speaker, Engine::Screen::Scale());
    (isLeft ? _leftText : _rightText)->PaintAhead(text, Engine::Screen::Scale());
}

void TrialActorLine::PaintAhead(const std::string& text) const {
    _leftText->PaintAhead(text, Engine::Screen::Scale());
}

// Sets a fixed alpha rather than multiplying, so calling it again for each later line fades the
// view no further. Lines without a speaker keep full alpha.
void TrialActorLine::SetLineOld() {
    if (!_isOS)
        _group->SetAlpha(kOldLineAlpha);
}

void PlayerOptionBobble::OnCreate() {
    // Added once for the bubble's whole life. It calls whatever _onChoose holds at the time, so
    // SetData can refill a recycled bubble without piling up listeners.
    _btnChoose->onClick.Add(this, [this] { _onChoose(); });
}

void PlayerOptionBobble::SetData(PlayerOptionType optionType, const std::string& optionText, bool hasSelect,
                                 Engine::Callback<> onClick) {
    _textOption->SetText(optionText);
    switch (optionType) {
    case PlayerOptionType::Arrest:
        _imgIcon->SetSprite(_sprArrest);
        break;
    case PlayerOptionType::Release:
        _imgIcon->SetSprite(_sprRelease);
        break;
    case PlayerOptionType::Mediate:
        _imgIcon->SetSprite(_sprMediate);
        break;
    case PlayerOptionType::CloseCase:
        _imgIcon->SetSprite(_sprCaseClose);
        break;
    case PlayerOptionType::MiniGame:
        _imgIcon->SetSprite(_sprMiniGame);
        break;
    default:
        _imgIcon->SetSprite(_sprQuestioning);
        break;
    }
    // The mask is also the record of an earlier choice: IsChosenBefore reads it back.
    _imgGreyMask->Object().SetActive(hasSelect);
    _onChoose = std::move(onClick);
}

void TrialDialogueFlowPanel::OnLoad() {
    _lineCommandBuffer.clear();
    _showedLineList.clear();
    _optionBobbleCached.clear();
}

void TrialDialogueFlowPanel::OnOpenBefore() {
    _transOptionRoot->SetActive(false);
    _isOptionOpen = false;
    SetVisible(true);
    SetInteractable(true);
    _lineCommandBuffer.clear();
    // A stopped routine never reaches its end, where it would lower _isLineBusy, so the flag is
    // lowered here. Left raised, it would make AddLine queue lines that nothing plays.
    _showing.Stop();
    _isLineBusy = false;
    _pendingChoice = nullptr;
    ClearAllLine();
    ClearAllOption();
}

void TrialDialogueFlowPanel::OnUpdate() {
    // Emptied before the call, so the choice is handed over once, while the local pointer keeps
    // the option alive until the call returns.
    if (const auto choice = std::exchange(_pendingChoice, nullptr))
        TrialManager::Instance()->ChooseCaseFlowOption(*choice);
}

Engine::Ref<TrialActorLine> TrialDialogueFlowPanel::TakeLine(bool isOS) {
    auto& free = isOS ? _freeOSLines : _freeNormalLines;
    Engine::Ref<TrialActorLine> line;
    if (free.empty()) {
        line = Engine::Instantiate(isOS ? _osLineTemplate : _normalLineTemplate, _transActorLineRoot)
                   ->GetComponent<TrialActorLine>();
    } else {
        line = free.back();
        free.pop_back();
        line->Object().SetActive(true);
    }
    // A recycled view still has its old place among its siblings; the newest line must come last.
    line->Object().SetAsLastSibling();
    return line;
}

void TrialDialogueFlowPanel::ClearAllLine() {
    // Each view returns to the list of its own template, told by the flag its last SetData set. A
    // view in the wrong list would later be filled through the wrong overload.
    for (const auto& line : _showedLineList) {
        line->Object().SetActive(false);
        (line->IsOS() ? _freeOSLines : _freeNormalLines).push_back(line);
    }
    _showedLineList.clear();
}

void TrialDialogueFlowPanel::ClearAllOption() {
    for (const auto& bubble : _optionBobbleCached) {
        bubble->Object().SetActive(false);
        _freeOptions.push_back(bubble);
    }
    _optionBobbleCached.clear();
    _shownOptionIds.clear();
}

void TrialDialogueFlowPanel::AddLine(const DialogueLine& line) {
    _lineCommandBuffer.push_back(line);
    if (!_isLineBusy) {
        _isLineBusy = true;
        _showing = Start(ShowLines());
    }
}

void TrialDialogueFlowPanel::PrepareLines(const std::vector<DialogueLine>& lines) {
    // As many views of each kind as the lines take, kept hidden among the free ones for TakeLine.
    std::size_t normal = 0;
    std::size_t os = 0;
    for (const DialogueLine& line : lines) {
        auto& free = line.IsOS ? _freeOSLines : _freeNormalLines;
        std::size_t& taken = line.IsOS ? os : normal;
        if (taken == free.size()) {
            const Engine::Ref<TrialActorLine> view =
                Engine::Instantiate(line.IsOS ? _osLineTemplate : _normalLineTemplate, _transActorLineRoot)
                    ->GetComponent<TrialActorLine>();
            view->Object().SetActive(false);
            // TakeLine pops from the back, so the first line of a kind gets the last free view.
            // New views go in at the front, to be taken last. With one free view A and three
            // lines, the list grows to C, B, A, and the lines are painted on A, B and C, the order
            // in which TakeLine gives them out. ClearAllLine in between can shift that match.
            free.insert(free.begin(), view);
        }
        const Engine::Ref<TrialActorLine>& view = free[free.size() - 1 - taken++];
        if (line.IsOS)
            view->PaintAhead(Loc::GetText(line.Content));
        else
            view->PaintAhead(SpeakerName(line.ActorID), Loc::GetText(line.Content), line.IsLeft);
    }
}

std::string TrialDialogueFlowPanel::SpeakerName(int actorID) const {
    const TrialManager& trials = *TrialManager::Instance();
    const TrialCaseData* caseData = trials.CurrProcessVitalCase();
    // The main case goes first, then the side case. With neither, or with an actor the case does
    // not list, the name is empty.
    if (!caseData)
        caseData = trials.CurrProcessGeneralCase();
    if (!caseData)
        return {};
    const auto actor = std::ranges::find(caseData->RelevantActors, actorID, &CaseActorInfo::ActorId);
    return actor == caseData->RelevantActors.end() ? std::string() : Loc::GetText(actor->ActorName);
}

Engine::Routine TrialDialogueFlowPanel::ShowLines() {
    TrialManager& trials = *TrialManager::Instance();
    while (!_lineCommandBuffer.empty()) {
        // A copy, since the entry is popped at once and the line is still needed after the wait.
        const DialogueLine line = _lineCommandBuffer.front();
        _lineCommandBuffer.pop_front();
        _isOptionOpen = false;
        _transOptionRoot->SetActive(false);
        // Done before the new view joins the list, so that it stays unfaded.
        for (const auto& shown : _showedLineList)
            shown->SetLineOld();
        const Engine::Ref<TrialActorLine> view = TakeLine(line.IsOS);
        if (line.IsOS) {
            trials.StopLitigantTalk();
            view->SetData(Loc::GetText(line.Content));
        } else {
            view->SetData(SpeakerName(line.ActorID), Loc::GetText(line.Content), line.IsLeft);
            trials.PlayLitigantTalk(line);
        }
        _showedLineList.push_back(view);
        // A wait of nothing still lets a frame go by, so that each line is seen.
        const float interval = TrialConfig::Instance().TrialActorLineInterval;
        if (interval > 0)
            co_await Engine::Seconds(interval);
        else
            co_await Engine::EndOfFrame();
        // Checked after the wait, so lines added meanwhile count. For actors 3, 3, 5 the talk runs
        // on after the first line and stops after the second and third.
        if (_lineCommandBuffer.empty() || _lineCommandBuffer.front().ActorID != line.ActorID)
            trials.StopLitigantTalk();
    }
    // Lowered before the call, so that an AddLine made from within it starts a new routine instead
    // of leaving its line stuck in the queue.
    _isLineBusy = false;
    onNextCommand();
}

void TrialDialogueFlowPanel::OpenOptionList(const std::vector<std::shared_ptr<PlayerOptionDataPatched>>& options) {
    ClearAllOption();
    for (const auto& option : options) {
        Engine::Ref<PlayerOptionBobble> bubble;
        if (_freeOptions.empty()) {
            bubble = Engine::Instantiate(_optionTemplate, _transOptionRoot)->GetComponent<PlayerOptionBobble>();
        } else {
            bubble = _freeOptions.back();
            _freeOptions.pop_back();
            bubble->Object().SetActive(true);
        }
        bubble->Object().SetAsLastSibling();
        bubble->SetData(option->MetaData->OptionType, Loc::GetText(option->MetaData->Content), option->HasOptionChoose,
                        {this, [this, option] {
                             // The first tap wins: a second one before the next OnUpdate is
                             // ignored.
                             if (!_pendingChoice)
                                 _pendingChoice = option;
                         }});
        _optionBobbleCached.push_back(bubble);
        _shownOptionIds.push_back(option->MetaData->OptionID);
    }
    _transOptionRoot->SetActive(true);
    _isOptionOpen = true;
}

// Changes only alpha and raycasts, so lines go on playing while hidden.
void TrialDialogueFlowPanel::SetVisible(bool isVisible) {
    _transAllContent->SetAlpha(isVisible ? 1.0f : 0.0f);
    _transAllContent->SetBlocksRaycasts(isVisible);
}

void TrialDialogueFlowPanel::SetInteractable(bool isInteractable) {
    _canvasGroup1->SetInteractable(isInteractable);
}

// The index follows the order of ShownOptionIds. ShowLines hides the options without clearing
// them, so a button can be returned while IsOptionOpen is false.
Engine::Ref<Engine::Button> TrialDialogueFlowPanel::GetCurrOptionBtn(int index) const {
    if (index < 0 || index >= std::ssize(_optionBobbleCached))
        return nullptr;
    return _optionBobbleCached[static_cast<std::size_t>(index)]->GetButton();
}

} // namespace Gaolwick

namespace Gaolwick {

// False for an index out of range. The answer dates from when OpenOptionList filled the bubble; a
// tap does not change it.
bool TrialDialogueFlowPanel::IsOptionChosenBefore(int index) const {
    return index >= 0 && index < std::ssize(_optionBobbleCached) &&
           _optionBobbleCached[static_cast<std::size_t>(index)]->IsChosenBefore();
}

} // namespace Gaolwick
