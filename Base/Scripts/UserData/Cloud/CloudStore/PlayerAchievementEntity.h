#pragma once
#include <map>
#include <string>
#include <vector>
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// What a child has seen of its achievements.
class PlayerAchievementEntity {
public:
    // Achievement id to the time its unlock effect was seen, kept as stored: an entry that is no time stamp
    // goes back with the next save as it came.
    using Timestamps = Platform::Cloud::Map;

    PlayerAchievementEntity() = default;
    PlayerAchievementEntity(std::vector<std::string> unlockEffectViewedAchievementIds, std::vector<std::string> collectionViewedAchievementIds,
                            Timestamps achievementUnlockTimestamps)
        : unlockEffectViewedAchievementIds(std::move(unlockEffectViewedAchievementIds)),
          collectionViewedAchievementIds(std::move(collectionViewedAchievementIds)),
          achievementUnlockTimestamps(std::move(achievementUnlockTimestamps)) {}

    static PlayerAchievementEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const;

    std::vector<std::string> unlockEffectViewedAchievementIds;
    std::vector<std::string> collectionViewedAchievementIds;
    Timestamps achievementUnlockTimestamps;
    TimeValue createdAt = TimeValue::ServerTimestamp();
    TimeValue updatedAt = TimeValue::ServerTimestamp();
};

}  // namespace MyProject
