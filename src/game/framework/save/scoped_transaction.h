// Wraps a lasting change. Transactions nest, and the game is saved when the last open one ends.
//
//     ScopedTransaction transaction(ETransactionName::ItemUpgrade);
//
// Do not keep one across a wait in a task: nothing at all is saved while it is open.
#pragma once

#include "engine/core/ref.h"

namespace Gaolwick {

class RecordManager;
/// Named in transaction_name.h.
enum class ETransactionName : int;

class [[nodiscard]] ScopedTransaction {
public:
    /// Does nothing before the main scene, which holds the RecordManager, is there.
    explicit ScopedTransaction(ETransactionName name);
    /// Also commits when an exception passes through. A save that fails is logged.
    ~ScopedTransaction();

    ScopedTransaction(const ScopedTransaction&) = delete;
    ScopedTransaction& operator=(const ScopedTransaction&) = delete;

private:
    Engine::Ref<RecordManager> _manager;
    ETransactionName _name;
};

} // namespace Gaolwick
