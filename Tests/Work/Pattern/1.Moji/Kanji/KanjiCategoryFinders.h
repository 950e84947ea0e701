#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji category works.
namespace MyProject::KanjiCategoryFinders {

// Work 1: right, every button of the category in turn; wrong, one button outside it.
WorkPlayerSupport::AnswerFinder SelectAll();

}  // namespace MyProject::KanjiCategoryFinders
