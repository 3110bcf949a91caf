/*
 * Holds what the kinds of staff have in common: hiring, dismissal, saving, workload and the
 * stepping of their characters. A table indexed by kind supplies the differences, and the managers
 * supply the spawning and dismissing. Two numbers are kept apart throughout: the saved count,
 * which goes into the record, and the live count of characters present. Load must come before
 * SpawnSavedStaff, which turns the first into the second.
 */
#include "game/prison/inmates/staff/staff_service.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/features/quests/quest_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/staff_messages.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/time/update_manager.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/inmates/staff/doctor_manager.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

/// All that the hiring rule needs to know of a kind.
struct Kind {
    // A function, not a pointer to the manager, so that the current one is looked up at each use.
    StaffService* (*current)();
    int actorTypeId;
    // A dismissal needs more live staff than this, so the last jailer stays while the other kinds
    // can go down to none.
    int fewestKept;
    ETransactionName hire;
    ETransactionName fire;
    Engine::Message<> hired;
    Engine::Message<> fired;
    // The two member pointers let one Load and one Save serve every kind.
    bool PrisonStaffPart::*isCountInit;
    int PrisonStaffPart::*count;
};

template <class Manager>
StaffService* CurrentOf() {
    return Manager::Current().Get();
}

using Record = PrisonStaffPart;

// In the order of PrisonOfficialType.
constexpr std::array<Kind, 4> kKinds = {{
    {CurrentOf<JailerManager>, Jailer::kTypeId, 1, ETransactionName::JailerRecruit, ETransactionName::JailerLayoff,
     Messages::OnJailerRecruit, Messages::OnJailerLayoff, &Record::JailerCountInit, &Record::JailerCount},
    {CurrentOf<FactotumManager>, FactotumActor::kTypeId, 0, ETransactionName::FactotumRecruit,
     ETransactionName::FactotumLayoff, Messages::OnFactutomRecruit, Messages::OnFactutomLayoff,
     &Record::FactotumCountInit, &Record::FactotumCount},
    {CurrentOf<CookManager>, CookActor::kTypeId, 0, ETransactionName::CookRecruit, ETransactionName::CookLayoff,
     Messages::OnCookRecruit, Messages::OnCookLayoff, &Record::CookCountInit, &Record::CookCount},
    {CurrentOf<DoctorManager>, DoctorActor::kTypeId, 0, ETransactionName::DoctorRecruit, ETransactionName::DoctorLayoff,
     Messages::OnDoctorRecruit, Messages::OnDoctorLayoff, &Record::DoctorCountInit, &Record::DoctorCount},
}};

// A kind outside the table makes at() throw.
const Kind& KindOf(PrisonOfficialType type) {
    return kKinds.at(static_cast<std::size_t>(type));
}

// Call this after the count has changed, so that listeners and quests see the new number.
void Announce(const Engine::Message<>& change) {
    change.Broadcast();
    QuestManager::Instance()->UpdateQuestData(QuestType::Employ);
}

} // namespace

StaffService* StaffService::Of(PrisonOfficialType kind) {
    return KindOf(kind).current();
}

const PrisonOfficialInfo& StaffService::OfficialData() const {
    return PrisonUtility::GetOfficial(_kind);
}

// The live count decides here, so staff who were saved but could not be brought in do not use up
// places.
bool StaffService::IsFull() const {
    return LiveCount() >= OfficialData().MaxNumber;
}

int StaffService::HireCharge() const {
    return OfficialData().Price;
}

bool StaffService::CanLayoff() const {
    return LiveCount() > KindOf(_kind).fewestKept;
}

bool StaffService::Recruit(bool free) {
    if (!HasWorkplace() || IsFull() || AccountManager::Instance()->CurrLevelCash() < OfficialData().Price)
        return false;
    // The transaction lasts to the end of the function and so covers the payment and the
    // announcement too.
    const ScopedTransaction transaction(KindOf(_kind).hire);
    // The charge is asked for before anyone appears. The jailers' manager answers 0 only while it
    // has no staff, so asking after SpawnOne would make the first jailer cost the full price.
    const int charge = free ? 0 : HireCharge();
    // He comes first, so that nothing is paid or counted if he cannot.
    SpawnOne();
    ++_savedCount;
    if (!free)
        Pay(charge);
    Announce(KindOf(_kind).hired);
    return true;
}

// Nothing is paid back. Passing CanLayoff also means that somebody is there, which DismissFirst
// relies on when it takes the front of the list.
void StaffService::Layoff() {
    if (!CanLayoff())
        return;
    const ScopedTransaction transaction(KindOf(_kind).fire);
    DismissFirst();
    --_savedCount;
    Announce(KindOf(_kind).fired);
}

OccupationLoadType StaffService::CalculateLoad() const {
    // The saved count is used here, not the live one.
    StaffRules::Workload load{.staff = _savedCount, .maxStaff = OfficialData().MaxNumber};
    for (const auto& cell : RoomInstanceManager::Current()->GetRoomInstancesByType(PrisonRoomType::Cell, false)) {
        ++load.cells;
        // A locked cell adds 0 and an unlocked one 1, so ten cells with six unlocked give 6 of 10.
        load.builtCells += cell->IsUnlocked();
    }
    return StaffRules::ClassOf(load, StaffConfig::Instance().LoadBoundaryList);
}

void StaffService::Load(const GameRecord&, const GameLevelRecordData& lvRecord) {
    // The flag tells a prison that never had a count from one whose staff was saved as zero.
    _isCountInit = lvRecord.*KindOf(_kind).isCountInit;
    _savedCount = lvRecord.*KindOf(_kind).count;
}

void StaffService::Save(GameRecord&, GameLevelRecordData& lvRecord) const {
    lvRecord.*KindOf(_kind).isCountInit = _isCountInit;
    lvRecord.*KindOf(_kind).count = _savedCount;
}

void StaffService::SpawnSavedStaff() {
    // On the first opening the count starts at the configured initial number. Later the saved
    // count stands, even if it is 0, because the flag is set from then on and saved with it.
    if (!std::exchange(_isCountInit, true))
        _savedCount = OfficialData().InitialNumber;
    // Staff who have no room to appear in must not keep the prison from opening.
    Engine::Guarded("Bringing in the staff", [this] {
        // A failure ends the loop but leaves the saved count alone. With 5 saved and the third
        // failing, two are present and 5 are still recorded for the next opening.
        for (int i = 0; i < _savedCount; ++i)
            SpawnOne();
    });
}

// Picks among the table's actors of this kind that belong to the current level or name no level at
// all. The type is compared first, so that only rows of the right kind are read as prison actors.
int StaffService::RandomActorId() const {
    const int levelId = GameLevelManager::Instance()->CurrentGameLevelId;
    std::vector<int> ids;
    for (const Actor& actor : TableManager::TbActor().DataList())
        if (actor.Type->GetTypeId() == KindOf(_kind).actorTypeId &&
            actor.As<PrisonActor>()->Level.value_or(levelId) == levelId)
            ids.push_back(actor.Id);
    return Engine::Random::Pick(ids);
}

bool StaffService::IsSimulating() {
    return UpdateManager::Instance()->IsAiSimulation();
}

// The start or stop call is repeated for each character on every update, not just when the
// simulation changes over, so both must bear repetition.
void StaffService::DriveStaff(bool isSimulating) const {
    // By index, because one character's step can end a rebellion, and with it others.
    for (int i = 0; i < LiveCount(); ++i) {
        ActorController& actor = LiveActor(i);
        if (isSimulating) {
            actor.OnStartManualUpdate();
            actor.ManualUpdate();
        } else {
            actor.OnStopManualUpdate();
        }
    }
}

// The buttons go through the ordinary Recruit and Layoff, so the limits and the price hold here
// too.
void StaffService::DrawHiringDebug() {
    const DebugGui::Row row;
    DebugGui::Label(Engine::Format("{0}/{1}", LiveCount(), OfficialData().MaxNumber));
    if (DebugGui::Button("招募"))
        Recruit(false);
    if (DebugGui::Button("解雇"))
        Layoff();
}

// A charge of 0, as for the first jailer, still announces the cash but is not reported to the
// analytics.
void StaffService::Pay(int charge) {
    const Engine::Ref<AccountManager> account = AccountManager::Instance();
    account->AddCurrLevelCash(-charge);
    Messages::OnCashUpdate.Broadcast(account->CurrLevelCash());
    if (charge > 0)
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceUse, "coin", "Hire_DecCash", charge);
}

} // namespace Gaolwick
