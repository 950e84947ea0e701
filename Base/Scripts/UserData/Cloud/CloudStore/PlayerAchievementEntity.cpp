/*
 * Turns an achievement record into a field map and back. FromMap overwrites a default record field
 * by field, and ToMap writes the same five keys, so a key renamed in one method must be renamed in
 * the other.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerAchievementEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

PlayerAchievementEntity PlayerAchievementEntity::FromMap(const Map& f) {
    PlayerAchievementEntity e;
    Read(f, "unlockEffectViewedAchievementIds", e.unlockEffectViewedAchievementIds);
    Read(f, "collectionViewedAchievementIds", e.collectionViewedAchievementIds);
    Read(f, "achievementUnlockTimestamps", e.achievementUnlockTimestamps);
    // If the document lacks this field, the member keeps its server-time placeholder and a later
    // ToMap writes that placeholder.
    Read(f, "createdAt", e.createdAt);
    Read(f, "updatedAt", e.updatedAt);
    return e;
}

Map PlayerAchievementEntity::ToMap() const {
    return Map{
        {"unlockEffectViewedAchievementIds", FromStrings(unlockEffectViewedAchievementIds)},
        {"collectionViewedAchievementIds", FromStrings(collectionViewedAchievementIds)},
        {"achievementUnlockTimestamps", achievementUnlockTimestamps},
        {"createdAt", createdAt.ToValue()},
        {"updatedAt", updatedAt.ToValue()},
    };
}

}  // namespace MyProject
