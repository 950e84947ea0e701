#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the coordinate screens are answered, from what the table shows: the labels standing over the
// treasure's column and beside its row, or the position the title names ("（ あ , 3 ）").
namespace MyProject::NumberCoordinateWorkFinders {

// The row and column labels of the table under `table` at a local cell position ("" when none stands
// there): the column labels are the top line of label texts, the row labels the left line.
struct Labels {
    std::string row;
    std::string column;
};
Labels LabelsAt(Platform::Node* table, Platform::Node* cell);
// The row and column label a title's position names; AskedInTitle reads the header on screen.
Labels AskedIn(const std::string& title);
Labels AskedInTitle();

// Work 1: the button reading the treasure's position; the wrong one another button.
WorkPlayerSupport::AnswerFinder ReadPosition();
// Work 2: the treasure at the title's position; the wrong one another treasure.
WorkPlayerSupport::AnswerFinder FindTreasure();
// Work 3: the panel whose treasure lies at the title's position; the wrong one the other panel.
WorkPlayerSupport::AnswerFinder WhichTable();
// Work 4: the cell at the title's position; the wrong one another cell.
WorkPlayerSupport::AnswerFinder TapCell();
// Work 5: forward on each selector until it names the treasure's label; the wrong one a step back at
// the first label, which moves nothing and is no miss.
WorkPlayerSupport::AnswerFinder Selectors();

}  // namespace MyProject::NumberCoordinateWorkFinders
