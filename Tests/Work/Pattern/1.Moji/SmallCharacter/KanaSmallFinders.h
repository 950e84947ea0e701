#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the small kana, different-kana and same-hiragana works.
namespace MyProject::KanaSmallFinders {

// The small kana line screen: right, a line from the picture to the word whose kana is small at the
// first place the two words differ; wrong, to the other word.
WorkPlayerSupport::AnswerFinder SmallNameLines();
// The different-kana grid: right, the button of the different kana; wrong, a copy of the repeated one.
WorkPlayerSupport::AnswerFinder DifferentKana();

}  // namespace MyProject::KanaSmallFinders
