/*
 * Draws crosswords at random while avoiding answers already handed out, and checks task tables
 * against the pattern table. Get filters the rows by grade, compares them with the one shared list
 * and adds the chosen answer to it, so each draw affects later draws for other grades too.
 */
#include "Work/Scripts/Common/Core/Crossword/CrosswordUsedCharacters.h"

#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject::Crossword {

namespace {

// The reserved 5 is only starting capacity; the list grows past it when needed.
struct Memory {
    std::vector<std::string> used = [] {
        std::vector<std::string> list;
        list.reserve(5);
        return list;
    }();
};

std::vector<std::string>& List() { return PickerMemory::Run<Memory>().used; }

bool HasGrade(const WorkCrosswordPatternMasterTableObject& table, int grade) {
    return std::any_of(table.begin(), table.end(), [grade](const WorkCrosswordPatternMaster& row) { return row.Grade() == grade; });
}

}  // namespace

const WorkCrosswordPatternMaster& UsedCharacters::Get(const WorkCrosswordPatternMasterTableObject& table, int grade) {
    std::vector<const WorkCrosswordPatternMaster*> candidates;
    for (const WorkCrosswordPatternMaster& row : table)
        if (row.Grade() == grade) candidates.push_back(&row);
    // Without rows the draws below would never end.
    if (candidates.empty()) throw Platform::InvalidOperationException("Crossword.UsedCharacters: no crossword of grade " + std::to_string(grade));
    std::vector<std::string>& used = List();
    // Reads used afresh on each call, so it can be repeated after the list is shortened. Rows with
    // the same answer are closed together.
    auto pick = [&]() -> const WorkCrosswordPatternMaster* {
        std::vector<const WorkCrosswordPatternMaster*> open;
        for (const WorkCrosswordPatternMaster* row : candidates)
            if (std::find(used.begin(), used.end(), row->CorrectCharacter()) == used.end()) open.push_back(row);
        if (open.empty()) return nullptr;
        return open[static_cast<size_t>(NoRepeatDraw::IndexAtRandom(static_cast<int>(open.size())))];
    };
    const WorkCrosswordPatternMaster* row = pick();
    // Keeping the newest answer avoids an immediate repeat. With used い, あ and rows あ, い nothing
    // is open; the list shrinks to あ, い is drawn and the list becomes あ, い. If あ is the grade's
    // sole answer, the list has to be cleared below.
    if (!row && used.size() > 1) {
        used.erase(used.begin(), used.end() - 1);
        row = pick();
    }
    if (!row) {
        used.clear();
        row = pick();
    }
    // The row cannot be null here: with an empty list every candidate is open, and there is at
    // least one. The returned reference points into the caller's table.
    used.push_back(row->CorrectCharacter());
    return *row;
}

// This is the live list, not a copy; the next Get changes it and may shorten it.
const std::vector<std::string>& UsedCharacters::Used() { return List(); }

// Stops at the first task that fails. Once a table passes, Get finds rows for each of its grades
// in the same pattern table.
void CheckGrades(const WorkCrossword1MasterTableObject& tasks, const std::string& tasksName, const WorkCrosswordPatternMasterTableObject& patterns) {
    for (const WorkCrossword1Master& task : tasks)
        if (!HasGrade(patterns, task.Grade()))
            throw MasterDataException(tasksName + ": task " + std::to_string(task.TaskId()) + ": no crossword of grade " + std::to_string(task.Grade()));
}

}  // namespace MyProject::Crossword
