/*
 * Holds the finished questions that pass from drawing to display, result and review. Each record
 * is complete in itself: the choices, the right one among them, and what is needed to draw the
 * pictures. Master rows are held as plain pointers and not owned, so the master tables must
 * outlive every record.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"

namespace MyProject::NumberHowToCount {

// A choice question: one reading per choice, with the pictures it counts and their placement.
struct SetupData1 {
    // Members are initialised in declaration order, so the right reading is fetched from the
    // parameter before the list is moved away; declaring m_choicePatternMasters earlier would
    // break this. An index outside the list throws std::out_of_range.
    SetupData1(int correctIndex, std::vector<const HowToCountTypeNumberMaster*> choicePatternMasters,
               std::vector<std::vector<const HowToCountSpriteMaster*>> howToCountSpriteMastersArray, std::vector<const CommonLayoutMaster*> commonLayoutMasters)
        : m_correctIndex(correctIndex),
          m_correctPatternMaster(choicePatternMasters.at(static_cast<size_t>(correctIndex))),
          m_choicePatternMasters(std::move(choicePatternMasters)),
          m_howToCountSpriteMastersArray(std::move(howToCountSpriteMastersArray)),
          m_commonLayoutMasters(std::move(commonLayoutMasters)) {}
    int m_correctIndex = 0;
    const HowToCountTypeNumberMaster* m_correctPatternMaster = nullptr;
    std::vector<const HowToCountTypeNumberMaster*> m_choicePatternMasters;
    // For each choice, one picture per counted thing.
    std::vector<std::vector<const HowToCountSpriteMaster*>> m_howToCountSpriteMastersArray;
    // Parallel to the readings; entries may point to the same layout.
    std::vector<const CommonLayoutMaster*> m_commonLayoutMasters;
};

// A reading with one kana hidden, written by hand among look-alike kana.
struct SetupData5 {
    // The same order matters here: the right character is copied before the candidates are moved,
    // so m_correctCharacter must stay declared ahead of m_choiceCharacters.
    SetupData5(int correctIndex, std::vector<std::string> choiceCharacters, const HowToCountTypeNumberMaster* patternMaster,
               std::vector<const HowToCountSpriteMaster*> howToCountSpriteMasters, const CommonLayoutMaster* commonLayoutMaster, int hideIndex)
        : m_correctIndex(correctIndex),
          m_correctCharacter(choiceCharacters.at(static_cast<size_t>(correctIndex))),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_patternMaster(patternMaster),
          m_howToCountSpriteMasters(std::move(howToCountSpriteMasters)),
          m_commonLayoutMaster(commonLayoutMaster),
          m_hideIndex(hideIndex) {}
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    // Never tested by the constructor, so a record can carry null here.
    const HowToCountTypeNumberMaster* m_patternMaster = nullptr;
    std::vector<const HowToCountSpriteMaster*> m_howToCountSpriteMasters;
    const CommonLayoutMaster* m_commonLayoutMaster = nullptr;
    // Character position in the reading's Text.
    int m_hideIndex = 0;
};

}  // namespace MyProject::NumberHowToCount
