#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the word problems built from number cards. It reads the screen as a
// child does: the sign, the numbers shown, the cards' numbers and, where the cards alone leave the
// formula open (a subtraction's right number and result), the sentence's numbers in order
// (NumberSentenceFinders::SentenceNumbers).
namespace MyProject::SentenceCardFinders {

// Two boxes for the operands, the result shown: each card onto its box (a wrong one: a card onto a
// box it does not fit).
WorkPlayerSupport::AnswerFinder OperandBoxes();
// One box at a hidden operand: the card of the number under it (a wrong one: the other card).
WorkPlayerSupport::AnswerFinder HiddenOperandBox();
// Boxes for the operands and the result: each card onto its box (a wrong one: the largest card onto
// the first operand's box for an addition, onto the second's for a subtraction).
WorkPlayerSupport::AnswerFinder FormulaBoxes();

}  // namespace MyProject::SentenceCardFinders
