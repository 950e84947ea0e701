#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji theme works with screens of their own (reading choice,
// word fill, kanji finding, written-form choice, kanji writing, picture-to-word lines).
namespace MyProject::KanjiOwnCFinders {

// The reading choice: right is the button that shows the reading over the kanji (hidden until the
// right answer), wrong another one.
WorkPlayerSupport::AnswerFinder ReadingChoice();

}  // namespace MyProject::KanjiOwnCFinders
