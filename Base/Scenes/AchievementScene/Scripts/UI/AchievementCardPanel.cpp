/*
 * Shows or hides a card face and loads its picture asynchronously. Setup compares the wanted
 * sprite path with the stored one and starts a load only when they differ; LoadCard checks that
 * path again when the sprite arrives. The stored path thus decides both whether to load and
 * whether a late result still counts.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementCardPanel.h"
#include <utility>
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementCardPanel, AchievementCardPanel);

namespace {
// Takes its arguments by value, so they stay in the coroutine frame during the wait, even if the
// panel's own path changes.
Platform::Task<void> LoadCard(Platform::Ref<AchievementCardPanel> self, Platform::Task<std::shared_ptr<Platform::Sprite>> load,
                              Platform::Ref<Platform::UI::Image> image, std::string path, std::function<bool(const std::string&)> isWanted) {
    std::shared_ptr<Platform::Sprite> sprite = co_await std::move(load);
    // A cell recycled for another row while loading shows that row's picture, not this one.
    if (!self || !isWanted(path)) co_return;
    if (auto* i = image.Get()) {
        i->SetSprite(std::move(sprite));
        i->SetEnabled(true);
    }
}
}  // namespace

void AchievementCardPanel::Setup(bool isVisible, const AchievementMaster& achievementMaster, const PlayerData& playerData,
                                 const std::set<std::string>* newlyCollectionViewedAchievementIds) {
    m_achievementMaster = &achievementMaster;
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_canvasGroup.Get(), isVisible);
    if (!isVisible) {
        // Release drops the loader, so the path is forgotten too; otherwise showing the same row
        // again would return early without a load.
        m_cardFrontSpritePath.clear();
        Release();
        return;
    }
    const std::string& id = achievementMaster.AchievementId();
    const bool isOpened = newlyCollectionViewedAchievementIds && newlyCollectionViewedAchievementIds->count(id) != 0;
    // Updated before the early return below, since the mark can change while the picture stays the
    // same.
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_newIcon.Get(), !isOpened && playerData.IsCollectionNotViewedAchievement(id));

    if (achievementMaster.CardFrontSpritePath() == m_cardFrontSpritePath) return;
    m_cardFrontSpritePath = achievementMaster.CardFrontSpritePath();
    // Hides the previous row's picture until the new one arrives.
    if (auto* image = m_cardImage.Get()) image->SetEnabled(false);
    if (!m_spriteLoader) m_spriteLoader = std::make_unique<ReusableAssetLoaderFromAssetBundle<Platform::Sprite>>();
    Platform::Ref<AchievementCardPanel> self(this);
    LoadCard(self, m_spriteLoader->LoadAsync(this, m_cardFrontSpritePath), m_cardImage, m_cardFrontSpritePath,
             [self](const std::string& path) { return self && self->m_cardFrontSpritePath == path; })
        .Forget();
}

void AchievementCardPanel::Release() {
    // Can be called repeatedly: after the reset there is no loader left to dispose.
    if (m_spriteLoader) m_spriteLoader->Dispose();
    m_spriteLoader.reset();
}

bool AchievementCardPanel::IsNewIconVisible() const {
    auto* icon = m_newIcon.Get();
    return icon && icon->alpha() > 0.0f;
}

bool AchievementCardPanel::HasPicture() const {
    auto* image = m_cardImage.Get();
    return image && image->Enabled() && image->sprite();
}

}  // namespace MyProject
