#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ListenCountWorks {

// The money listening screen: after the listen, the coin set whose values add up to the amount on the
// hidden label (a wrong answer: the other set, one miss).
WorkPlayerSupport::AnswerFinder MoneySet();
// The counting listening screen: after the listen, the row with as many pictures as the asked number
// (a wrong answer: the other row, one miss).
WorkPlayerSupport::AnswerFinder CountedRow();
// The character listening screen: after the listen, the button showing the asked character (a wrong
// answer: another button, one miss).
WorkPlayerSupport::AnswerFinder HeardCharacter();
// The listen-select screens (money, character): listen button i is heard to its end, then answer
// button i is tapped, i the right choice (a wrong answer: the other choice, one miss).
WorkPlayerSupport::AnswerFinder MoneyListenSelect();
WorkPlayerSupport::AnswerFinder CharacterListenSelect();

}  // namespace MyProject::ListenCountWorks
