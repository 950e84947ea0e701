#pragma once
#include "Tests/Support/WorkPlayer/HoleFinder.h"

// How the work player answers the table picture work: a card belongs in the emptied cell of its kana.
namespace MyProject::CharacterTablePictureWorkFinder {

WorkPlayerSupport::Holes Holes();
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::CharacterTablePictureWorkFinder
