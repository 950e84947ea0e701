#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the long vowel and small kana sentence works.
namespace MyProject::LongVowelSmallCharacterWorks {

// Two sentence buttons: right, the one showing the rightly written sentence; wrong, the other.
WorkPlayerSupport::AnswerFinder ChooseSentence();
// A wrongly written sentence of tappable kana, found in the shipped sentence table by what it shows:
// right, its deciding kana; wrong, the first other kana.
WorkPlayerSupport::AnswerFinder WrongKana();

}  // namespace MyProject::LongVowelSmallCharacterWorks
