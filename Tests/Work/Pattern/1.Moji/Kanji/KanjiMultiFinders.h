#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the multi-kanji works.
namespace MyProject::KanjiMultiFinders {

// The word written in kanji: right, the button of the word as written; wrong, the one with two kanji exchanged.
WorkPlayerSupport::AnswerFinder WrittenWord();

}  // namespace MyProject::KanjiMultiFinders
