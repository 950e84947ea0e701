/*
 * Holds one drawn question of the kana-table levels, set in the constructor and read through const
 * getters. The table is a flat list, row by row, TableColumn cells to a row. It keeps the right
 * kana in the asked cell, so that cell is known by its index and not by what the table holds
 * there. Members are initialised in the order they are declared, and both constructors depend on
 * that order.
 */
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace MyProject::CharacterTable {

// A question with one empty cell and kana to choose or write (levels 1 and 5).
class SetupData1 {
public:
    // The correct index is looked up in the members, as the arguments have been moved from by
    // then, so m_correctCharacter and m_choiceCharacters must stay declared above m_correctIndex.
    // Choices い, あ, う with あ asked give 1; an asked kana missing from the choices gives -1.
    SetupData1(std::vector<std::string> tableCharacters, int tableColumn, bool isKatakana, int hideIndex, std::string correctCharacter,
               std::vector<std::string> choiceCharacters, std::string tableCharacterString)
        : m_correctCharacter(std::move(correctCharacter)),
          m_choiceCharacters(std::move(choiceCharacters)),
          m_tableCharacters(std::move(tableCharacters)),
          m_tableColumn(tableColumn),
          m_isKatakana(isKatakana),
          m_hideIndex(hideIndex),
          m_correctIndex(IndexOf(m_choiceCharacters, m_correctCharacter)),
          m_tableCharacterString(std::move(tableCharacterString)) {}

    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    const std::vector<std::string>& ChoiceCharacters() const { return m_choiceCharacters; }
    const std::vector<std::string>& TableCharacters() const { return m_tableCharacters; }
    int TableColumn() const { return m_tableColumn; }
    bool IsKatakana() const { return m_isKatakana; }
    int HideIndex() const { return m_hideIndex; }
    // A place among the choices, whereas HideIndex is a cell of the table.
    int CorrectIndex() const { return m_correctIndex; }
    const std::string& TableCharacterString() const { return m_tableCharacterString; }

    // The first match counts if a value stands twice; -1 means not found.
    static int IndexOf(const std::vector<std::string>& values, const std::string& value) {
        const auto it = std::find(values.begin(), values.end(), value);
        return it == values.end() ? -1 : static_cast<int>(it - values.begin());
    }

private:
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
    std::vector<std::string> m_tableCharacters;
    int m_tableColumn;
    bool m_isKatakana;
    int m_hideIndex;
    int m_correctIndex;
    std::string m_tableCharacterString;
};

// A question whose one cell shows a wrong kana (level 2); correctIndex is that cell.
class SetupData2 {
public:
    // The right kana is copied from the tableCharacters argument before that is moved, which holds
    // only while m_correctCharacter is declared above m_tableCharacters. at() throws
    // std::out_of_range for a cell outside the table, -1 included, since the cast makes it a huge
    // index.
    SetupData2(int correctIndex, std::string incorrectCharacter, std::vector<std::string> tableCharacters, int tableColumn, bool isKatakana,
               std::string tableCharacterString)
        : m_correctIndex(correctIndex),
          m_correctCharacter(tableCharacters.at(static_cast<size_t>(correctIndex))),
          m_incorrectCharacter(std::move(incorrectCharacter)),
          m_tableCharacters(std::move(tableCharacters)),
          m_tableColumn(tableColumn),
          m_isKatakana(isKatakana),
          m_tableCharacterString(std::move(tableCharacterString)) {}

    int CorrectIndex() const { return m_correctIndex; }
    const std::string& CorrectCharacter() const { return m_correctCharacter; }
    const std::string& IncorrectCharacter() const { return m_incorrectCharacter; }
    const std::vector<std::string>& TableCharacters() const { return m_tableCharacters; }
    int TableColumn() const { return m_tableColumn; }
    bool IsKatakana() const { return m_isKatakana; }
    const std::string& TableCharacterString() const { return m_tableCharacterString; }

private:
    int m_correctIndex;
    std::string m_correctCharacter;
    std::string m_incorrectCharacter;
    std::vector<std::string> m_tableCharacters;
    int m_tableColumn;
    bool m_isKatakana;
    std::string m_tableCharacterString;
};

}  // namespace MyProject::CharacterTable
