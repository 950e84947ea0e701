#pragma once
#include <array>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkLevel.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// Stage n (from 1) lies on page (n - 1) / 10, at most the last page.
int ThemeWorkStagePageIndex(int stageNumber);

}  // namespace MyProject
