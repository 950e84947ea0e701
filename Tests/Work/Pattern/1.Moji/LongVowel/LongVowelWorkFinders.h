#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the long vowel works.
namespace MyProject::LongVowelWorks {

// The gap screen: right, the card of the open slot's kana onto it; wrong, the other card.
WorkPlayerSupport::AnswerFinder GapCards();
// The line screen: right, a line from the picture to the word written without "ー"; wrong, to the
// word written as it sounds.
WorkPlayerSupport::AnswerFinder Lines();

}  // namespace MyProject::LongVowelWorks
