#pragma once
#include <utility>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"

namespace MyProject::CategorySelect {

using Categories = std::vector<const CommonSpriteSubCategoryMaster*>;
using Pictures = std::vector<const CommonSpriteMaster*>;

// The categories offered (levels 1 and 2) with the pictures of each, index-aligned.
struct SetupData1 {
    SetupData1(int correctIndex, Categories choicePatternMasters, std::vector<Pictures> commonSpriteMastersArray)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_commonSpriteMastersArray(std::move(commonSpriteMastersArray)) {}
    int m_correctIndex = 0;
    const CommonSpriteSubCategoryMaster* m_correctPatternMaster = nullptr;
    Categories m_choicePatternMasters;
    std::vector<Pictures> m_commonSpriteMastersArray;
};

// Level 5: each button's own category with its pictures, and the category its caption names (its own only
// at the right button).
struct SetupData5 {
    SetupData5(int correctIndex, Categories choicePatternMasters, Categories pairPatternMasters, std::vector<Pictures> commonSpriteMastersArray)
        : m_correctIndex(correctIndex),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_pairPatternMasters(std::move(pairPatternMasters)),
          m_commonSpriteMastersArray(std::move(commonSpriteMastersArray)) {}
    int m_correctIndex = 0;
    Categories m_choicePatternMasters;
    Categories m_pairPatternMasters;
    std::vector<Pictures> m_commonSpriteMastersArray;
};

}  // namespace MyProject::CategorySelect
