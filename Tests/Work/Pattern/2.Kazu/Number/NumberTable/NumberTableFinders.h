#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the shape-and-colour tables, read off the live nodes of the task: the
// shapes of the field by picture and colour, the row headings' pictures, the column headings' names,
// the numbers in the cells and the title.
namespace MyProject::NumberTableFinders {

// The number button of the "？" cell's shapes, or another.
WorkPlayerSupport::AnswerFinder MissingCount();
// The cell whose number differs from its shapes, or one that matches them.
WorkPlayerSupport::AnswerFinder WrongCell();
// The number button of the cell the title names, or another.
WorkPlayerSupport::AnswerFinder NamedCell();
// The colour-and-shape button of the cell holding the title's number, or the other one.
WorkPlayerSupport::AnswerFinder CellOfCount();
// Each colour's card onto the box of the column whose counts are its shapes; wrong: a card onto the other box.
WorkPlayerSupport::AnswerFinder ColourHeadings();
// Those drags: every card onto its box, or (wrong) the first card onto the other box.
WorkPlayerSupport::Moves ColourHeadingMoves(Platform::Node* task, bool right);

}  // namespace MyProject::NumberTableFinders
