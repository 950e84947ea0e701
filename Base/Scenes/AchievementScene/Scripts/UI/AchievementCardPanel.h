/*
 * Declares the card face that a cell reuses for one row after another. Setup binds it to a row and
 * may be called again at any time; Release gives up the sprite loader and also runs on
 * destruction. The loader and the path belong to the panel, while the row is only pointed to.
 */
#pragma once
#include <memory>
#include <set>
#include <string>
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromAssetBundle.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

class AchievementMaster;
class PlayerData;

// The face of an unlocked achievement: its card picture and, until the child opens it, the new mark.
class AchievementCardPanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(bool isVisible, const AchievementMaster& achievementMaster, const PlayerData& playerData,
               const std::set<std::string>* newlyCollectionViewedAchievementIds);
    void Release();

    bool IsNewIconVisible() const;
    const std::string& CardFrontSpritePath() const { return m_cardFrontSpritePath; }
    bool HasPicture() const;

protected:
    void OnDestroy() override { Release(); }

private:
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::UI::Image> m_cardImage;
    Platform::Ref<Platform::CanvasGroup> m_newIcon;

    const AchievementMaster* m_achievementMaster = nullptr;
    // Path of the picture shown or being loaded; empty while the panel is hidden.
    std::string m_cardFrontSpritePath;
    // Created on the first load, and again on the first load after a Release.
    std::unique_ptr<ReusableAssetLoaderFromAssetBundle<Platform::Sprite>> m_spriteLoader;

public:
    PLATFORM_FIELDS(AchievementCardPanel, m_canvasGroup, m_cardImage, m_newIcon)
};

}  // namespace MyProject
