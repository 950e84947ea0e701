#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

namespace MyProject::UseThingSelect {

using Uses = std::vector<const WorkThingPatternMaster*>;
using Pictures = std::vector<const CommonSpriteMaster*>;

// A question of level 1 or 2: the uses of the choices in screen order, each with its thing's picture.
struct SetupData1 {
    SetupData1(int correctIndex, Uses choicePatternMasters, Pictures choiceCommonSpriteMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)) {}
    int m_correctIndex = 0;
    const WorkThingPatternMaster* m_correctPatternMaster = nullptr;
    Uses m_choicePatternMasters;
    const CommonSpriteMaster* m_correctCommonSpriteMaster = nullptr;
    Pictures m_choiceCommonSpriteMasters;
};

// A question of level 5: each button's own use and picture, and the sentence it shows (its own only at the
// right one, elsewhere a use not on the screen).
struct SetupData5 {
    SetupData5(int correctIndex, std::vector<std::string> choiceSentences, Uses patternMasters, Pictures commonSpriteMasters)
        : m_correctIndex(correctIndex),
          m_correctSentence(choiceSentences.at(static_cast<size_t>(correctIndex))),
          m_choiceSentences(std::move(choiceSentences)),
          m_patternMasters(std::move(patternMasters)),
          m_commonSpriteMasters(std::move(commonSpriteMasters)) {}
    int m_correctIndex = 0;
    std::string m_correctSentence;
    std::vector<std::string> m_choiceSentences;
    Uses m_patternMasters;
    Pictures m_commonSpriteMasters;
};

}  // namespace MyProject::UseThingSelect
