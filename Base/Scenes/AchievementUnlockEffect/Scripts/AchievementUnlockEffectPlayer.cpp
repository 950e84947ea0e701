/*
 * Builds a fresh AchievementUnlockEffect for each showing, waits for it to end and then destroys
 * its node. SendAndPlayAsync turns ids into rows and starts storing them as viewed, then hands the
 * rows to PlayAsync, which Play also starts without waiting. m_achievementUnlockEffect holds the
 * current effect, and Stop runs before a new one is made, so the player tracks at most one.
 */
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffect.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementUnlockEffectPlayer, AchievementUnlockEffectPlayer);

Platform::Task<void> AchievementUnlockEffectPlayer::SendAndPlayAsync(std::shared_ptr<PlayerData> playerData,
                                                                     std::vector<std::string> completedAchievementIds) {
    if (completedAchievementIds.empty()) co_return;
    std::vector<const AchievementMaster*> rows = AchievementMasterTable::FindAllByAchievementId(completedAchievementIds);
    // A null playerData skips the storing, and the cards still play.
    if (playerData) playerData->AddUnlockEffectViewedAchievementIdsAsync(this, completedAchievementIds).Forget();
    co_await PlayAsync(std::move(rows));
}

Platform::Task<void> AchievementUnlockEffectPlayer::PlayAsync(std::vector<const AchievementMaster*> completedAchievementMasters) {
    Stop();
    if (!m_template) throw Platform::NullReferenceException();
    Platform::Node* node = Platform::Instantiate(*m_template.Get(), GetNode());
    auto* effect = node ? node->GetComponent<AchievementUnlockEffect>() : nullptr;
    if (!effect) throw Platform::NullReferenceException();
    m_achievementUnlockEffect = effect;
    // Both refs are taken before the wait, since the player or the effect may be destroyed during
    // it; the code after it goes through them instead of this or effect.
    Platform::Ref<AchievementUnlockEffectPlayer> self(this);
    Platform::Ref<AchievementUnlockEffect> ref(effect);
    co_await effect->PlayAsync(std::move(completedAchievementMasters));
    // A failure above leaves the effect for the next play or Stop.
    if (auto* e = ref.Get()) Platform::Destroy(e->GetNode());
    // Clears the field only if it still names this effect; when another play has put its own
    // effect there meanwhile, that one stays tracked.
    if (auto* player = self.Get(); player && player->m_achievementUnlockEffect.Get() == ref.Get()) player->m_achievementUnlockEffect = {};
}

void AchievementUnlockEffectPlayer::Play(std::vector<const AchievementMaster*> completedAchievementMasters) {
    PlayAsync(std::move(completedAchievementMasters)).Forget();
}

void AchievementUnlockEffectPlayer::Stop() {
    if (auto* effect = m_achievementUnlockEffect.Get()) Platform::Destroy(effect->GetNode());
    m_achievementUnlockEffect = {};
}

}  // namespace MyProject
