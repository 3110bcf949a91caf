/*
 * Converts a prisoner's record, and a cell's list of them, to the plain data form and back. One
 * template copies the fields that both forms share, while attributes and dynamic pressures go
 * through conversions of their own. The cell's conversions call the prisoner's for each entry in
 * turn, so the order of the list survives a round trip.
 */
#include "game/prison/inmates/prisoner_record.h"

#include "game/framework/save/prisoner_records.h"

namespace Gaolwick {
namespace {

/// The fields that have the same name and type in both forms.
template <class To, class From>
To WithPlainFieldsOf(const From& from) {
    // One list serves both directions. A plain field that is missing here comes back from a round
    // trip with its default value.
    To to;
    to.BedItemInstanceId = from.BedItemInstanceId;
    to.BedIndex = from.BedIndex;
    to.ActorId = from.ActorId;
    to.EducationTime = from.EducationTime;
    to.EnterCompleteEvent = from.EnterCompleteEvent;
    to.IsRelease = from.IsRelease;
    return to;
}

} // namespace

PrisonerRecordData PrisonerRecord::ToData() const {
    auto data = WithPlainFieldsOf<PrisonerRecordData>(*this);
    data.Attributes = Attributes.ToData();
    for (const DynamicPressure& term : DynamicPressures)
        data.DynamicPressures.push_back(term.ToData());
    return data;
}

PrisonerRecord PrisonerRecord::FromData(const PrisonerRecordData& data) {
    auto record = WithPlainFieldsOf<PrisonerRecord>(data);
    record.Attributes = PrisonerAttributes::FromData(data.Attributes);
    for (const DynamicPressureData& term : data.DynamicPressures)
        record.DynamicPressures.push_back(DynamicPressure::FromData(term));
    return record;
}

PrisonerRoomRecordData PrisonerRoomRecord::ToData() const {
    PrisonerRoomRecordData data;
    // Each pointer is followed without a test, so the list must hold no null.
    for (const auto& record : PrisonerList)
        data.PrisonerList.push_back(record->ToData());
    return data;
}

PrisonerRoomRecord PrisonerRoomRecord::FromData(const PrisonerRoomRecordData& data) {
    PrisonerRoomRecord roomRecord;
    // Each entry gets a newly allocated record. Whoever is to change it must hold this pointer,
    // not a copy, for the change to reach the next ToData.
    for (const PrisonerRecordData& record : data.PrisonerList)
        roomRecord.PrisonerList.push_back(std::make_shared<PrisonerRecord>(PrisonerRecord::FromData(record)));
    return roomRecord;
}

} // namespace Gaolwick
