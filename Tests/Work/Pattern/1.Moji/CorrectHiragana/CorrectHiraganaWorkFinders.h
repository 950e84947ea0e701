#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the correct-hiragana works (the writing one plays with the handwriting finder).
namespace MyProject::CorrectHiraganaWorks {

// The sentence core: right, the kana at the blank of the shipped sentence shown; wrong, another kana.
WorkPlayerSupport::AnswerFinder WrongKana();
// The choice screen: right, the choice that is the shown sentence's right kana; wrong, the other.
WorkPlayerSupport::AnswerFinder Choices();

}  // namespace MyProject::CorrectHiraganaWorks
