#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kana table works.
namespace MyProject::CharacterTableWorkFinders {

// The card of the blank cell's kana (or, for a miss, another card) dragged onto the blank.
WorkPlayerSupport::AnswerFinder Select();
// The cell of the kana the title names (or another cell) tapped.
WorkPlayerSupport::AnswerFinder Find();

}  // namespace MyProject::CharacterTableWorkFinders
