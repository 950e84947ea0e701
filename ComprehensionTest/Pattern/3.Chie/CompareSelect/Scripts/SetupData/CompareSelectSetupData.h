#pragma once
#include <utility>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"

namespace MyProject::CompareSelect {

// One question: a comparison row's three pictures in the order shown and where its right one stands.
struct SetupData1 {
    SetupData1(int correctIndex, const WorkIroironahikakuPatternMaster* patternMaster, std::vector<SpritePath> spritePaths)
        : m_correctIndex(correctIndex), m_patternMaster(patternMaster), m_spritePaths(std::move(spritePaths)) {}
    int m_correctIndex = 0;
    const WorkIroironahikakuPatternMaster* m_patternMaster = nullptr;
    std::vector<SpritePath> m_spritePaths;
};

}  // namespace MyProject::CompareSelect
