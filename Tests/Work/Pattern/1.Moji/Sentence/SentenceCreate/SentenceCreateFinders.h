#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the sentence-building works.
namespace MyProject::SentenceCreateWorks {

// Right: the part cards in the sentence's order; wrong: the second part while the first is expected.
WorkPlayerSupport::AnswerFinder Parts();
// Right: the card that shows the drawn verb's sentence; wrong: the other card.
WorkPlayerSupport::AnswerFinder Sentences();
// Right: the picture of the verb whose sentence is shown on top; wrong: the other picture.
WorkPlayerSupport::AnswerFinder Pictures();

}  // namespace MyProject::SentenceCreateWorks
