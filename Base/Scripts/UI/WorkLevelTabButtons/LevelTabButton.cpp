/*
 * Hands one work level to each of the tab's level icons, skipping unset ones, so they all show the
 * same level.
 */
#include "Base/Scripts/UI/WorkLevelTabButtons/LevelTabButton.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LevelTabButton, LevelTabButton);

void LevelTabButton::SetWorkLevel(int workLevel) {
    for (const auto& icon : m_levelIcons)
        if (auto* i = icon.Get()) i->Setup(workLevel);
}

}  // namespace MyProject
