/*
 * Shows one badge picture on a node, loading it in the background. Setup records the wanted badge,
 * sets the visibility and switches the image off, then either clears the sprite or starts
 * LoadAsync, which compares the recorded badge again after its wait before it touches the image.
 * The image and canvas group are looked up on first use and added to the node when absent.
 */
#include "Base/Scripts/Scene/Common/Common/ComprehensionTestBadgeIcon/ComprehensionTestBadgeIcon.h"
#include <exception>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ComprehensionTestBadgeIcon, ComprehensionTestBadgeIcon);

Platform::UI::Image* ComprehensionTestBadgeIcon::Image() {
    if (!m_imageCache) {
        m_imageCache = GetNode()->GetComponent<Platform::UI::Image>();
        if (!m_imageCache) m_imageCache = GetNode()->AddComponent<Platform::UI::Image>();
    }
    return m_imageCache.Get();
}

Platform::CanvasGroup* ComprehensionTestBadgeIcon::Group() {
    if (!m_canvasGroupCache) {
        m_canvasGroupCache = GetNode()->GetComponent<Platform::CanvasGroup>();
        if (!m_canvasGroupCache) m_canvasGroupCache = GetNode()->AddComponent<Platform::CanvasGroup>();
    }
    return m_canvasGroupCache.Get();
}

void ComprehensionTestBadgeIcon::SetVisible(bool isVisible) { Sorvel::CanvasGroupExtensionMethods::SetVisible(Group(), isVisible); }

void ComprehensionTestBadgeIcon::Setup(ComprehensionTestBadgeType badgeType) {
    // The field is empty until the first Setup, so a first call with NONE still gets past this
    // check and hides the icon.
    if (m_badgeType == badgeType) return;
    m_badgeType = badgeType;
    SetVisible(badgeType != ComprehensionTestBadgeType::NONE);
    // Off until the new sprite arrives, so the previous badge does not show meanwhile.
    Image()->SetEnabled(false);
    if (badgeType == ComprehensionTestBadgeType::NONE) {
        Image()->SetSprite(nullptr);
        if (m_spriteLoader) m_spriteLoader->Dispose();
        return;
    }
    LoadAsync(badgeType).Forget();
}

Platform::Task<> ComprehensionTestBadgeIcon::LoadAsync(ComprehensionTestBadgeType badgeType) {
    Platform::Ref<ComprehensionTestBadgeIcon> self(this);
    if (!m_spriteLoader) m_spriteLoader = std::make_unique<ReusableAssetLoaderFromResources<Platform::Sprite>>();
    // Counted before the wait, so cancelled and failed loads are included.
    ++m_loadCount;
    std::shared_ptr<Platform::Sprite> sprite;
    try {
        sprite = co_await m_spriteLoader->LoadAsync(this, ComprehensionTestBadgeTypeExtensionMethods::GetResourcesPath(badgeType));
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("ComprehensionTestBadgeIcon: ") + e.what());
        co_return;
    }
    // A later badge asked for meanwhile wins.
    if (!self || m_badgeType != badgeType) co_return;
    Image()->SetSprite(std::move(sprite));
    Image()->SetEnabled(true);
}

void ComprehensionTestBadgeIcon::Dispose() {
    // With no badge recorded, a load still in flight fails its comparison and leaves the image
    // alone, and the same badge can be set up again.
    m_badgeType.reset();
    if (m_spriteLoader) m_spriteLoader->Dispose();
}

}  // namespace MyProject
