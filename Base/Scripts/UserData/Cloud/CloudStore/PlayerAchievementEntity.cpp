#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerAchievementEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

PlayerAchievementEntity PlayerAchievementEntity::FromMap(const Map& f) {
    PlayerAchievementEntity e;
    Read(f, "unlockEffectViewedAchievementIds", e.unlockEffectViewedAchievementIds);
    Read(f, "collectionViewedAchievementIds", e.collectionViewedAchievementIds);
    if (auto v = Find(f, "achievementUnlockTimestamps"); v && v->Type() == Platform::Cloud::ValueType::Map) {
        for (const auto& [id, stamp] : v->AsMap()) {
            if (auto t = stamp.AsTimestamp()) e.achievementUnlockTimestamps.emplace(id, *t);
        }
    }
    Read(f, "createdAt", e.createdAt);
    Read(f, "updatedAt", e.updatedAt);
    return e;
}

Value PlayerAchievementEntity::ToValue(const Timestamps& stamps) {
    Map m;
    for (const auto& [id, stamp] : stamps) m.emplace(id, stamp);
    return Value(std::move(m));
}

Map PlayerAchievementEntity::ToMap() const {
    return Map{
        {"unlockEffectViewedAchievementIds", FromStrings(unlockEffectViewedAchievementIds)},
        {"collectionViewedAchievementIds", FromStrings(collectionViewedAchievementIds)},
        {"achievementUnlockTimestamps", ToValue(achievementUnlockTimestamps)},
        {"createdAt", createdAt.ToValue()},
        {"updatedAt", updatedAt.ToValue()},
    };
}

}  // namespace MyProject
