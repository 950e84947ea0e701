#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::DragWordWorks {

// The drag-the-word screen: the right answer drops every card into the blank of its word, blank by
// blank; the wrong one drops a card into a blank of another word.
WorkPlayerSupport::AnswerFinder Cards();

}  // namespace MyProject::DragWordWorks
