#include "Tests/ComprehensionTest/SentenceAdjective/SentenceAdjectiveFinder.h"
#include "Tests/ComprehensionTest/SentenceChoice/SentenceChoiceFinder.h"

namespace MyProject::SentenceAdjectiveFinders {

// Every level but the written one is a sentence tests' shared screen: the blank, the column, the cards.
Platform::Node* Choice(Platform::Node* task, bool isRight) { return SentenceChoiceFinders::Choice(task, isRight); }

}  // namespace MyProject::SentenceAdjectiveFinders
