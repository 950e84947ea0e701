#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {
class KanjiWordMaster;
class WorkKanjiMissionMaster;
}  // namespace MyProject

// What the works that fill a word's gaps on kanji core 8 share: the word rows of a task row, checked
// at load, and the kanji pieces of a word. Faults throw MasterDataException "<table>: task N: <fault>".
namespace MyProject::Kanji::KanjiFillWordRows {

// The kanji_word row of a string of the task row; none: refused.
const KanjiWordMaster& WordRow(const std::string& name, const WorkKanjiMissionMaster& row, const std::string& word);
// Every word of the task row: a kanji_word row holding a kanji; and at least one word.
void CheckWords(const std::string& name, const WorkKanjiMissionMaster& row);
// Whether a piece is a kanji (neither all hiragana nor all katakana).
bool IsKanji(const KanjiRubyData& piece);
// The positions of the word's pieces that equal one of pieces, ascending.
std::vector<int> PlacesOf(const KanjiWordMaster& word, const std::vector<KanjiRubyData>& pieces);

}  // namespace MyProject::Kanji::KanjiFillWordRows
