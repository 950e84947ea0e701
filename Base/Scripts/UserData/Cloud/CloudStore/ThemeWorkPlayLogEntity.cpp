/*
 * Creates, reads and writes one theme play log under the keys "a" to "g". A new log pairs a
 * server-time placeholder with the device time, and Date returns the latter, so it has a usable
 * time before the server's is known.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkPlayLogEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

ThemeWorkPlayLogEntity::ThemeWorkPlayLogEntity(std::string themeWorkId, int32_t stageNumber, std::string workId, int32_t missionNumber)
    : a(std::move(themeWorkId)),
      b(stageNumber),
      c(std::move(workId)),
      d(missionNumber),
      e(TimeValue::ServerTimestamp()),
      f(0),
      g(Platform::Cloud::Timestamp::Now()) {}

ThemeWorkPlayLogEntity ThemeWorkPlayLogEntity::FromMap(const Map& m) {
    ThemeWorkPlayLogEntity log;
    Read(m, "a", log.a);
    Read(m, "b", log.b);
    Read(m, "c", log.c);
    Read(m, "d", log.d);
    Read(m, "e", log.e);
    Read(m, "f", log.f);
    // Timestamp is not optional here, so a value of another type falls back to a default
    // Timestamp.
    if (auto v = Find(m, "g")) log.g = v->AsTimestamp().value_or(Platform::Cloud::Timestamp{});
    return log;
}

Map ThemeWorkPlayLogEntity::ToMap() const {
    return Map{{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"e", e.ToValue()}, {"f", f}, {"g", g}};
}

}  // namespace MyProject
