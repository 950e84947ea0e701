#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class WorkKanjiMissionMaster;
class WorkKanjiMoneyCoin1Master;
class WorkKanjiNumberChange1PatternMaster;
class WorkTaskPatternMaster;

// The task and pattern tables of the number, money, weekday and position kanji works. A work reads
// its row's tables and checks them once per work scene with these: the first row that does not hold
// up throws MasterDataException "<table>: task N: ..." (or "pattern N"). Every table's ids are distinct;
// the rows checked are the work's own (KanaTaskTable::OwnTasks).
namespace Kanji::KanjiNumberTables {

// The weekday, number and position tasks: some kanji, every word with a kanji_word row, a word paired
// with a kanji (as many words as kanji) holds it, and every place to hide lies inside every word.
void CheckMissionRows(const MasterTableObject<WorkKanjiMissionMaster>& table, const std::string& name);

// The money tasks: one kanji, held by the name of every money the task may ask; every value a coin
// or note; for each money asked a wrong money left to offer; the places asked inside each name.
void CheckMoneyCoinRows(const MasterTableObject<WorkKanjiMoneyCoin1Master>& table, const std::string& name);

// The number-change problems: a format of digits and x, y, z (each once, in that order), numbers for
// the placeholders such that the task's number and every wrong number lie in 0 to 999, and wrong
// kanji forms of numerals and the format's placeholders whose numbers have a numeral (1 to 10).
void CheckNumberChangePatternRows(const MasterTableObject<WorkKanjiNumberChange1PatternMaster>& table, const std::string& name);
// The number-change tasks: some pattern ids, each a row of the pattern table.
void CheckNumberChangeTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name,
                               const MasterTableObject<WorkKanjiNumberChange1PatternMaster>& patterns);

// Every way count numbers can be drawn from numbers for the placeholders, repeats included (the
// scene's picker starts over once the list is used up).
void EachDraw(const std::vector<int>& numbers, int count, const std::function<void(const std::vector<int>&)>& use);

// How many numbers a format draws: its placeholders x, y, z.
int PlaceholderCount(std::string_view format);
// The number of a digit format with x, y, z replaced by the decimal digits of drawn[0], [1], [2].
// ArgumentException when fewer numbers are drawn than the format names or the result is no number.
int FormatNumber(std::string_view format, std::span<const int> drawn);
// A kanji form with x, y, z replaced by the kanji numerals of the drawn numbers, by nothing below 1.
// ArgumentOutOfRangeException for a drawn number above 10.
std::string FormatKanji(std::string_view format, std::span<const int> drawn);

}  // namespace Kanji::KanjiNumberTables

}  // namespace MyProject
