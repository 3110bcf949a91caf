// What a room or an item adds to the prison, and the prison's totals of it.
#pragma once

namespace Gaolwick {

struct ItemAttributes {
    int Wood = 0; ///< Supplied.
    int OccupyWood = 0;
    int Water = 0; ///< Supplied.
    int OccupyWater = 0;
    // Given to the prisoners who use the item.
    float Cleanliness = 0;
    float Satiety = 0;
    float Safety = 0;
    float Mood = 0;
    float Health = 0;
    float Comfort = 0;
    // Added to every jailer.
    float Hp = 0;
    float Damage = 0;
    float MoveSpeed = 0;
    float View = 0;
    float Subsidy = 0; ///< Cash per game hour for each prisoner of the cell.
    float InteractioTime = 0;

    ItemAttributes& Add(const ItemAttributes& other);
    ItemAttributes& Minus(const ItemAttributes& other);
};

class IItemAttributeModifier {
public:
    virtual ItemAttributes GetModifier() const = 0;

protected:
    ~IItemAttributeModifier() = default;
};

/// The sums over the rooms and items of the running prison. They are never saved.
namespace ItemAttributeManager {

void Init();
/// Forgets the prison that is being left.
void OnEnterGameLevelPre();
/// Reads the contributor again, moves the totals by the difference, and announces it.
void Change(const IItemAttributeModifier& contributor);

/// As in `Totals().Hp`.
const ItemAttributes& Totals();
/// What is supplied and not occupied. It can be negative.
int SpareWood();
int SpareWater();
bool CanOccupiedWood(int need);
bool CanOccupiedWater(int need);

} // namespace ItemAttributeManager
} // namespace Gaolwick
