#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// The select-any screens as the work player finds their answers.
namespace MyProject::SelectAnyCharacterFinders {

// The tap screen: right, every character button; wrong, a picture (or else a numeral) button.
WorkPlayerSupport::AnswerFinder Taps();
// The drag screen: right, every character card to its slot; wrong, a picture (or else a numeral)
// card to the first slot.
WorkPlayerSupport::AnswerFinder Cards();

}  // namespace MyProject::SelectAnyCharacterFinders
