#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the name works.
namespace MyProject::KanaNameWorks {

// The pictures under a name: right, the picture the name was given for; wrong, any other.
WorkPlayerSupport::AnswerFinder NamedPicture();

}  // namespace MyProject::KanaNameWorks
