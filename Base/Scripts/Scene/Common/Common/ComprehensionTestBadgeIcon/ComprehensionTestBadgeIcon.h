#pragma once
#include <memory>
#include <optional>
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/Sprite.h"

namespace Platform {
class CanvasGroup;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

// A level's badge (bronze, silver, gold; hidden for none), on the folder buttons and the level cells.
// The same badge again loads nothing; the picture is released with the icon.
class ComprehensionTestBadgeIcon final : public Sorvel::CacheableBehaviour, public Sorvel::IDisposable {
public:
    void Setup(ComprehensionTestBadgeType badgeType);
    void Setup(const IHasComprehensionTestBadgeType& hasBadgeType) { Setup(hasBadgeType.BadgeType()); }
    void SetVisible(bool isVisible);
    void Dispose() override;

    std::optional<ComprehensionTestBadgeType> BadgeType() const { return m_badgeType; }
    // How many pictures it has asked for: a repeated badge asks for none.
    int LoadCount() const { return m_loadCount; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::UI::Image* Image();
    Platform::CanvasGroup* Group();
    Platform::Task<> LoadAsync(ComprehensionTestBadgeType badgeType);

    Platform::Ref<Platform::UI::Image> m_imageCache;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroupCache;
    std::unique_ptr<ReusableAssetLoaderFromResources<Platform::Sprite>> m_spriteLoader;
    std::optional<ComprehensionTestBadgeType> m_badgeType;
    int m_loadCount = 0;
};

}  // namespace MyProject
