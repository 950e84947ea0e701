#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the block-shape and square-painting works, read off the blocks and
// squares on screen.
namespace MyProject::CountingBlockFinders {

// Same count as the sample: right, the button with as many blocks as the sample; wrong, the other.
WorkPlayerSupport::AnswerFinder SameAsSample();
// More (title "おおい") or fewer than the sample: right, the button on the asked side; wrong, the other.
WorkPlayerSupport::AnswerFinder MoreOrFewerThanSample();
// The most or fewest of the panels: right, the answer under a panel of the extreme count; wrong, one
// under another count.
WorkPlayerSupport::AnswerFinder MostOrFewest();
// Same or different: right, "Answers/Same" when every panel holds as many blocks, else "Answers/Different".
WorkPlayerSupport::AnswerFinder SameOrDifferent();
// Painting in order: right, a touch on every square by its number from the smallest; wrong, a touch on
// the square after the next, which shakes and paints nothing (no miss).
WorkPlayerSupport::AnswerFinder PaintInOrder();
// Painting by comparison: right, a touch on every square whose painting is wrong (the squares smaller or
// larger than the title's base number to paint, the others to clear); wrong, a touch that paints one of
// the others, which the screen takes without a miss.
WorkPlayerSupport::AnswerFinder PaintByComparison();
// Kana painting: the same over the squares showing the title's kana.
WorkPlayerSupport::AnswerFinder PaintKana();

}  // namespace MyProject::CountingBlockFinders
