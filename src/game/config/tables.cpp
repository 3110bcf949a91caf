/*
 * Fills the tables through the loader, one file each, then links their rows by pointer. The
 * constructor runs these two passes in that order, because a row's address is final only once its
 * vector has stopped growing, and a reference may lead to a table that is loaded later. A
 * reference whose key has no row becomes null, whereas GetById and Item throw through
 * ThrowNoSuchRow.
 */
#include "game/config/tables.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "game/config/record_reader.h"

namespace Cfg::Gaolwick {

namespace {

template <class Row>
int KeyOf(const Row& row) {
    return row.Id;
}
// For this row type and the next, overload resolution prefers the plain function to the template,
// so neither needs a member called Id.
int KeyOf(const IapData& row) {
    return static_cast<int>(row.IapId);
}
int KeyOf(const TrialCaseFlowData& row) {
    return row.CaseId;
}

// An absent key and a key without a row both give null. Plain int keys convert to the optional and
// always count as present.
template <class Row>
const Row* Find(const Table<Row>& table, std::optional<int> key) {
    return key ? table.GetOrDefault(*key) : nullptr;
}

// Keeps one entry per key, null where no row matches, so position i of the result still belongs to
// keys[i]. Lists paired by position, such as the weights in MoleRatioList, depend on this.
template <class Row>
std::vector<const Row*> Find(const Table<Row>& table, const std::vector<int>& keys) {
    std::vector<const Row*> rows;
    for (const int key : keys)
        rows.push_back(table.GetOrDefault(key));
    return rows;
}

} // namespace

void Detail::ThrowNoSuchRow(const std::string& table, const char* namedBy, int number) {
    throw Engine::Error(Engine::Format("{0} has no row with the {1} {2}", table, namedBy, number));
}

Tables::Tables(const Loader& loader) {
    VisitFields([&](std::string_view name, auto& table) { Load(table, name, loader); });
    ResolveReferences();
}

template <class Row, class Key>
void Tables::Load(Table<Row, Key>& table, std::string_view name, const Loader& loader) {
    table._name = name;
    const std::string fileName = "gaolwick_" + Engine::ToLower(name);
    const Engine::Json root = loader(fileName);
    RecordReader reader(fileName);
    for (const Engine::Json& json : reader.Items(root)) {
        reader.NextRow();
        Row& row = table._rows.emplace_back();
        reader.Read(json, row);
        // The key is known only after Read has filled the row. The row is already appended, so
        // size() - 1 is its index: 0 for the first. emplace leaves an existing key untouched and
        // reports false, which leads to Fail.
        if (!table._positions.emplace(KeyOf(row), table._rows.size() - 1).second)
            reader.Fail(Engine::Format("an earlier row has the same key, {0}", KeyOf(row)));
    }
}

void Tables::ResolveReferences() {
    for (Actor& actor : TbActor._rows) {
        // The cast yields null for an empty pointer or another kind of actor, and such rows are
        // passed over.
        if (auto* data = dynamic_cast<PrisonActor*>(actor.Type.get()))
            data->Level_Ref = Find(TbPrisonLevel, data->Level);
    }
    for (PriorityOfficialEvent& event : TbPriorityOfficialEvent._rows)
        event.OfficialEventId_Ref = Find(TbOfficialEvent, event.OfficialEventId);
    for (WhackMoleLevel& level : TbWhackMoleLevel._rows)
        level.MoleList_Ref = Find(TbMoles, level.MoleList);
    for (PrisonItemInfo& item : TbPrisonItem._rows) {
        item.Id_Ref = Find(TbPrisonItemUp, item.Id);
        item.AssociatedItemId_Ref = Find(TbPrisonItem, item.AssociatedItemId);
    }
    for (PrisonItemUpInfo& curve : TbPrisonItemUp._rows)
        curve.Id_Ref = Find(TbPrisonItem, curve.Id);
    for (PrisonItemInstance& item : TbPrisonItemInstance._rows)
        item.PrototypeId_Ref = Find(TbPrisonItem, item.PrototypeId);
    for (JailerGroupInfo& group : TbPrisonJailerGroup._rows)
        group.JailerList_Ref = Find(TbPrisonJailer, group.JailerList);
    for (PrisonLevelInfo& level : TbPrisonLevel._rows) {
        level.Id_Ref = Find(TbPrisonLevelOfficial, level.Id);
        level.PlayerLevel_Ref = Find(TbPrisonOfficerLevel, level.PlayerLevel);
        level.RoomInstanceList_Ref = Find(TbPrisonRoomInstance, level.RoomInstanceList);
    }
    for (PrisonRoomInstance& room : TbPrisonRoomInstance._rows) {
        room.PrototypeId_Ref = Find(TbPrisonRoom, room.PrototypeId);
        // These point into the very vector being walked, which works because the loop changes
        // fields but adds no rows.
        room.OwnerCellGroup_Ref = Find(TbPrisonRoomInstance, room.OwnerCellGroup);
        room.OwnerCellArea_Ref = Find(TbPrisonRoomInstance, room.OwnerCellArea);
        room.ItemInstanceList_Ref = Find(TbPrisonItemInstance, room.ItemInstanceList);
        for (PrisonRoomInstanceState& state : room.SetStateAfterUnlock)
            state.Id_Ref = Find(TbPrisonRoomInstance, state.Id);
    }

    const auto resolvePrisons = [this](auto& rows) {
        for (auto& row : rows)
            row.Id_Ref = Find(TbPrisonLevel, row.Id);
    };
    resolvePrisons(TbPrisonLevelOfficial._rows);
    resolvePrisons(TbPrisonerSchedule._rows);
    resolvePrisons(TbCookSchedule._rows);
    resolvePrisons(TbFactotumSchedule._rows);
}

} // namespace Cfg::Gaolwick
