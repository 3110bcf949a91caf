/*
 * Runs the penalty page from the suggestion of an instrument to the result. Init takes a snapshot
 * of attributes and pressure, and OnItemSelected then keeps the selection, the preview and the
 * predicted pressure in step. UseCurrentPenalty applies the instrument once and opens the
 * cutscene, whose callbacks first close this page and then open the result. The result is fed from
 * the snapshot, so it can still show the old values after the records have changed. A fight
 * concerns one prisoner; another cause concerns everyone who has entered.
 */
#include "game/prison/inmates/penalty/pages/penalty_window.h"

#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/controls/ui_refresh.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/penalty/pages/penalty_choice_list.h"
#include "game/prison/inmates/penalty/pages/penalty_result_window.h"
#include "game/prison/inmates/penalty/pages/torture_instrument_window.h"
#include "game/prison/inmates/penalty/penalty_config.h"
#include "game/prison/inmates/prisoner_manager.h"

namespace Gaolwick {
namespace {

const PrisonerManager::Prisoners& EnteredPrisoners() {
    return PrisonerManager::Current()->AllEnterCompletePrisoner();
}

// Clamped to the range from 0 to 1: 0.5 static and 0.4 dynamic less a relief of 0.2 gives 0.7,
// while a relief of 1 gives 0 and not a negative pressure.
float PressureAfter(const PrisonerController& prisoner, float relief) {
    return Engine::Clamp01(prisoner.GetStaticPressure() + prisoner.GetDynamicPressure() - relief);
}

Engine::Ref<PenaltyResultWindow> OpenResult() {
    return UIManager::Instance()->OpenPage<PenaltyResultWindow>(UIPageID::PenaltyResultWindow);
}

} // namespace

REGISTER_COMPONENT(PenaltyWindow);

Engine::Ref<PenaltyWindow> PenaltyWindow::Open(PrisonerController& prisoner, PenaltyCause cause, bool isEvent,
                                               bool isFade) {
    const auto page = UIManager::Instance()->OpenPage<PenaltyWindow>(UIPageID::PenaltyPage);
    if (page)
        page->Init(prisoner, cause, isEvent, isFade);
    return page;
}

Engine::Ref<PrisonerController> PenaltyWindow::CurrentPrisoner() const {
    return _currentPrisoner.Get();
}

void PenaltyWindow::OnLoad() {
    _attrs = PenaltyAttrList(*AttrList, AttrBorderSize);
    // Init and Close dereference the offer, so it must be made here, before either runs.
    _offer.emplace(_videoLayer, _videoNpcTrans, _videoPopLayer, _videoPopCan);
    _choiceList->Init({this, &PenaltyWindow::OnItemSelected});
    _goldIngotText->SetText(Engine::Format("× {0}", PenaltyConfig::Instance().PenaltyPageGoldReward));

    _adRefresh = Object().AddComponent<UIRefresh>();
    _adRefresh->SetCallback({this, &PenaltyWindow::UpdateADBtn});
    _adRefresh->SetRealTime(true);
    _adRefresh->SetRefreshing(false);

    OnClick(_exitButton, this, &PenaltyWindow::Close);
    OnClick(_exitButtonBale, this, &PenaltyWindow::BaiLe);
    OnClick(_mainButton, this, &PenaltyWindow::OnMainButtonPressed);
    _mainNoAdButton->onClick.Add(&UiSounds::Click);
    _offerButtons->onAccept.Add(this, [this] {
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::penaltyGoldIngot, {this, &PenaltyWindow::GetReward});
    });
}

void PenaltyWindow::OnOpenBefore() {
    for (const UIPageID id : {UIPageID::MainPage, UIPageID::PrisonersInfoPage})
        if (const UIManager::Page page = UIManager::Instance()->GetPage(id))
            page->Close();
    UiSounds::Popup();
    _choiceList->UpdateUi();
}

void PenaltyWindow::Init(PrisonerController& prisoner, PenaltyCause cause, bool isEvent, bool isFade) {
    // Invisible only when both flags are set. SelectAndUse restores the alpha if the instrument is
    // not paid for from stock.
    _mainCanvasGroup->SetAlpha(isEvent && isFade ? 0 : 1);
    _isEvent = isEvent;
    // Cleared for each new penalty, or UseCurrentPenalty would return early when the page is used
    // again.
    _isUsed = false;
    _currentCause = cause;
    _currentPrisoner = &prisoner;
    _offer->ShowDown();

    // This copy stays as it is when UseCurrentPenalty changes the records, which lets ShowResult
    // animate from the old values.
    _showAttribute = IsSingle() ? prisoner.Record->Attributes : PrisonerManager::Current()->AverageAttributes();
    _currentPressure = IsSingle() ? prisoner.FinalPressureCache : PrisonerManager::Current()->AveragePressureCache();
    _attrs.SetDate(_showAttribute);
    _stateText->SetTerm(PenaltyRules::StateTerm(cause));
    for (const auto& bar : {_imagePressure, _shinningImagePressure, _fontImagePressure})
        bar->SetFillAmount(_currentPressure);
    _choiceList->UpdateUi();
    Messages::OnStartPenalty.Broadcast(cause);

    // One exit is shown at a time: a plain close for a lesson, and the one that acquits the
    // prisoner for a fight.
    _exitButton->Object().SetActive(!IsSingle());
    _exitButtonBale->Object().SetActive(IsSingle());
    // Comes after the snapshot and the cause are set, because both the suggestion and the
    // prediction read them.
    ChooseFittedPenalty();
}

void PenaltyWindow::ChooseFittedPenalty() {
    const auto& instruments = TableManager::TbPrisonTortureInstrument();
    const auto [id, attribute] = PenaltyRules::Suggest(_showAttribute, instruments.DataList(), IsSingle());
    const std::string need = id == PenaltyRules::kAllRoundInstrumentId
                                 ? Loc::GetText("ui_all_attri")
                                 : UIConfig::Instance().GetPropertyIconInfo(attribute).Name();
    DialogText->SetText(Loc::GetModelText("Punish_Tips_UseSuggest", Loc::GetText(instruments.GetById(id).Name), need));
    _suggestedId = id;
    // Goes through the same path as a player's choice, so the list, preview, pressure and buttons
    // all match the suggestion.
    OnItemSelected(id);
}

void PenaltyWindow::RefreshChoices() {
    _choiceList->UpdateUi();
    if (_selectedInfo)
        _choiceList->Select(*_selectedInfo);
}

void PenaltyWindow::OnItemSelected(int tortureInstrumentId) {
    // Points into the config table and is kept after Close, since ShowResult still reads it when
    // the cutscene ends.
    _selectedInfo = &TableManager::TbPrisonTortureInstrument().GetById(tortureInstrumentId);
    _choiceList->Select(*_selectedInfo);
    _attrs.SetPenaltyData(*_selectedInfo, IsSingle());
    // PredictPressure reads `_selectedInfo`, so the selection has to be stored first.
    _finalPressure = PredictPressure();
    _fontImagePressure->SetFillAmount(_finalPressure);
    UpdateUI();
}

float PenaltyWindow::PredictPressure() const {
    const float relief = PrisonerController::GetTortureInstrumentPressure(_showAttribute, *_selectedInfo, IsSingle());
    if (IsSingle())
        return CurrentPrisoner() ? std::min(PressureAfter(*CurrentPrisoner(), relief), _currentPressure)
                                 : _currentPressure;
    float sum = 0;
    // Each prisoner is clamped before averaging. Pressures of 0.1 and 0.9 with a relief of 0.3
    // become 0 and 0.6, an average of 0.3; relieving the average of 0.5 instead would give 0.2.
    // The relief itself is worked out once, from the average attributes.
    for (const auto& prisoner : EnteredPrisoners())
        sum += PressureAfter(*prisoner, relief);
    // With nobody entered the answer is 0, which also avoids dividing by zero.
    return EnteredPrisoners().empty() ? 0 : sum / static_cast<float>(EnteredPrisoners().size());
}

void PenaltyWindow::SelectAndUse(int tortureInstrumentId) {
    OnItemSelected(tortureInstrumentId);
    // A video may be left unfinished, and the player must then see the page that holds the prison still.
    if (CurrentPayment() != Payment::Stock)
        _mainCanvasGroup->SetAlpha(1);
    UiSounds::Click();
    OnMainButtonPressed();
}

void PenaltyWindow::UseCurrentPenalty() {
    // A video's reward can come after the page has been closed.
    if (!UIManager::Instance()->IsPageOpen(ID()) || std::exchange(_isUsed, true))
        return;
    if (_isEvent) {
        PrisonEventManager::Instance()->GetEventReward(true);
        PrisonEventManager::Instance()->EndEvent(true);
    }

    // Stays in scope until the method returns, so it spans the attribute changes, the opening of
    // the cutscene and the quest counts.
    const ScopedTransaction transaction(ETransactionName::Penalty);
    for (const auto& prisoner : IsSingle() ? PrisonerManager::Prisoners{CurrentPrisoner()} : EnteredPrisoners())
        if (prisoner)
            prisoner->Record->Attributes.Add(*_selectedInfo, IsSingle());

    if (const auto cutscene =
            UIManager::Instance()->OpenPage<TortureInstrumentWindow>(UIPageID::TortureInstrumentPage)) {
        // The prisoner is handed over now because Close, which the cutscene calls once the screen
        // is black, clears `_currentPrisoner`.
        cutscene->Init(CurrentPrisoner(), _selectedInfo->Id, {this, &PenaltyWindow::Close},
                       {this, &PenaltyWindow::ShowResult});
    } else {
        // Without a cutscene page the same two steps run at once, in the same order.
        Close();
        ShowResult();
    }
    QuestManager::Instance()->AddCurrentLevelTortureInstrumentCount();
    NewYearActivityManager::Instance()->UpdateQuestProgress(NewYearQuestType::UsePenaly);
}

void PenaltyWindow::ShowResult() {
    if (const auto result = OpenResult())
        result->Init_TortureInstrument(_currentCause, _showAttribute, *_selectedInfo, _currentPressure, _finalPressure,
                                       _isEvent);
}

void PenaltyWindow::BaiLe() {
    Close();
    // During an event this button only closes the page. The acquittal of an event is shown through
    // EventBaiLe.
    if (!_isEvent)
        ShowAcquittal(false);
}

void PenaltyWindow::EventBaiLe() {
    Close();
    ShowAcquittal(true);
}

void PenaltyWindow::ShowAcquittal(bool isEvent) {
    if (const auto result = OpenResult())
        result->Init_Acquit(_showAttribute, _currentPressure, isEvent);
}

void PenaltyWindow::Close() {
    // Checked before Dispose below, while the offer can still tell whether it is showing.
    if (_offer->IsActive())
        PostponeOffer();
    UiSounds::Close();
    // From here on CurrentPrisoner is empty. The snapshot, selection and cause are left alone for
    // the result page.
    _currentPrisoner = nullptr;
    _offer->Dispose();
    if (!_isEvent)
        UIManager::Instance()->OpenPage(UIPageID::MainPage);
    UIPage::Close();
}

} // namespace Gaolwick
