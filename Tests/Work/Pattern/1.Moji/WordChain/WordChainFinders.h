#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the word chain and word finding works (Work/SentenceShiritori1,
// Work/Shiritori, Work/SentenceVerbFind1, Work/VerbSortPuzzle1).
namespace MyProject::WordChainFinders {

// The picture cards sorted into the shown chain's order; a card stands for its name.
WorkPlayerSupport::AnswerFinder PictureChain();
// The card of the hidden picture (or a wrong one) dragged onto the question mark.
WorkPlayerSupport::AnswerFinder ChainGap();
// The word's cells tapped in order; wrong: a filler cell.
WorkPlayerSupport::AnswerFinder GridWord();
// The verb's hiragana cards sorted to spell it.
WorkPlayerSupport::AnswerFinder VerbCards();

}  // namespace MyProject::WordChainFinders
