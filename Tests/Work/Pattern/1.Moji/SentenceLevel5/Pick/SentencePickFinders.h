#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the sentence choice and pairing works.
namespace MyProject::SentencePickFinders {

// One picture, two sentence buttons: right, the button showing the right sentence; wrong, the other.
WorkPlayerSupport::AnswerFinder OnePictureSentence();
// Two panels: right, the panel whose sentence reads right; wrong, the other panel.
WorkPlayerSupport::AnswerFinder TwoPictureSentence();
// Two pairs ending in one verb: right, the pair whose own verb it is; wrong, the other pair.
WorkPlayerSupport::AnswerFinder VerbPairs();
// Two pairs of one row ending in one adjective: right, the pair whose own adjective it is; wrong, the other.
WorkPlayerSupport::AnswerFinder AdjectivePairs();
// Two pictures with their sentences: right, the one of the time word the title names; wrong, the other.
WorkPlayerSupport::AnswerFinder TimeSentences();

}  // namespace MyProject::SentencePickFinders
