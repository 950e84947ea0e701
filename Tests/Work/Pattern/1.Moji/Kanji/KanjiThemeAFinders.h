#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the first share's theme kinds that no other finder serves.
namespace MyProject::KanjiThemeAFinders {

// KanjiThemeWords: right, each word to its reading (core 3) or picture to its word (core 5); wrong,
// the first word to another.
WorkPlayerSupport::AnswerFinder ConnectWords();
// KanjiThemeSpell: right, the reading's letters in order (an unmarked button of each); wrong, a letter
// that is not the next.
WorkPlayerSupport::AnswerFinder SpellReading();
// KanjiThemePicture: right, the picture of the kanji's word; wrong, another picture.
WorkPlayerSupport::AnswerFinder PictureOfKanji();

}  // namespace MyProject::KanjiThemeAFinders
