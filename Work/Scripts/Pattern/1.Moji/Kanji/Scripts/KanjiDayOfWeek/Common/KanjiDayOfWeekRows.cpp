/*
 * Checks the task rows of the weekday works and throws at the first row that a work could not use.
 * The public checks combine a few shared helpers: weekday kanji, equal list lengths, and a count
 * of wrong entries that differ from the right answer. IncorrectKanjis is read differently by each
 * check: as kanji, as words or as readings.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekRows.h"

#include <algorithm>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.h"

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekRows {

namespace {

// Being noreturn, it lets callers go on as if the failed condition cannot hold, as FirstReading
// does with its pointer.
[[noreturn]] void Fail(const std::string& name, const WorkKanjiMissionMaster& row, const std::string& fault) {
    throw MasterDataException(name + ": task " + std::to_string(row.TaskId()) + ": " + fault);
}

// How many entries of list differ from value.
int Others(const std::vector<std::string>& list, const std::string& value) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const std::string& e) { return e != value; }));
}

// Uses the conversion itself as the test, so the check accepts exactly the kanji that can later be
// turned into a column. Its exception is replaced by one that names the table and the task.
void CheckDaysOf(const WorkKanjiMissionMaster& row, const std::string& name) {
    for (const std::string& kanji : row.Kanjis()) {
        try {
            KanjiDayOfWeekUtils::KanjiToDayOfWeek(kanji);
        } catch (const Platform::ArgumentOutOfRangeException&) {
            Fail(name, row, kanji + " is no weekday kanji");
        }
    }
}

// Works draw one index for both lists, so a shorter word list would be read past its end.
void CheckPaired(const WorkKanjiMissionMaster& row, const std::string& name) {
    if (row.KanjiWords().size() != row.Kanjis().size())
        Fail(name, row, std::to_string(row.Kanjis().size()) + " days but " + std::to_string(row.KanjiWords().size()) + " words");
}

// The reading of the word's first piece; a word without a row fails.
std::string FirstReading(const WorkKanjiMissionMaster& row, const std::string& word, const std::string& name) {
    const KanjiWordMaster* master = KanjiWordMasterTable::FindByKanjiWord(word);
    // Covers a row without pieces too, since front() on an empty list is undefined.
    if (!master || master->KanjiRubyDatas().empty()) Fail(name, row, "word " + word + " has no kanji_word row");
    return master->KanjiRubyDatas().front().Ruby().value_or("");
}

}  // namespace

void CheckDays(const Table& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) CheckDaysOf(row, name);
}

void CheckDaysWithWords(const Table& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        CheckDaysOf(row, name);
        CheckPaired(row, name);
        // One entry is drawn from this list at random, which needs at least one to draw from.
        if (row.HideIndexes().empty()) Fail(name, row, "no piece to hide");
    }
}

void CheckWrongKanjis(const Table& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        CheckDaysOf(row, name);
        // The list may contain the day itself, which does not count: for 月, the list 月, 火, 水
        // leaves two and passes, while 月, 火 leaves one and fails. Repeated entries are counted
        // separately.
        for (const std::string& kanji : row.Kanjis())
            if (Others(row.IncorrectKanjis(), kanji) < 2) Fail(name, row, "fewer than two wrong kanji beside " + kanji);
    }
}

void CheckWrongWords(const Table& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        CheckDaysOf(row, name);
        CheckPaired(row, name);
        // Every wrong word needs its row, not just one per task, as any of them may be drawn.
        for (const std::string& wrong : row.IncorrectKanjis())
            if (!KanjiWordMasterTable::FindByKanjiWord(wrong)) Fail(name, row, "wrong word " + wrong + " has no kanji_word row");
        // Tested for each word on its own, as a wrong entry may equal one of the task's words and
        // still serve beside another.
        for (const std::string& word : row.KanjiWords())
            if (Others(row.IncorrectKanjis(), word) < 1) Fail(name, row, "no wrong word beside " + word);
    }
}

// Here the wrong entries are readings, compared with the ruby of each word's first piece. Words
// and days are not required to pair up.
void CheckWrongReadings(const Table& table, const std::string& name) {
    for (const WorkKanjiMissionMaster& row : table.All()) {
        CheckDaysOf(row, name);
        for (const std::string& word : row.KanjiWords())
            if (Others(row.IncorrectKanjis(), FirstReading(row, word, name)) < 1) Fail(name, row, "no wrong reading beside " + word);
    }
}

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekRows
