// The four kinds of staff on the staff page. Only its template names them.
#include "engine/scene/registry.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/ui/main/pages/staff/job_manage_sub_panel.h"

namespace Gaolwick {

/// The first jailer is free, and the last cannot be dismissed.
class JailerManageSubPanel final : public JobManageSubPanel {
    PrisonOfficialType JobType() const override { return PrisonOfficialType::Jailer; }
    // This goes by the present count: with a price of 100 the label reads 0 while no jailer is on
    // duty, and 100 from the first one on.
    int ShownPrice(int price) const override { return CurrAmount() == 0 ? 0 : price; }

    // Replaces the base version without calling it, as the limit is 1 and not 0: one jailer shows
    // the notice, two show the button.
    void UpdateFireBtnState(int currAmount) override {
        _btnFire->Object().SetActive(currAmount > 1);
        _transNotEnough->SetActive(currAmount <= 1);
    }

    Part _transNotEnough;

    DERIVED_FIELDS(JobManageSubPanel, _transNotEnough)
};

// Supplies its kind and leaves the rest to the base panel.
class FactotumManageSubPanel final : public JobManageSubPanel {
    PrisonOfficialType JobType() const override { return PrisonOfficialType::Factotum; }
};

class CookManageSubPanel final : public JobManageSubPanel {
    PrisonOfficialType JobType() const override { return PrisonOfficialType::Cook; }
};

/// Doctors need a clinic. Until there is one, the hire button only says so.
class DoctorManageSubPanel final : public JobManageSubPanel {
    PrisonOfficialType JobType() const override { return PrisonOfficialType::Doctor; }

    void Hire() override {
        const StaffService* doctors = StaffService::Of(JobType());
        // A missing service counts like a missing clinic. The tip's alpha is 0 while it is out of
        // sight, so further clicks do not restart it while it can be seen.
        if (doctors && doctors->HasWorkplace())
            JobManageSubPanel::Hire();
        else if (_tipUnit->Alpha() == 0)
            _tipUnit->GetComponent<Engine::AnimationSequence>()->Play();
    }

    bool IsReadyToBeJudged() const override {
        const auto rooms = RoomInstanceManager::Current();
        // Passing false includes the locked clinics, which this test is about. An empty list
        // passes all_of, so a prison without any clinic counts as ready.
        return !rooms || std::ranges::all_of(rooms->GetRoomInstancesByType(PrisonRoomType::Cinic, false),
                                             [](const auto& clinic) { return clinic->IsUnlocked(); });
    }

    Engine::Ref<Engine::CanvasGroup> _tipUnit;

    DERIVED_FIELDS(JobManageSubPanel, _tipUnit)
};

// No header declares these classes, so the template depends on their registration.
REGISTER_COMPONENT(JailerManageSubPanel);
REGISTER_COMPONENT(FactotumManageSubPanel);
REGISTER_COMPONENT(CookManageSubPanel);
REGISTER_COMPONENT(DoctorManageSubPanel);

} // namespace Gaolwick
