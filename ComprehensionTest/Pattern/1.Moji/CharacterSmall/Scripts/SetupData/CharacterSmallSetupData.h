#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "Platform/Core/Exceptions.h"

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::CharacterSmall {

// The question records of the small-kana levels: built once per question, stored whole in its result and
// handed back unchanged on review, so their fields are the question as the child saw it.

// A picture and its name's characters as buttons; the small kana's position is the answer.
struct SetupData1 {
    int m_correctIndex = 0;
    std::vector<std::string> m_choiceCharacters;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    bool m_isKatakana = false;

    SetupData1() = default;
    SetupData1(int correctIndex, std::vector<std::string> choiceCharacters, const CommonSpriteMaster* commonSpriteMaster, bool isKatakana)
        : m_correctIndex(correctIndex), m_choiceCharacters(std::move(choiceCharacters)), m_commonSpriteMaster(commonSpriteMaster), m_isKatakana(isKatakana) {}
    auto Deconstruct() const { return std::tie(m_correctIndex, m_choiceCharacters, m_commonSpriteMaster, m_isKatakana); }
};

// A picture and four names, three with the small kana's first occurrence written wrong.
struct SetupData2 {
    int m_correctIndex = 0;
    std::string m_correctName;
    std::vector<std::string> m_choiceNames;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    int m_hideIndex = 0;
    bool m_isKatakana = false;

    SetupData2() = default;
    SetupData2(int correctIndex, std::vector<std::string> choiceNames, const CommonSpriteMaster* commonSpriteMaster, int hideIndex, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctName(choiceNames.at(static_cast<size_t>(correctIndex))), m_choiceNames(std::move(choiceNames)),
          m_commonSpriteMaster(commonSpriteMaster), m_hideIndex(hideIndex), m_isKatakana(isKatakana) {}
    auto Deconstruct() const { return std::tie(m_correctIndex, m_correctName, m_choiceNames, m_commonSpriteMaster, m_hideIndex, m_isKatakana); }
};

// Two pictures with a name each; only the one at the correct index is written right.
struct SetupData3 {
    int m_correctIndex = 0;
    const CommonSpriteMaster* m_correctCommonSpriteMaster = nullptr;
    std::vector<const CommonSpriteMaster*> m_choiceCommonSpriteMasters;
    std::vector<std::string> m_pairNames;
    std::vector<int> m_hideIndexes;
    bool m_isKatakana = false;

    SetupData3() = default;
    SetupData3(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<std::string> pairNames,
               std::vector<int> hideIndexes, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)), m_pairNames(std::move(pairNames)), m_hideIndexes(std::move(hideIndexes)),
          m_isKatakana(isKatakana) {}
    auto Deconstruct() const {
        return std::tie(m_correctIndex, m_correctCommonSpriteMaster, m_choiceCommonSpriteMasters, m_pairNames, m_hideIndexes, m_isKatakana);
    }
};

// A picture whose name shows ○ for the small kana, and two kana to put there.
struct SetupData4 {
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    bool m_isKatakana = false;
    int m_hideIndex = 0;
    int m_correctIndex = 0;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;

    SetupData4() = default;
    SetupData4(const CommonSpriteMaster* commonSpriteMaster, bool isKatakana, int hideIndex, std::string correctCharacter,
               std::vector<std::string> choiceCharacters)
        : m_commonSpriteMaster(commonSpriteMaster), m_isKatakana(isKatakana), m_hideIndex(hideIndex),
          m_correctIndex(IndexOf(choiceCharacters, correctCharacter)), m_correctCharacter(std::move(correctCharacter)),
          m_choiceCharacters(std::move(choiceCharacters)) {}
    auto Deconstruct() const { return std::tie(m_commonSpriteMaster, m_isKatakana, m_hideIndex, m_correctIndex, m_correctCharacter, m_choiceCharacters); }

private:
    static int IndexOf(const std::vector<std::string>& choices, const std::string& character) {
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == character) return static_cast<int>(i);
        throw Platform::ArgumentException("the choices do not hold the kana " + character);
    }
};

// Two pictures whose names each show ○ for one character: the small kana in one, a wrong kana in the other.
struct SetupData5 {
    int m_correctIndex = 0;
    const CommonSpriteMaster* m_correctCommonSpriteMaster = nullptr;
    std::vector<const CommonSpriteMaster*> m_choiceCommonSpriteMasters;
    std::vector<std::string> m_hideCharacters;
    std::vector<std::string> m_hideNames;
    std::vector<int> m_hideIndexes;
    bool m_isKatakana = false;

    SetupData5() = default;
    SetupData5(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<std::string> hideCharacters,
               std::vector<std::string> hideNames, std::vector<int> hideIndexes, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)), m_hideCharacters(std::move(hideCharacters)),
          m_hideNames(std::move(hideNames)), m_hideIndexes(std::move(hideIndexes)), m_isKatakana(isKatakana) {}
    // The small kana, which the title names.
    const std::string& AskedCharacter() const { return m_hideCharacters.at(static_cast<size_t>(m_correctIndex)); }
    auto Deconstruct() const {
        return std::tie(m_correctIndex, m_correctCommonSpriteMaster, m_choiceCommonSpriteMasters, m_hideCharacters, m_hideNames, m_hideIndexes,
                        m_isKatakana);
    }
};

}  // namespace MyProject::CharacterSmall
