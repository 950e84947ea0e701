#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the voiced-mark, wrong-kana and fill-hiragana works.
namespace MyProject::KanaVoicedWorks {

// The marked-kana buttons: right, every button of the marked kana; wrong, one of the plain kana.
WorkPlayerSupport::AnswerFinder MarkedButtons();
// The line screen: right, from the picture to its name as written; wrong, to the other word.
WorkPlayerSupport::AnswerFinder NameLine();
// One or two names with a kana turned over: right, that kana; wrong, another kana of a name.
WorkPlayerSupport::AnswerFinder TurnedKana();
WorkPlayerSupport::AnswerFinder TurnedKanaOfTwo();
// The written gap: right, the asked kana; wrong, the other kana of the pair (the mark added or left out).
WorkPlayerSupport::AnswerFinder WrittenPair();
// The circle's kana among the buttons: right, its button; wrong, another.
WorkPlayerSupport::AnswerFinder CircleKana();

}  // namespace MyProject::KanaVoicedWorks
