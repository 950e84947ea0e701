/*
 * Holds one drawn question as a value that passes from the drawer to the core and on to the result
 * cell. The records own their texts and index lists but merely point at the pictures, so the
 * catalogue rows must outlive them. Each constructor settles the right answer once: three take its
 * index and look the answer up, while SetupData3 takes the kana and searches for its index. The
 * constructors read a parameter before moving it, which works because members are initialised in
 * the order they are declared.
 */
#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "Platform/Core/Exceptions.h"

namespace MyProject {
// Pointers and references are enough here, so the type stays incomplete; code that reads a picture
// has to include its header itself.
class CommonSpriteMaster;
}

namespace MyProject::CharacterFill {

// The question records of the kana fill levels. Built once per question, stored whole in its result and
// handed back unchanged on review, so their fields are the question as the child saw it.

// A picture and its name twice, once with the asked kana swapped for a look-alike.
class SetupData1 final {
public:
    // The right name is copied out of choiceNames before the list is moved into its field. With
    // choices {いめ, いぬ} and index 1, CorrectName() is いぬ. An index outside the list makes at()
    // throw, and so does a negative one, since the cast to size_t turns it into a huge value.
    SetupData1(int correctIndex, std::vector<std::string> choiceNames, const CommonSpriteMaster* commonSpriteMaster, int hideIndex, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctName(choiceNames.at(static_cast<size_t>(correctIndex))), m_choiceNames(std::move(choiceNames)),
          m_commonSpriteMaster(commonSpriteMaster), m_hideIndex(hideIndex), m_isKatakana(isKatakana) {}
    int CorrectIndex() const { return m_correctIndex; }
    const std::string& CorrectName() const { return m_correctName; }
    const std::vector<std::string>& ChoiceNames() const { return m_choiceNames; }
    const CommonSpriteMaster& Picture() const { return *m_commonSpriteMaster; }
    int HideIndex() const { return m_hideIndex; }
    bool IsKatakana() const { return m_isKatakana; }
    // The tuple holds references to the fields, not copies, so it must not be used after the
    // record is gone.
    auto Deconstruct() const { return std::tie(m_correctIndex, m_correctName, m_choiceNames, m_commonSpriteMaster, m_hideIndex, m_isKatakana); }

private:
    int m_correctIndex;
    // Must stay declared above m_choiceNames: initialised after it, this would read a list that
    // has already been moved from.
    std::string m_correctName;
    std::vector<std::string> m_choiceNames;
    // Not owned and must not be null, because Picture() dereferences it.
    const CommonSpriteMaster* m_commonSpriteMaster;
    // Counts characters from 0, not bytes: ぬ in いぬ is at 1. It is the kana's place in the right
    // name, and the result cell colours the chosen name at the same place.
    int m_hideIndex;
    bool m_isKatakana;
};

// Two pictures, each with a name; only the one at the correct index is spelled right.
class SetupData2 final {
public:
    // The three lists run in parallel: entry i of each belongs to picture i, so they need the same
    // length and order. The constructor checks the index against the pictures alone.
    SetupData2(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<std::string> pairNames,
               std::vector<int> hideIndexes, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)), m_pairNames(std::move(pairNames)), m_hideIndexes(std::move(hideIndexes)),
          m_isKatakana(isKatakana) {}
    int CorrectIndex() const { return m_correctIndex; }
    const CommonSpriteMaster& CorrectPicture() const { return *m_correctCommonSpriteMaster; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_choiceCommonSpriteMasters; }
    const std::vector<std::string>& PairNames() const { return m_pairNames; }
    const std::vector<int>& HideIndexes() const { return m_hideIndexes; }
    bool IsKatakana() const { return m_isKatakana; }
    auto Deconstruct() const {
        return std::tie(m_correctIndex, m_correctCommonSpriteMaster, m_choiceCommonSpriteMasters, m_pairNames, m_hideIndexes, m_isKatakana);
    }

private:
    int m_correctIndex;
    // Declared above the picture list for the same reason as m_correctName in SetupData1: it is
    // looked up before the list is moved.
    const CommonSpriteMaster* m_correctCommonSpriteMaster;
    std::vector<const CommonSpriteMaster*> m_choiceCommonSpriteMasters;
    std::vector<std::string> m_pairNames;
    // One position per picture, measured in the correctly spelled name, even where pairNames holds
    // the wrong spelling.
    std::vector<int> m_hideIndexes;
    bool m_isKatakana;
};

// A picture whose name hides one kana, and the candidate kana (tapped on level 3, written on level 5).
class SetupData3 final {
public:
    // Takes no index from the caller but finds it among the choices: for {め, ぬ} and ぬ it is 1. The
    // search runs before both strings and list are moved, as m_correctIndex is declared above
    // them.
    SetupData3(const CommonSpriteMaster* commonSpriteMaster, bool isKatakana, int hideIndex, std::string correctCharacter,
               std::vector<std::string> choiceCharacters)
        : m_commonSpriteMaster(commonSpriteMaster), m_isKatakana(isKatakana), m_hideIndex(hideIndex), m_correctIndex(IndexOf(choiceCharacters, correctCharacter)),
          m_correctCharacter(std::move(correctCharacter)), m_choiceCharacters(std::move(choiceCharacters)) {}
    const CommonSpriteMaster& Picture() const { return *m_commonSpriteMaster; }
    bool IsKatakana() const { return m_isKatakana; }
    int HideIndex() const { return m_hideIndex; }
    int CorrectIndex() const { return m_correctIndex; }
    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    const std::vector<std::string>& ChoiceCharacters() const { return m_choiceCharacters; }
    auto Deconstruct() const { return std::tie(m_commonSpriteMaster, m_isKatakana, m_hideIndex, m_correctIndex, m_correctCharacter, m_choiceCharacters); }

private:
    // Returns the first match, so a kana listed twice gets the lower index. Choices without the
    // right kana throw, because such a question would have no right answer.
    static int IndexOf(const std::vector<std::string>& choices, const std::string& character) {
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == character) return static_cast<int>(i);
        throw Platform::ArgumentException("the choices do not hold the kana " + character);
    }

    const CommonSpriteMaster* m_commonSpriteMaster;
    bool m_isKatakana;
    int m_hideIndex;
    int m_correctIndex;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
};

// Two pictures whose names each show ○ for a kana of their own; the title names the correct one's.
class SetupData4 final {
public:
    // Entry i of all four lists describes the same picture. For いぬ with ぬ hidden, the entries are
    // the picture, ぬ, い○ and 1.
    SetupData4(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<std::string> hideCharacters,
               std::vector<std::string> hideNames, std::vector<int> hideIndexes, bool isKatakana)
        : m_correctIndex(correctIndex), m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
          m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)), m_hideCharacters(std::move(hideCharacters)), m_hideNames(std::move(hideNames)),
          m_hideIndexes(std::move(hideIndexes)), m_isKatakana(isKatakana) {}
    int CorrectIndex() const { return m_correctIndex; }
    const CommonSpriteMaster& CorrectPicture() const { return *m_correctCommonSpriteMaster; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_choiceCommonSpriteMasters; }
    const std::vector<std::string>& HideCharacters() const { return m_hideCharacters; }
    const std::vector<std::string>& HideNames() const { return m_hideNames; }
    const std::vector<int>& HideIndexes() const { return m_hideIndexes; }
    bool IsKatakana() const { return m_isKatakana; }
    // The kana the title asks for.
    const std::string& AskedCharacter() const { return m_hideCharacters.at(static_cast<size_t>(m_correctIndex)); }
    auto Deconstruct() const {
        return std::tie(m_correctIndex, m_correctCommonSpriteMaster, m_choiceCommonSpriteMasters, m_hideCharacters, m_hideNames, m_hideIndexes, m_isKatakana);
    }

private:
    int m_correctIndex;
    const CommonSpriteMaster* m_correctCommonSpriteMaster;
    std::vector<const CommonSpriteMaster*> m_choiceCommonSpriteMasters;
    std::vector<std::string> m_hideCharacters;
    std::vector<std::string> m_hideNames;
    std::vector<int> m_hideIndexes;
    bool m_isKatakana;
};

}  // namespace MyProject::CharacterFill
