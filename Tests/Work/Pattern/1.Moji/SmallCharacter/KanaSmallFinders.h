#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the small kana, different-kana and same-hiragana works.
namespace MyProject::KanaSmallFinders {

// The small kana line screen: right, a line from the picture to the word whose kana is small at the
// first place the two words differ; wrong, to the other word.
WorkPlayerSupport::AnswerFinder SmallNameLines();
// The different-kana grid: right, the button of the different kana; wrong, a copy of the repeated one.
WorkPlayerSupport::AnswerFinder DifferentKana();
// The same-hiragana cards: right, every card of the sample's hiragana into a slot of its own; wrong,
// one card of another hiragana into the first slot.
WorkPlayerSupport::AnswerFinder SameHiraganaCards();
// The same-hiragana lines: right, from the left panel whose hiragana stands at the right to that
// panel; wrong, from it to the other right panel.
WorkPlayerSupport::AnswerFinder SameHiraganaLines();

}  // namespace MyProject::KanaSmallFinders
