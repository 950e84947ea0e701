#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the multi-kanji and hidden-kanji works.
namespace MyProject::KanjiMultiFinders {

// The word written in kanji: right, the button of the word as written; wrong, the one with two kanji exchanged.
WorkPlayerSupport::AnswerFinder WrittenWord();
// The hidden kanji: right, the button of the kanji under the covers; wrong, another.
WorkPlayerSupport::AnswerFinder HiddenKanji();

}  // namespace MyProject::KanjiMultiFinders
