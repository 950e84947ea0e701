/*
 * Reads and writes the record of the last played works. ToMap extends the update map with both
 * times, so an id field added to MakeUpdateDictionary reaches the full document too.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerStateEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

PlayerStateEntity PlayerStateEntity::FromMap(const Map& f) {
    PlayerStateEntity e;
    Read(f, "latestSelectionWorkId", e.latestSelectionWorkId);
    Read(f, "latestThemeWorkId", e.latestThemeWorkId);
    Read(f, "createdAt", e.createdAt);
    Read(f, "updatedAt", e.updatedAt);
    return e;
}

Map PlayerStateEntity::ToMap() const {
    Map m = MakeUpdateDictionary();
    // These keys must stay out of the update map, since emplace would keep the entry already there
    // and ignore the member.
    m.emplace("createdAt", createdAt.ToValue());
    m.emplace("updatedAt", updatedAt.ToValue());
    return m;
}

Map PlayerStateEntity::MakeUpdateDictionary() const {
    return Map{{"latestSelectionWorkId", latestSelectionWorkId}, {"latestThemeWorkId", latestThemeWorkId}};
}

}  // namespace MyProject
