#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the addition works, from the numbers their screens show.
namespace MyProject::NumberAdditionWorkFinders {

// Layout 1: the button of the two groups' counts added.
WorkPlayerSupport::AnswerFinder Layout1();
// Layout 2: yes when the two counts make the number the title asks about, no otherwise.
WorkPlayerSupport::AnswerFinder Layout2();
// Layout 3: the addition whose two numbers make the number the title asks about.
WorkPlayerSupport::AnswerFinder Layout3();

// The picture button with as many pictures as the total shown at totalPath is more than the number at
// leftPath (the wrong one: any other shown button).
WorkPlayerSupport::AnswerFinder PictureButtons(std::string totalPath, std::string leftPath);
// Layout 8: the button with as many pictures as the total shown lacks beside the left group.
WorkPlayerSupport::AnswerFinder Layout8();
// Layout 9: the button of the asked total less the left number.
WorkPlayerSupport::AnswerFinder Layout9();
// Layout 13: the button of the sentence's total less its left number.
WorkPlayerSupport::AnswerFinder Layout13();
// Layouts 24 and 27: the button of the formula's sum.
WorkPlayerSupport::AnswerFinder FormulaSum();
// Layout 32: the button of how many more the larger number is.
WorkPlayerSupport::AnswerFinder Layout32();

// Layout 6: plus until the count fills the slots.
WorkPlayerSupport::AnswerFinder Layout6();
// Layout 7: the card of the total less the left number dragged onto the drop place.
WorkPlayerSupport::AnswerFinder Layout7();
// Layout 11: the card of the asked total less the left number dragged onto the drop place.
WorkPlayerSupport::AnswerFinder Layout11();
// Layout 12: the two buttons whose numbers make the asked total (a wrong one: the third).
WorkPlayerSupport::AnswerFinder Layout12();
// Layout 14: the two cards that make the asked total, one onto each place (a wrong one: the third).
WorkPlayerSupport::AnswerFinder Layout14();
// Layout 17: plus from 0 until the counter is the total less the left part.
WorkPlayerSupport::AnswerFinder Layout17();
// Layout 22: plus until the formula's total is the asked one.
WorkPlayerSupport::AnswerFinder Layout22();
// Layout 26: plus as many times as the asked number to count on.
WorkPlayerSupport::AnswerFinder Layout26();
// Layout 44: the arrow dragged to the numeral of the sum (a wrong one: the numeral after it).
WorkPlayerSupport::AnswerFinder Layout44();

// The first whole number the header's title marks as emphasised; -1 when there is none.
int EmphasisedNumberInTitle();
// The first whole number a title text marks as emphasised; -1 when there is none.
int EmphasisedNumber(const std::string& titleText);
// Every whole number it marks so, in order.
std::vector<int> EmphasisedNumbers(const std::string& titleText);
// The header's title text on screen; empty when there is none.
std::string TitleText();

// Layout 20: the button of the formula's total less its left part.
WorkPlayerSupport::AnswerFinder Layout20();

// A path of a layout: under the child "Core" of a work's own template, or under the task itself when
// the task is a row of the layout's kind (its template is the layout).
std::string InCorePath(Platform::Node* task, const std::string& path);

}  // namespace MyProject::NumberAdditionWorkFinders
