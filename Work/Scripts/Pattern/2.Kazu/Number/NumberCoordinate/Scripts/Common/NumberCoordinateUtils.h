#pragma once
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/CoordinateTable.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class IWorkVoicePlayer;
}

namespace MyProject::NumberCoordinate {

// The label sets, the cells of a table, where its cells and labels stand, the position text and
// the read-out of a position.
namespace NumberCoordinateUtils {

const std::vector<std::string>& NumberCharacters();
const std::vector<std::string>& HiraganaCharacters();
const std::vector<std::string>& KatakanaCharacters();

// The column labels (the row on top) and the row labels (the column on the left); NotImplementedException
// for NONE or a value outside the type.
const std::vector<std::string>& GetHorizontalCharacters(CoordinateType type);
const std::vector<std::string>& GetVerticalCharacters(CoordinateType type);

// The title case of a screen whose title names the label sets: "hiragana_number" and so on.
std::string TitleCase(CoordinateType type);

std::vector<TableIndex> GetCellIndexes(int cellCount, int tableColumn);

// "（ あ , 3 ）": the row label first.
std::string GetPositionText(const std::string& verticalCharacter, const std::string& horizontalCharacter);
std::string GetPositionText(const std::string& verticalCharacter, int horizontalCharacter);

// A table centred on the origin with cells s apart: cell i at column i mod C, row i div C from the top;
// the column labels one cell above the top row, the row labels one cell left of the left column.
struct TableLayout {
    std::vector<glm::vec2> cells;
    std::vector<glm::vec2> columnLabels;
    std::vector<glm::vec2> rowLabels;
    // The centred row of column positions (y 0) and the centred column of row positions (x 0).
    std::vector<glm::vec2> columnAxis;
    std::vector<glm::vec2> rowAxis;
};
TableLayout GetLayout(const TableSize& size, float layoutSpacing);

// Which labels sound their sequence-in: the column labels when the table is wider than high.
inline bool IsColumnLabelsPlaySe(const TableSize& size) { return size.Row() < size.Column(); }

// The read-out of a position: the row label hops with its voice, then the word between, then the column
// label hops with its voice, each given 0.5 s (none under the automatic-play test). A missing voice
// is skipped.
Platform::Task<> PlayCorrectAsync(const Platform::Component* component, IWorkVoicePlayer* workVoicePlayer, Platform::TextMesh* verticalCharacterText,
                                  Platform::TextMesh* horizontalCharacterText, std::vector<std::string> voiceFileNames);

}  // namespace NumberCoordinateUtils

}  // namespace MyProject::NumberCoordinate
