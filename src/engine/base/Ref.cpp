/*
 * Hands each Tracked object a slot and that slot's current generation. Ending a life raises the
 * generation, so every Lifetime copied from it stops matching at once, without a list of
 * references.
 */
#include "engine/base/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace {

// A default Lifetime has generation 0, so it never matches this 1, even before the first Tracked
// exists.
constexpr uint32_t kOnlyTheNoneSlot[] = {1};

struct SlotTable {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> free;
};

// Never destroyed: static objects give their slots back after every other static has gone.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

constinit const uint32_t* Lifetime::generations = kOnlyTheNoneSlot;

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // push_back may have moved the array.
        Lifetime::generations = table.generations.data();
    }
    life_ = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // Keeps the destructor from freeing the slot twice after an early EndLife.
    if (!life_.IsAlive()) return;
    SlotTable& table = Slots();
    ++table.generations[life_.slot];
    table.free.push_back(life_.slot);
}

void ThrowNoneRef(const std::type_info& pointerType) {
    std::string name = QualifiedTypeName(pointerType);
    // Drops the trailing * of the pointer type.
    name.pop_back();
    throw std::logic_error("used a reference to a " + name + " that is none");
}
