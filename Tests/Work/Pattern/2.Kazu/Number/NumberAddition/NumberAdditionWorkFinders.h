#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the addition works, from the numbers their screens show.
namespace MyProject::NumberAdditionWorkFinders {

// Layout 1: the button of the two groups' counts added.
WorkPlayerSupport::AnswerFinder Layout1();
// Layout 2: yes when the two counts make the number the title asks about, no otherwise.
WorkPlayerSupport::AnswerFinder Layout2();
// Layout 3: the addition whose two numbers make the number the title asks about.
WorkPlayerSupport::AnswerFinder Layout3();

// The first whole number the header's title marks as emphasised; -1 when there is none.
int EmphasisedNumberInTitle();

}  // namespace MyProject::NumberAdditionWorkFinders
