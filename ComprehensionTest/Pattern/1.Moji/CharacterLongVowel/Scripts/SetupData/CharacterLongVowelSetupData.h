#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
}

// The records of one long-vowel question: built once, stored whole in its result, handed back on review and
// read by its result cell. Pictures point into the shared picture table, which lives for the run.
namespace MyProject::CharacterLongVowel {

// Level 1: one picture and its name beside the name with the wrong kana.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<std::string> choiceNames, const CommonSpriteMaster* commonSpriteMaster, int hideIndex, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctName(choiceNames.at(static_cast<size_t>(correctIndex))), m_choiceNames(std::move(choiceNames)),
          m_commonSpriteMaster(commonSpriteMaster), m_hideIndex(hideIndex), m_isKatakana(isKatakana) {}
    auto Deconstruct() const { return std::tie(m_correctIndex, m_correctName, m_choiceNames, m_commonSpriteMaster, m_hideIndex, m_isKatakana); }
    int m_correctIndex;
    std::string m_correctName;
    std::vector<std::string> m_choiceNames;
    const CommonSpriteMaster* m_commonSpriteMaster;
    int m_hideIndex;
    bool m_isKatakana;
};

// Level 2: two pictures, one name written right.
struct SetupData2 {
    SetupData2(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<std::string> pairNames,
               std::vector<int> hideIndexes, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)), m_pairNames(std::move(pairNames)), m_hideIndexes(std::move(hideIndexes)),
          m_isKatakana(isKatakana) {}
    auto Deconstruct() const {
        return std::tie(m_correctIndex, m_correctCommonSpriteMaster, m_choiceCommonSpriteMasters, m_pairNames, m_hideIndexes, m_isKatakana);
    }
    int m_correctIndex;
    const CommonSpriteMaster* m_correctCommonSpriteMaster;
    std::vector<const CommonSpriteMaster*> m_choiceCommonSpriteMasters;
    std::vector<std::string> m_pairNames;
    std::vector<int> m_hideIndexes;
    bool m_isKatakana;
};

// Levels 3 and 5: one picture, the kana of its ○ among the right and the wrong kana.
struct SetupData3 {
    SetupData3(const CommonSpriteMaster* commonSpriteMaster, bool isKatakana, int hideIndex, std::string correctCharacter, std::vector<std::string> choiceCharacters);
    auto Deconstruct() const { return std::tie(m_commonSpriteMaster, m_isKatakana, m_hideIndex, m_correctIndex, m_correctCharacter, m_choiceCharacters); }
    const CommonSpriteMaster* m_commonSpriteMaster;
    bool m_isKatakana;
    int m_hideIndex;
    int m_correctIndex;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
};

// Level 4: two pictures whose names each hide a kana; the two kana confuse with each other.
struct SetupData4 {
    SetupData4(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<std::string> hideCharacters,
               std::vector<std::string> hideNames, std::vector<int> hideIndexes, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)), m_hideCharacters(std::move(hideCharacters)), m_hideNames(std::move(hideNames)),
          m_hideIndexes(std::move(hideIndexes)), m_isKatakana(isKatakana) {}
    auto Deconstruct() const {
        return std::tie(m_correctIndex, m_correctCommonSpriteMaster, m_choiceCommonSpriteMasters, m_hideCharacters, m_hideNames, m_hideIndexes, m_isKatakana);
    }
    int m_correctIndex;
    const CommonSpriteMaster* m_correctCommonSpriteMaster;
    std::vector<const CommonSpriteMaster*> m_choiceCommonSpriteMasters;
    std::vector<std::string> m_hideCharacters;
    std::vector<std::string> m_hideNames;
    std::vector<int> m_hideIndexes;
    bool m_isKatakana;
};

}  // namespace MyProject::CharacterLongVowel
