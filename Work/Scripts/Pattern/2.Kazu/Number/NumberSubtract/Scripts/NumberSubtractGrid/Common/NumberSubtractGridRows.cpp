#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"
#include <string>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberSubtractGrid::GridRows {

Shape ShapeOf(const WorkNumberSubtractGrid1Master& master) { return {master.Column(), master.Row(), master.AnswerCount(), master.ChoiceCount()}; }

namespace {
// Wrong numbers every asked value has beside it within the bounds the grid works pass.
constexpr int kSureWrongNumbers = 2;

const char* Fault(const WorkNumberSubtractGrid1Master& master, Screen screen) {
    const Shape s = ShapeOf(master);
    if (s.column < 1 || s.column > 2 || s.row < 1 || s.row > 2) return "the table needs 1 or 2 columns and rows";
    if (master.LeftNumbers().empty()) return "no left numbers to draw from";
    switch (screen) {
        case Screen::Tap:
            if (s.answerCount != 1 || s.choiceCount < 2 || s.choiceCount - s.answerCount > kSureWrongNumbers)
                return "one asked cell and 2 or 3 buttons fill every button";
            break;
        case Screen::Drag:
            if (s.answerCount < 1 || s.answerCount > s.column * s.row) return "the hidden cells must be within the table";
            if (s.choiceCount < s.answerCount || s.choiceCount - s.answerCount > kSureWrongNumbers)
                return "a card for every hidden cell and at most 2 wrong ones fill every card";
            break;
        case Screen::WrongCell:
        case Screen::Handwriting:
            break;
    }
    return nullptr;
}
}  // namespace

void Check(const std::vector<WorkNumberSubtractGrid1Master>& rows, Screen screen) {
    for (const WorkNumberSubtractGrid1Master& row : rows)
        if (const char* fault = Fault(row, screen))
            throw Platform::InvalidOperationException("subtraction grid task row " + std::to_string(row.TaskId()) + " (AnswerCount " +
                                                      std::to_string(row.AnswerCount()) + ", ChoiceCount " + std::to_string(row.ChoiceCount()) +
                                                      ", " + std::to_string(row.Column()) + " x " + std::to_string(row.Row()) + "): " + fault);
}

}  // namespace MyProject::NumberSubtractGrid::GridRows
