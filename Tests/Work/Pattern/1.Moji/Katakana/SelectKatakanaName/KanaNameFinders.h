#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the name works.
namespace MyProject::KanaNameWorks {

// The pictures under a name: right, the picture the name was given for; wrong, any other.
WorkPlayerSupport::AnswerFinder NamedPicture();
// The first-katakana pictures: right, the one whose name begins with the title's letter; wrong, another.
WorkPlayerSupport::AnswerFinder FirstKatakana();
// The circle's katakana among the letters: right, its button; wrong, another letter.
WorkPlayerSupport::AnswerFinder CircleKatakana();
// One picture and two names: right, a line from the picture to its own name; wrong, to the other.
WorkPlayerSupport::AnswerFinder OwnName();

}  // namespace MyProject::KanaNameWorks
