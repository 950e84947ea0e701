#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkSentenceWordCombine1PatternMaster;
class WorkRowTables;
}  // namespace MyProject

// What the word-order works take from a sentence row: the list the child puts in order, and why a
// row cannot make a task.
namespace MyProject::SentenceLevel5::WordCombine {

enum class Place { WORDS, PARTICLES };

// "words" or "particles", as a work row names it.
Place PlaceOf(const std::string& name);

// In sentence order: the words (with joinSpaces, a double space inside a word becomes one), or the
// particles without the empty one after the last word.
std::vector<std::string> PlacedList(const WorkSentenceWordCombine1PatternMaster& row, Place place, bool joinSpaces = false);

// Empty when the row can make a task of place; else why not. A card or button is told by its text, so
// two equal entries could not be told apart, and a list of one could not be shuffled out of order.
std::string Fault(const WorkSentenceWordCombine1PatternMaster& row, Place place);

// The row of the work row's "patterns" table, refused (MasterDataException naming both rows) when it
// is missing or cannot make a task of place.
const WorkSentenceWordCombine1PatternMaster& CheckedRow(WorkRowTables& tables, int patternId, Place place);

// The first entry equal to text, -1 when none is.
int IndexOf(const std::vector<std::string>& list, const std::string& text);

}  // namespace MyProject::SentenceLevel5::WordCombine
