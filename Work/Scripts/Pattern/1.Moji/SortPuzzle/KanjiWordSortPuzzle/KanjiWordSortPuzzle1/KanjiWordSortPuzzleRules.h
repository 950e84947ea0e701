#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class KanjiRubyData;
class KanjiWordMaster;
class WorkKanjiWordSortPuzzle1Master;
}  // namespace MyProject

// The rules of the kanji word sort puzzle apart from its screen: which words its task rows may hold
// and when a row of cards reads as the word.
namespace MyProject::KanjiWordSortPuzzleRules {

// Throws InvalidOperationException naming the table, the task and the word of the first row with no
// words, a word with no order but its own (one character, or one character repeated), a word not in
// kanji_word, or a word without one piece per character.
void Validate(const MasterTableObject<WorkKanjiWordSortPuzzle1Master>& table, const std::string& tableName);

// Whether the pieces in the order shown (indexes into the word's pieces) spell the word: the
// characters and, for a character that comes twice, the readings too.
bool Spells(const std::vector<KanjiRubyData>& pieces, const std::vector<int>& shown);

}  // namespace MyProject::KanjiWordSortPuzzleRules
