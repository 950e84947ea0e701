/*
 * Cuts a flat table text into its columns and picks the column that holds a given cell.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/Common/CharacterLineUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::CharacterTable {

std::vector<std::vector<std::string>> CharacterLineUtils::CreateTable(const std::string& tableCharacter, int tableColumn) {
    if (tableColumn <= 0) throw Platform::ArgumentOutOfRangeException("tableColumn");
    const std::vector<std::string> cells = Sorvel::StringExtensionMethods::SplitByOneCharacter(tableCharacter);
    const size_t column = static_cast<size_t>(tableColumn);
    const size_t rows = cells.size() / column;
    std::vector<std::vector<std::string>> lines(column);
    for (size_t i = 0; i < column; ++i)
        for (size_t row = 0; row < rows; ++row) lines[i].push_back(cells[row * column + i]);
    return lines;
}

std::vector<std::string> CharacterLineUtils::GetLineCharacters(const std::string& tableCharacter, int tableColumn, int hideIndex) {
    if (hideIndex < 0) throw Platform::ArgumentOutOfRangeException("hideIndex");
    return CreateTable(tableCharacter, tableColumn).at(static_cast<size_t>(hideIndex % tableColumn));
}

}  // namespace MyProject::CharacterTable
