#pragma once
#include <string>
#include <vector>

namespace MyProject::CharacterTable {

// A table text is read cell by cell, row by row, tableColumn cells to a row; a line is one column of
// that grid, top row first.
namespace CharacterLineUtils {

// tableColumn lines, each with length / tableColumn cells: the cells of an unfinished last row are left out.
std::vector<std::vector<std::string>> CreateTable(const std::string& tableCharacter, int tableColumn);
// The line of cell hideIndex; the cell stands at hideIndex / tableColumn in it.
std::vector<std::string> GetLineCharacters(const std::string& tableCharacter, int tableColumn, int hideIndex);

}  // namespace CharacterLineUtils

}  // namespace MyProject::CharacterTable
