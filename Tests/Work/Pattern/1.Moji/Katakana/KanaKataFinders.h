#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the katakana selection works.
namespace MyProject::KanaKataWorks {

// The select-all-katakana buttons: right, every katakana; wrong, one hiragana.
WorkPlayerSupport::AnswerFinder KatakanaButtons();

}  // namespace MyProject::KanaKataWorks
