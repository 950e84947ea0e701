#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class KanjiRubyData;
class KanjiWordMaster;
}  // namespace MyProject

// How the work player answers the kanji theme works with screens of their own (reading choice,
// word fill, kanji finding, written-form choice, kanji writing, picture-to-word lines).
namespace MyProject::KanjiOwnCFinders {

// The reading choice: right is the button that shows the reading over the kanji (hidden until the
// right answer), wrong another one.
WorkPlayerSupport::AnswerFinder ReadingChoice();

// Whether a card's text shows the piece: its kanji, and its reading where it has one.
bool CarriesPiece(const Platform::TextMesh& text, const KanjiRubyData& piece);
// The word the fill works handed to kanji core 8 on the task's screen; nullptr when none.
const KanjiWordMaster* FillWord(Platform::Node* task);
// The word fill: right drags every card into a gap whose piece it carries, wrong a card into a gap it
// does not fit (a wrong kanji where there is one).
WorkPlayerSupport::AnswerFinder FillGaps();
// Every kanji of two words: right taps each kanji of both words, wrong a kana.
WorkPlayerSupport::AnswerFinder EveryKanji();
// The word written with kanji: right is the button that shows the word as the kanji table writes it.
WorkPlayerSupport::AnswerFinder WrittenWithKanji();
// The kanji of a word written by hand: right writes the asked kanji on the canvas, wrong another
// character of the word, which the canvas takes as a retry.
WorkPlayerSupport::AnswerFinder WriteWordKanji();
// The people pictures joined to their words: right joins each picture's dot to its word's, wrong the
// first picture to the other word.
WorkPlayerSupport::AnswerFinder PictureToWord();

}  // namespace MyProject::KanjiOwnCFinders
