/*
 * Draws one kind of staff and passes the hire and dismiss clicks to that kind's StaffService.
 * JobType(), supplied by the subclass, selects the row of kJobs, the prison's terms and the
 * service. The click handlers do not redraw: InitData subscribes the panel to cash changes and to
 * the kind's hired and dismissed messages, and these lead to UpdateData while the panel is active.
 * UpdateData then reads the terms and the head count and derives the texts, the buttons and the
 * load from them.
 */
#include "game/ui/main/pages/staff/job_manage_sub_panel.h"

#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/staff_messages.h"
#include "game/framework/mlog.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/framework/util/color_extensions.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/ui/main/pages/staff/occupation_panel.h"

namespace Gaolwick {
namespace {

// The messages are references, so subscribing through a Job reaches the shared message itself.
struct Job {
    const char* nameTerm;
    const char* descTerm;
    const char* hireClick;
    const char* fireClick;
    const Engine::Message<>& hired;
    const Engine::Message<>& dismissed;
};

/// By `PrisonOfficialType`.
constexpr Job kJobs[] = {
    {"Job_Jailer", "JobDesc_Jailer", "official_hire1", "official_fire1", Messages::OnJailerRecruit,
     Messages::OnJailerLayoff},
    {"Job_Factotum", "JobDesc_Factotum", "official_hire2", "official_fire2", Messages::OnFactutomRecruit,
     Messages::OnFactutomLayoff},
    {"Job_Cook", "JobDesc_Cook", "official_hire3", "official_fire3", Messages::OnCookRecruit, Messages::OnCookLayoff},
    {"Job_Doctor", "JobDesc_Doctor", "official_hire4", "official_fire4", Messages::OnDoctorRecruit,
     Messages::OnDoctorLayoff},
};

/// By `OccupationLoadType`.
constexpr const char* kLoadTerms[] = {"Job_State_None", "Job_State_Relax", "Job_State_Leisure",
                                      "Job_State_Suit", "Job_State_Hard",  "Job_State_Overload"};

// The enum's value is used as an index without a range check, so a new kind needs its row at the
// matching place in kJobs.
const Job& JobOf(PrisonOfficialType kind) {
    return kJobs[static_cast<int>(kind)];
}

/// The running prison's terms for the kind; all 0 when it has none.
PrisonOfficialInfo TermsOf(PrisonOfficialType kind) {
    const std::optional<int> prison = GameLevelManager::Instance()->CurrLevelID();
    if (!prison)
        return {};
    const auto& staffing = TableManager::TbPrisonLevelOfficial().GetById(*prison).OfficialList;
    const auto terms = std::ranges::find(staffing, kind, &PrisonOfficialInfo::Type);
    // Zero terms also serve a kind that the prison does not list. Its MaxNumber of 0 then makes
    // UpdateHireBtnState show it as full, since 0 >= 0.
    return terms != staffing.end() ? *terms : PrisonOfficialInfo{};
}

Engine::Color CostColor(int cost) {
    return cost > 0 ? UIConfig::Instance().commonRed : UIConfig::Instance().commonGreen;
}

} // namespace

// A cost comes in as a positive number and is negated for display: 30 reads -30 in red.
std::string ColoredCostText(int cost) {
    return Engine::Format("<color={0}>{1}</color>", ColorExtensions::ToHex(CostColor(cost)), -cost);
}

std::string JobManageSubPanel::JobName() const {
    return Loc::GetText(JobOf(JobType()).nameTerm);
}

std::string JobManageSubPanel::JobDesc() const {
    return Loc::GetText(JobOf(JobType()).descTerm);
}

int JobManageSubPanel::CurrAmount() const {
    const StaffService* service = StaffService::Of(JobType());
    return service ? service->LiveCount() : 0;
}

void JobManageSubPanel::InitData(OccupationPanel& parent) {
    // ShowLoad takes its pictures from the parent, so this must be set before the first
    // UpdateData.
    _parentPanel = parent;
    _btnHire->onClick.Add(this, &JobManageSubPanel::OnBtnHireClick);
    _btnFire->onClick.Add(this, &JobManageSubPanel::OnBtnFireClick);
    Messages::OnCashUpdate.AddListener(this, &JobManageSubPanel::UpdateIfShown);
    // The page's wage bill depends on the same two events, so the parent listens to them as well.
    // Its UpdateData has no test for being shown, unlike UpdateIfShown.
    for (const Engine::Message<>* staffChange : {&JobOf(JobType()).hired, &JobOf(JobType()).dismissed}) {
        staffChange->AddListener(this, &JobManageSubPanel::UpdateIfShown);
        staffChange->AddListener(&parent, &OccupationPanel::UpdateData);
    }
}

void JobManageSubPanel::UpdateData() {
    // Terms and head count are read once here and handed on, so that the parts of the panel agree
    // with each other.
    const PrisonOfficialInfo terms = TermsOf(JobType());
    const int currAmount = CurrAmount();
    UpdateJobInfo();
    UpdateBottomInfoBar(currAmount, terms.MaxNumber, terms.HourlyWage);
    UpdateHirePrice(ShownPrice(terms.Price));
    // Even a free hire needs the full price in hand.
    UpdateHireBtnState(currAmount, terms.MaxNumber, terms.Price);
    UpdateFireBtnState(currAmount);
    // This sets `_loadType`, which ShowLoad reads, so the two must stay in this order.
    CalculateLoad(currAmount, terms.MaxNumber);
    ShowLoad();
}

// Virtual so that a kind can add a condition of its own, as the doctors' panel does before it
// calls this.
void JobManageSubPanel::Hire() {
    if (StaffService* service = StaffService::Of(JobType()))
        service->Recruit(false);
}

void JobManageSubPanel::UpdateFireBtnState(int currAmount) {
    _btnFire->Object().SetActive(currAmount > 0);
    _transNobodyToFire->SetActive(currAmount <= 0);
}

void JobManageSubPanel::OnBtnHireClick() {
    UiSounds::Click();
    Hire();
    // Sent whether or not Hire took anybody on, so it counts clicks and not hires.
    AnalyticsUtil::OnUIButtonClick(JobOf(JobType()).hireClick, false);
}

void JobManageSubPanel::OnBtnFireClick() {
    UiSounds::Click();
    if (StaffService* service = StaffService::Of(JobType()))
        service->Layoff();
    AnalyticsUtil::OnUIButtonClick(JobOf(JobType()).fireClick, false);
}

// A hidden panel can skip a message, because the page updates every sub-panel when it opens.
void JobManageSubPanel::UpdateIfShown() {
    if (Object().IsActiveInHierarchy())
        UpdateData();
}

void JobManageSubPanel::UpdateJobInfo() {
    _textJobName->SetText(JobName());
    _textJobDesc->SetText(JobDesc());
    _textNoBodyToFire->SetText(Loc::GetText("Job_NoOneToFire") + JobName());
}

// With a wage of 20 and 3 people, the wage reads -20 and the total -60, both in red. With nobody
// hired the total is a green 0, while the wage stays red.
void JobManageSubPanel::UpdateBottomInfoBar(int currAmount, int maxAmount, int hourlyWage) {
    _textPeopleNumber->SetText(Engine::Format("{0} / {1}", currAmount, maxAmount));
    _textHourlyWage->SetText(ColoredCostText(hourlyWage) + " " + Loc::GetText("Job_SalaryPerPeople"));
    _textTotalSalary->SetText(std::to_string(-hourlyWage * currAmount));
    _textTotalSalary->SetColor(CostColor(hourlyWage * currAmount));
}

void JobManageSubPanel::UpdateHirePrice(int hirePrice) {
    _textHirePrice->SetText(std::to_string(hirePrice));
    _textHirePriceNoMoney->SetText(std::to_string(hirePrice));
}

// Exactly one of the three objects is shown, and being full goes before lacking cash. With 2 of 3
// hired and a price of 100, cash of 100 shows the button and 99 the disabled one; with 3 of 3,
// cash does not matter.
void JobManageSubPanel::UpdateHireBtnState(int currAmount, int maxAmount, int hirePrice) {
    const bool isFull = currAmount >= maxAmount;
    const bool canHire = !isFull && AccountManager::Instance()->CurrLevelCash() >= hirePrice;
    _btnHire->Object().SetActive(canHire);
    _transHireDisable->SetActive(!isFull && !canHire);
    _transHireFull->SetActive(isFull);
}

void JobManageSubPanel::CalculateLoad(int currAmount, int maxAmount) {
    StaffRules::Workload load{.staff = currAmount, .maxStaff = maxAmount};
    // Without a room manager the cell counts keep the defaults of Workload.
    if (const auto rooms = RoomInstanceManager::Current()) {
        // The flag tells the two counts apart: true asks for built cells alone, false for all of
        // them.
        load.builtCells = static_cast<int>(rooms->GetRoomInstancesByType(PrisonRoomType::Cell, true).size());
        load.cells = static_cast<int>(rooms->GetRoomInstancesByType(PrisonRoomType::Cell, false).size());
    }
    _loadType = StaffRules::ClassOf(load, StaffConfig::Instance().LoadBoundaryList);
    MLog::Log("JobManageSubPanel",
              Engine::Format("{0}: {1}, with {2} of {3} for {4} of {5} cells", Engine::EnumName(JobType()),
                             Engine::EnumName(_loadType), currAmount, maxAmount, load.builtCells, load.cells));
}

void JobManageSubPanel::ShowLoad() {
    const bool isNobody = _loadType == OccupationLoadType::Nobody;
    _loadImage->SetSprite(_parentPanel->LoadSprite(_loadType));
    _loadText->SetTerm(kLoadTerms[static_cast<int>(_loadType)]);
    // The outline marks the two extremes, nobody and very high, and waits until the shortage may
    // be judged. The hint below does not wait: it appears whenever the class is Nobody.
    _imgOutline->SetActive((isNobody || _loadType == OccupationLoadType::VeryHigh) && IsReadyToBeJudged());
    _imgNotEnoughHint->SetActive(isNobody);
    // UpdateData runs again on every cash message while the panel is shown, so an animation that
    // is already playing is left to go on instead of starting over.
    if (!isNobody)
        _animNoPeople->ResetToInitialState();
    else if (!_animNoPeople->IsPlaying())
        _animNoPeople->Play();
}

} // namespace Gaolwick
