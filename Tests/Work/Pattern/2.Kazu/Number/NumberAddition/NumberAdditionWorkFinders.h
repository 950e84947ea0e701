#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the addition works, from the numbers their screens show.
namespace MyProject::NumberAdditionWorkFinders {

// Layout 1: the button of the two groups' counts added.
WorkPlayerSupport::AnswerFinder Layout1();
// Layout 2: yes when the two counts make the number the title asks about, no otherwise.
WorkPlayerSupport::AnswerFinder Layout2();
// Layout 3: the addition whose two numbers make the number the title asks about.
WorkPlayerSupport::AnswerFinder Layout3();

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

// The first whole number the header's title marks as emphasised; -1 when there is none.
int EmphasisedNumberInTitle();
// The first whole number a title text marks as emphasised; -1 when there is none.
int EmphasisedNumber(const std::string& titleText);

}  // namespace MyProject::NumberAdditionWorkFinders
