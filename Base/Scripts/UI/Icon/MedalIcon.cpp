/*
 * Shows the medal of a completed work and hides the icon otherwise. Setup compares type, level and
 * completion with the last values, then either starts a sprite load or releases the loader;
 * Dispose forgets the values so the next Setup runs in full.
 */
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include "Base/Scripts/System/Const/ArgumentOutOfRange.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MedalIcon, MedalIcon);

// Joins a letter for the type and the level digit: CHIE at level 5 gives "g5", so the small path
// is "medal/g5" and the large one "medal_large/g5@3x".
std::string MedalIcon::GetResourcesPath(int workLevel, WorkType workType, bool isLarge) {
    const char* letter = nullptr;
    switch (workType) {
        case WorkType::MOJI: letter = "r"; break;
        case WorkType::KAZU: letter = "b"; break;
        case WorkType::CHIE: letter = "g"; break;
    }
    // A value outside the three cases leaves the letter null. The check must come before the
    // string is built from it.
    if (!letter) throw ArgumentOutOfRange("workType", static_cast<int>(workType));
    if (workLevel < 1 || workLevel > 5) throw ArgumentOutOfRange("workLevel", workLevel);
    const std::string name = letter + std::to_string(workLevel);
    return isLarge ? "medal_large/" + name + "@3x" : "medal/" + name;
}

Platform::UI::Image* MedalIcon::Image() {
    auto* image = GetNode()->GetComponent<Platform::UI::Image>();
    return image ? image : GetNode()->AddComponent<Platform::UI::Image>();
}

Platform::CanvasGroup* MedalIcon::CanvasGroup() {
    auto* group = GetNode()->GetComponent<Platform::CanvasGroup>();
    return group ? group : GetNode()->AddComponent<Platform::CanvasGroup>();
}

void MedalIcon::Setup(int workLevel, WorkType workType, bool isCompleted, bool isLarge) {
    // The size is not part of what is shown: each icon keeps one size.
    if (m_workLevel == workLevel && m_workType == workType && m_isCompleted == isCompleted) return;
    m_workLevel = workLevel;
    m_workType = workType;
    m_isCompleted = isCompleted;
    Sorvel::CanvasGroupExtensionMethods::SetVisible(CanvasGroup(), isCompleted);
    if (isCompleted) {
        // Level and type are checked only when this callback builds the path, so an uncompleted
        // work with level 0 goes through Setup without an exception.
        ImageSpriteLoad::Start(this, Image(), m_loader, [=] { return GetResourcesPath(workLevel, workType, isLarge); });
    } else {
        Image()->SetEnabled(false);
        // Drops the loader along with the hidden image; a later completed state starts a new load.
        ImageSpriteLoad::Release(m_loader);
    }
}

void MedalIcon::Dispose() {
    m_workLevel.reset();
    m_workType.reset();
    m_isCompleted.reset();
    ImageSpriteLoad::Release(m_loader);
}

}  // namespace MyProject
