#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// The level player's answers of each kana family on KanaFillController, the one controller their levels
// share; KanaFillFinder.cpp registers it with the family told by the template's drawer.
namespace MyProject::KanaFillFinders {

WorkPlayerSupport::AnswerFinder CharacterFill();
WorkPlayerSupport::AnswerFinder CharacterSmall();
WorkPlayerSupport::AnswerFinder CharacterLongVowel();

}  // namespace MyProject::KanaFillFinders
