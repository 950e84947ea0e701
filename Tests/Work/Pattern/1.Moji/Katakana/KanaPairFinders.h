#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the same-reading kana works.
namespace MyProject::KanaPairWorks {

// The sample and its cards: right, the card of the sample's reading onto the sample; wrong, another card.
WorkPlayerSupport::AnswerFinder SampleCard();
// The coloured panels: right, every card onto the panel of its reading; wrong, one card onto another panel.
WorkPlayerSupport::AnswerFinder PairCards();
// The sample and its buttons: right, the button of the sample's reading; wrong, another.
WorkPlayerSupport::AnswerFinder SampleButton();
// The katakana name and its two hiragana forms: right, a line from the name to its form; wrong, to the changed one.
WorkPlayerSupport::AnswerFinder NameLine();

}  // namespace MyProject::KanaPairWorks
