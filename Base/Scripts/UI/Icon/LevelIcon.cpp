/*
 * Shows a level's picture by starting a sprite load, and remembers the level so that a repeated
 * Setup does not start the same load again.
 */
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LevelIcon, LevelIcon);

// Adds the component when the node has none, so the result can be used without a null check.
Platform::UI::Image* LevelIcon::Image() {
    auto* image = GetNode()->GetComponent<Platform::UI::Image>();
    return image ? image : GetNode()->AddComponent<Platform::UI::Image>();
}

Platform::CanvasGroup* LevelIcon::CanvasGroup() {
    auto* group = GetNode()->GetComponent<Platform::CanvasGroup>();
    return group ? group : GetNode()->AddComponent<Platform::CanvasGroup>();
}

void LevelIcon::Setup(int level) {
    if (m_level == level) return;
    m_level = level;
    // The path is worked out by the callback, not by Setup itself.
    ImageSpriteLoad::Start(this, Image(), m_loader, [level] { return MyProjectConst::GetLevelIconResourcesPath(level); });
}

void LevelIcon::SetVisible(bool isVisible) { Sorvel::CanvasGroupExtensionMethods::SetVisible(CanvasGroup(), isVisible); }

void LevelIcon::Dispose() {
    // Forgetting the level lets a reused icon load again, even for the level it showed before.
    m_level.reset();
    ImageSpriteLoad::Release(m_loader);
}

}  // namespace MyProject
