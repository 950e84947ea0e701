#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkKanjiMissionMaster;
}

// What each weekday work asks of its task rows beyond the kanji task rows' common check; each throws
// MasterDataException "<table>: task N: ..." at the first row that does not hold up, once per work scene.
namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekRows {

using Table = MasterTableObject<WorkKanjiMissionMaster>;

// Every kanji a weekday kanji.
void CheckDays(const Table& table, const std::string& name);
// The days with their words paired one to one (a day and its word are drawn at one index), and some
// piece of the word to hide.
void CheckDaysWithWords(const Table& table, const std::string& name);
// Two wrong kanji beside each day.
void CheckWrongKanjis(const Table& table, const std::string& name);
// The days with their words paired, and beside each word a wrong word with a kanji_word row.
void CheckWrongWords(const Table& table, const std::string& name);
// Beside each word a wrong reading of its first kanji.
void CheckWrongReadings(const Table& table, const std::string& name);

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekRows
