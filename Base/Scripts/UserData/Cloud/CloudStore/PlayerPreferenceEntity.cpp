/*
 * Builds settings records from arguments or from a stored map and writes them out in two forms.
 * Both forms start from SettingsMap, which holds the sixteen settings without any time, and then
 * add the times they need. A new setting therefore belongs in the constructor, FromMap and
 * SettingsMap, and both written forms pick it up from there.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPreferenceEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

// The two times are not parameters and keep the server-time placeholder from their member
// defaults. Five integers stand in a row here, so the compiler will not notice swapped arguments.
PlayerPreferenceEntity::PlayerPreferenceEntity(std::string name_, int32_t title_, int32_t avatar_, int32_t rank_, int32_t timeLimitOnce_,
                                               int32_t restTime_, bool isLeftHanded_, int32_t maxWorkLevel_, IntArray canPlayWorkLevels_,
                                               IntArray canPlayWorkTypes_, IntArray canPlayThemeWorkLevels_, IntArray canPlayThemeWorkTypes_,
                                               IntArray workBackgroundIds_, IntArray sealIds_, TextArray hideWorkIds_, int32_t playCountLimit_)
    : name(std::move(name_)),
      title(title_),
      avatar(avatar_),
      rank(rank_),
      timeLimitOnce(timeLimitOnce_),
      restTime(restTime_),
      isLeftHanded(isLeftHanded_),
      maxWorkLevel(maxWorkLevel_),
      canPlayWorkLevels(std::move(canPlayWorkLevels_)),
      canPlayWorkTypes(std::move(canPlayWorkTypes_)),
      canPlayThemeWorkLevels(std::move(canPlayThemeWorkLevels_)),
      canPlayThemeWorkTypes(std::move(canPlayThemeWorkTypes_)),
      workBackgroundIds(std::move(workBackgroundIds_)),
      sealIds(std::move(sealIds_)),
      hideWorkIds(std::move(hideWorkIds_)),
      playCountLimit(playCountLimit_) {}

PlayerPreferenceEntity PlayerPreferenceEntity::FromMap(const Map& f) {
    PlayerPreferenceEntity e;
    Read(f, "name", e.name);
    Read(f, "title", e.title);
    Read(f, "avatar", e.avatar);
    Read(f, "rank", e.rank);
    // A missing field leaves the member default of 15 here and 5 for restTime, not 0.
    Read(f, "timeLimitOnce", e.timeLimitOnce);
    Read(f, "restTime", e.restTime);
    Read(f, "isLeftHanded", e.isLeftHanded);
    Read(f, "maxWorkLevel", e.maxWorkLevel);
    // For the optional arrays a stored null gives an absent array, while a stored empty array
    // gives one that is present and empty.
    Read(f, "canPlayWorkLevels", e.canPlayWorkLevels);
    Read(f, "canPlayWorkTypes", e.canPlayWorkTypes);
    Read(f, "canPlayThemeWorkLevels", e.canPlayThemeWorkLevels);
    Read(f, "canPlayThemeWorkTypes", e.canPlayThemeWorkTypes);
    Read(f, "workBackgroundIds", e.workBackgroundIds);
    Read(f, "sealIds", e.sealIds);
    Read(f, "hideWorkIds", e.hideWorkIds);
    Read(f, "playCountLimit", e.playCountLimit);
    Read(f, "createdAt", e.createdAt);
    Read(f, "updatedAt", e.updatedAt);
    return e;
}

Map PlayerPreferenceEntity::SettingsMap() const {
    // Absent arrays still get their key, with null as the value, so the map has sixteen entries
    // whatever the record holds.
    return Map{
        {"name", name},
        {"title", title},
        {"avatar", avatar},
        {"rank", rank},
        {"timeLimitOnce", timeLimitOnce},
        {"restTime", restTime},
        {"isLeftHanded", isLeftHanded},
        {"maxWorkLevel", maxWorkLevel},
        {"canPlayWorkLevels", ToValue(canPlayWorkLevels)},
        {"canPlayWorkTypes", ToValue(canPlayWorkTypes)},
        {"canPlayThemeWorkLevels", ToValue(canPlayThemeWorkLevels)},
        {"canPlayThemeWorkTypes", ToValue(canPlayThemeWorkTypes)},
        {"workBackgroundIds", ToValue(workBackgroundIds)},
        {"sealIds", ToValue(sealIds)},
        {"hideWorkIds", ToValue(hideWorkIds)},
        {"playCountLimit", playCountLimit},
    };
}

Map PlayerPreferenceEntity::ToMap() const {
    Map m = SettingsMap();
    // Adding with emplace works because SettingsMap has no time keys; it would keep an entry that
    // already existed.
    m.emplace("createdAt", createdAt.ToValue());
    m.emplace("updatedAt", updatedAt.ToValue());
    return m;
}

Map PlayerPreferenceEntity::MakeUpdateDictionary() const {
    Map m = SettingsMap();
    // Takes a new placeholder instead of the member, because a record read from the store carries
    // its old stamp there and would write it back. The member itself does not change.
    m.emplace("updatedAt", Value::ServerTimestamp());
    return m;
}

}  // namespace MyProject
