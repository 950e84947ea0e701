/*
 * Toggles the segment's own node by its stage's draw flag, so each Setup decides afresh whether
 * the segment is seen, whatever the last one chose.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLine.h"

#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageButtonLine, ThemeWorkStageSelectThemeWorkStageButtonLine);

void ThemeWorkStageButtonLine::Setup(const ThemeWorkStageData& themeWorkStageData) { GetNode()->SetActive(themeWorkStageData.IsDrawLine()); }

}  // namespace MyProject::ThemeWorkStageSelect
