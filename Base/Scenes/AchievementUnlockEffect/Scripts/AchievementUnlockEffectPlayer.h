#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffect.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class AchievementMaster;
class PlayerData;

// What a menu holds to announce newly unlocked achievements: it makes the effect from its template
// for each showing and destroys it afterwards.
class AchievementUnlockEffectPlayer final : public Sorvel::CacheableBehaviour {
public:
    // Marks the ids as seen (not awaited, before the cards show, so that leaving the screen midway does
    // not show them again), then plays them; an empty list ends at once and stores nothing.
    Platform::Task<void> SendAndPlayAsync(std::shared_ptr<PlayerData> playerData, std::vector<std::string> completedAchievementIds);
    Platform::Task<void> PlayAsync(std::vector<const AchievementMaster*> completedAchievementMasters);
    void Play(std::vector<const AchievementMaster*> completedAchievementMasters);
    void Stop();

    AchievementUnlockEffect* Current() const { return m_achievementUnlockEffect.Get(); }

    Platform::AssetRef<Platform::TemplateAsset> m_template;

private:
    Platform::Ref<AchievementUnlockEffect> m_achievementUnlockEffect;
    PLATFORM_FIELDS(AchievementUnlockEffectPlayer, m_template)
};

}  // namespace MyProject
