/*
 * Holds a child's achievement data as a private copy of the entity plus two id sets built from the
 * entity's lists. The sets are separate from then on: changing one through its mutable accessor
 * leaves the matching list in m_entity as it was loaded, so read the sets for the current ids.
 */
#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerAchievementEntity.h"
#include "Base/Scripts/UserData/Interface/IPlayerAchievement.h"

namespace MyProject {

// What a child has seen of its achievements, in memory; the unlock-effect ids carry the time they were added.
class CloudStorePlayerAchievement final : public IPlayerAchievement {
public:
    explicit CloudStorePlayerAchievement(const PlayerAchievementEntity& entity)
        : m_entity(entity),
          m_unlockEffectViewed(entity.unlockEffectViewedAchievementIds.begin(), entity.unlockEffectViewedAchievementIds.end()),
          m_collectionViewed(entity.collectionViewedAchievementIds.begin(), entity.collectionViewedAchievementIds.end()) {}

    const IdSet& UnlockEffectViewedAchievementIds() const override { return m_unlockEffectViewed; }
    const IdSet& CollectionViewedAchievementIds() const override { return m_collectionViewed; }
    IdSet& UnlockEffectViewed() { return m_unlockEffectViewed; }
    IdSet& CollectionViewed() { return m_collectionViewed; }
    // Unlike the two sets, the unlock times have no second copy; this reference edits them inside
    // m_entity directly.
    PlayerAchievementEntity::Timestamps& AchievementUnlockTimestamps() { return m_entity.achievementUnlockTimestamps; }
    const PlayerAchievementEntity::Timestamps& AchievementUnlockTimestamps() const { return m_entity.achievementUnlockTimestamps; }

private:
    PlayerAchievementEntity m_entity;
    IdSet m_unlockEffectViewed;
    IdSet m_collectionViewed;
};

}  // namespace MyProject
