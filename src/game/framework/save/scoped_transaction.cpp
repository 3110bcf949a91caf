#include "game/framework/save/scoped_transaction.h"

#include "engine/core/error.h"
#include "game/framework/save/record_manager.h"

namespace Gaolwick {

ScopedTransaction::ScopedTransaction(ETransactionName name) : _manager(RecordManager::Current()), _name(name) {
    // One that is ignored at its opening must not be committed when the block has been lifted meanwhile.
    if (_manager && _manager->SaveBlockFlag())
        _manager = nullptr;
    if (_manager)
        _manager->BeginTransaction(name);
}

ScopedTransaction::~ScopedTransaction() {
    if (_manager)
        Engine::Guarded("The game cannot be saved", [this] { _manager->Commit(_name); });
}

} // namespace Gaolwick
