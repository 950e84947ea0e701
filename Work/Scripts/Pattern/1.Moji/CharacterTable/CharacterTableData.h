#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Color.h"

// The kana tables the table screens show, in hiragana: read row by row from the top, each row from
// left to right, so a table's first column (あ, は, か, た) comes last in each row. "　" is an empty cell.
namespace MyProject::CharacterTableData {

struct TableCharacterData {
    std::string characters;
    int column = 0;
};

// あ to お and on to ん; the voiced columns beside their plain ones (か and が, ...).
const std::vector<TableCharacterData>& BasicTables();
const std::vector<TableCharacterData>& VoicedTables();
// The same tables as text, rows joined with "\n".
const std::vector<std::string>& BasicTableTexts();
const std::vector<std::string>& VoicedTableTexts();

// The first table holding the character's hiragana form. None: InvalidOperationException naming it.
const TableCharacterData& FindTable(const std::vector<TableCharacterData>& tables, const std::string& character);
const std::string& FindTableText(const std::vector<std::string>& texts, const std::string& character);
// The rightmost column takes colour 0, the one to its left 1, and so on.
const Platform::Color& ColumnColor(int index, int column);
// Cell i's place in its column counted from the right.
inline int ColumnFromRight(int index, int column) { return column - 1 - index % column; }
// count distinct characters of the pool other than the right one, drawn at random. Fewer in the pool:
// InvalidOperationException, since the cards would repeat.
std::vector<std::string> WrongCharacters(const std::vector<std::string>& pool, const std::string& correctCharacter, int count);
// A blank cell: "　" or other white space.
bool IsBlank(const std::string& character);

}  // namespace MyProject::CharacterTableData
