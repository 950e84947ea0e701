#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the sentence-to-picture works.
namespace MyProject::SentencePictureWorks {

// Right: the panel showing the row's right picture; wrong: the other panel.
WorkPlayerSupport::AnswerFinder SpritePanels();
WorkPlayerSupport::AnswerFinder ComparePanels();

}  // namespace MyProject::SentencePictureWorks
