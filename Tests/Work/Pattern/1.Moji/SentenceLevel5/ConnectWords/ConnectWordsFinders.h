#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ConnectWordsWorks {

// A line from each sentence's dot to the dot of its word; the wrong answer, one line from the first
// sentence to the other word.
WorkPlayerSupport::AnswerFinder SentenceLines();

}  // namespace MyProject::ConnectWordsWorks
