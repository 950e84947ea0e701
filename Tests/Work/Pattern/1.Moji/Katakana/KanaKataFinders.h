#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the katakana selection works.
namespace MyProject::KanaKataWorks {

// The select-all-katakana buttons: right, every katakana; wrong, one hiragana.
WorkPlayerSupport::AnswerFinder KatakanaButtons();
// The two pictures with names: right, the one named in katakana; wrong, the other.
WorkPlayerSupport::AnswerFinder KatakanaNamedPicture();
// The choose-the-name screen: right, the right name's card onto the picture; wrong, the other card.
WorkPlayerSupport::AnswerFinder NameCardOntoPicture();

}  // namespace MyProject::KanaKataWorks
