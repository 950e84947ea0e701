/*
 * Finds and checks the table row for two crossword screens, loads its pictures in random order and
 * chooses its title. Draw hands ValidateTasks to the task lookup as the check to run, then turns
 * an unused id of the found task into a row. Each screen calls Draw first and passes the row on to
 * the other two functions.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/Common/SentenceCrosswordTask.h"

#include <algorithm>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Master/Generated/Scripts/Runtime/WorkSentenceCrossword1PatternMaster.h"

namespace MyProject::SentenceCrossword {

namespace {

// Builds the grid from the row just to question it, and throws at the first fault. The caller's
// prefix in where tells which row is meant.
void ValidateCrossword(const WorkSentenceCrossword1PatternMaster& row, const std::string& where, bool needsCards) {
    const CrosswordData grid(row.EmptyIndex(), row.Table(), false);
    // The range tests stand before CorrectCharacter(), so the character is not asked for when the
    // index lies outside the grid. With a Count() of 9, the indexes 0 to 8 pass these tests.
    if (row.EmptyIndex() < 0 || row.EmptyIndex() >= grid.Count() || CrosswordData::IsHole(grid.CorrectCharacter()))
        throw Platform::InvalidOperationException(where + "the empty index " + std::to_string(row.EmptyIndex()) + " names no character of the grid");
    // The handwriting crossword passes false: it has no cards, so its wrong hiragana are not
    // looked at.
    if (!needsCards) return;
    const auto& wrong = row.IncorrectHiraganas();
    // The right character may stand in the list but does not count. If "a" is right, the list a,
    // b, c gives 2 and passes, while a, a, b gives 1 and throws.
    if (std::count_if(wrong.begin(), wrong.end(), [&](const std::string& c) { return c != grid.CorrectCharacter(); }) < 2)
        throw Platform::InvalidOperationException(where + "fewer than two wrong hiragana other than \"" + grid.CorrectCharacter() + "\"");
}

}  // namespace

void ValidateTasks(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns, const std::string& patternTableName,
                   bool needsCards) {
    KanaTaskTable::CheckUniquePatternIds(patterns, patternTableName);
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no crossword");
        for (int id : task.PatternIds()) {
            const WorkSentenceCrossword1PatternMaster* row = KanaTaskTable::PatternRowIn(patterns, patternTableName, id);
            if (!row) throw Platform::InvalidOperationException(where + "no crossword " + std::to_string(id) + " in " + patternTableName);
            // The prefix grows with the depth, so after the table's name a message goes on like
            // "task 3: crossword 12: ".
            ValidateCrossword(*row, where + "crossword " + std::to_string(id) + ": ", needsCards);
        }
    }
}

// The result refers to a row inside the setup's table, so it holds no longer than that table does.
const WorkSentenceCrossword1PatternMaster& Draw(const WorkMixPatternSetupData& setupData, bool needsCards) {
    const PatternTable& patterns = setupData.Tables().Get<WorkSentenceCrossword1PatternMaster>("patterns");
    const std::string patternTableName = setupData.Row().TablePath("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setupData, [&](const TaskTable& tasks, const std::string& name) {
        ValidateTasks(tasks, name, patterns, patternTableName, needsCards);
    });
    // The result is dereferenced without a test because ValidateTasks throws on a task id that has
    // no row.
    return *KanaTaskTable::PatternRowIn(patterns, patternTableName, UsedPatternIds::GetUnusedPatternId(task));
}

// The row is taken by reference into a coroutine, so it must last until the loading ends. The
// shuffle changes this call's own list and leaves the row as it is.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadShuffledSpritesAsync(const WorkSentenceCrossword1PatternMaster& row,
                                                                                      const Platform::Component* owner) {
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(row, owner);
    Sorvel::EnumerableExtensionMethods::Shuffle(sprites);
    co_return sprites;
}

// ValidateTasks does not look at the word type, so a new type needs a case here.
const char* TitleCase(const WorkSentenceCrossword1PatternMaster& row) {
    switch (row.WordType()) {
        case MyProject::WordType::ADJECTIVE: return "adjective";
        case MyProject::WordType::VERB: return "verb";
        default: throw Platform::ArgumentOutOfRangeException("sentence crossword " + std::to_string(row.PatternId()) + ": no title for its word type");
    }
}

}  // namespace MyProject::SentenceCrossword
