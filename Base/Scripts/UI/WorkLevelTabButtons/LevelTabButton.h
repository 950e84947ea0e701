#pragma once
#include <vector>
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/TabButton.h"

namespace MyProject {

// A tab of one work level, showing the level's icon in each of its looks.
class LevelTabButton final : public TabButton {
public:
    void SetWorkLevel(int workLevel);

private:
    std::vector<Platform::Ref<LevelIcon>> m_levelIcons;

public:
    PLATFORM_FIELDS_BASE(LevelTabButton, TabButton, m_levelIcons)
};

}  // namespace MyProject
