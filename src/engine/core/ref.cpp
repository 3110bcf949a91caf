#include "engine/core/ref.h"

#include "engine/core/error.h"

#include <deque>

namespace Engine {
namespace {

struct SlotTable {
    std::deque<Detail::RefSlot> slots;
    Detail::RefSlot* firstFree = nullptr;
};

// The table outlives every run, because a test may keep a reference from one run into the next.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

void Detail::ThrowDeadReference(bool wasSet) {
    throw Error(wasSet ? "Use of a reference whose target is destroyed" : "Use of an empty reference");
}

Referable::Referable() {
    SlotTable& table = Slots();
    _slot = table.firstFree ? table.firstFree : &table.slots.emplace_back();
    table.firstFree = _slot->nextFree;
}

Referable::~Referable() {
    ExpireReferences();
    SlotTable& table = Slots();
    _slot->nextFree = table.firstFree;
    table.firstFree = _slot;
}

} // namespace Engine
