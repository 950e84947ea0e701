#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::MoneyWorkFinders {

// The yen value of a money name or amount ("１０えん", "10えん"); 0 when it holds no digit.
int YenOf(const std::string& text);

// The picking screen: the right answer taps every piece whose name the title marks, the wrong one a
// piece of another name.
WorkPlayerSupport::AnswerFinder Select();
// The largest-or-smallest screen: the right answer taps a piece of the largest (title "おおきい") or
// smallest value, the wrong one a piece of another value.
WorkPlayerSupport::AnswerFinder SelectLarge1();
// The learn-the-money screen: the right answer touches every piece; the wrong one touches one piece
// only, which is no miss and leaves the task open.
WorkPlayerSupport::AnswerFinder Basic();
// The how-much-in-all screens: the right answer taps the amount button ("Amounts/...") that reads the
// sum of the shown pieces, the wrong one another amount.
WorkPlayerSupport::AnswerFinder TotalAmount();

// The same-or-different screen: the right answer taps "Answers/Same" when the two panels' pieces add
// up to the same amount, else "Answers/Different"; the wrong one the other.
WorkPlayerSupport::AnswerFinder SameOrDifferent();
// The larger-or-smaller screen: the right answer taps the panel ("PanelN/Answer") whose pieces add up
// to the larger amount (title "おおきい") or the smaller, the wrong one the other panel.
WorkPlayerSupport::AnswerFinder LargerPanel();

// The pay-on-the-tray screen: the right answer drags pieces on and off the tray ("Tray") one at a time,
// reading the table again after each, until the pieces on it add up to the price ("Product/Price");
// the wrong one drags on pieces, largest first, until they add up to more than the price.
WorkPlayerSupport::AnswerFinder PayOnTray();
// The pay-on-the-tray screen's drags: a piece to place `slot` (0-7) of the tray or to a place left of
// the table. A dragged piece pushes what lies on its way, so a slot is a place of its own.
void DragOntoTray(Platform::Node* task, Platform::Node* piece, int slot);
void DragOffTray(Platform::Node* task, Platform::Node* piece, int slot);
// Whether the piece touches the tray's area, as the tray counts it.
bool OnTray(Platform::Node* task, Platform::Node* piece);

// The money sort puzzle: the cards ("...Cards/Card" copies) read their amounts ("Money/Amount"), the
// solved row the largest first.
WorkPlayerSupport::AnswerFinder SortByAmount();

// The sum of the face values of the shown pieces under node.
int ShownSum(Platform::Node* node);

}  // namespace MyProject::MoneyWorkFinders
