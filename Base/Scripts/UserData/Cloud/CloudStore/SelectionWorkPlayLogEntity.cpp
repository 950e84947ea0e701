/*
 * Creates, reads and writes one play log under one-letter keys. A new log carries two times: a
 * placeholder that the server fills in and the device's own clock, which is the one Date returns.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/SelectionWorkPlayLogEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

SelectionWorkPlayLogEntity::SelectionWorkPlayLogEntity(std::string workId, int32_t missionNumber)
    : a(std::move(workId)), b(missionNumber), c(TimeValue::ServerTimestamp()), d(0), e(Platform::Cloud::Timestamp::Now()) {}

SelectionWorkPlayLogEntity SelectionWorkPlayLogEntity::FromMap(const Map& f) {
    SelectionWorkPlayLogEntity log;
    Read(f, "a", log.a);
    Read(f, "b", log.b);
    Read(f, "c", log.c);
    Read(f, "d", log.d);
    // A missing field and a value that is no time stamp both end as a default Timestamp; unlike
    // "c", this member has no empty state.
    if (auto v = Find(f, "e")) log.e = v->AsTimestamp().value_or(Platform::Cloud::Timestamp{});
    return log;
}

Map SelectionWorkPlayLogEntity::ToMap() const {
    return Map{{"a", a}, {"b", b}, {"c", c.ToValue()}, {"d", d}, {"e", e}};
}

}  // namespace MyProject
