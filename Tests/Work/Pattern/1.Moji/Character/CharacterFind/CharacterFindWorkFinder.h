#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the find-the-name work (Work/CharacterFind).
namespace MyProject::CharacterFindWorks {

// Right: the name's kana in the grid in reading order; wrong: a kana that is not in the name.
WorkPlayerSupport::AnswerFinder NameInGrid();

}  // namespace MyProject::CharacterFindWorks
