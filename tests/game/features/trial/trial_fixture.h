// A new game in the first prison, with the court's manager at hand.
#pragma once

#include "../../prison/inmates/prisoners_fixture.h"

#include "game/config/table_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"

namespace Gaolwick {

class TrialFixture : public PrisonersFixture {
protected:
    static TrialManager& Trials() { return *TrialManager::Instance(); }
    static const VitalCaseSetData& Set(int id) { return TableManager::TbTrialVitalCaseSet().GetById(id); }
    static const TrialGeneralCaseData& General(int id) { return TableManager::TbTrialGeneralCase().GetById(id); }
    static void Save() { const ScopedTransaction transaction(ETransactionName::TrialCaseDataChange); }

    /// Wins the current case of a set, as the settlement of a hearing records it.
    static void Win(int setId) {
        const VitalCaseSetData& set = Set(setId);
        Trials().RecordCaseProgress(set, *Trials().GetCaseProgressInCaseSet(setId).CaseData);
    }
};

} // namespace Gaolwick
