/*
 * Checks the task and sentence tables and draws the sentence for a task. Pick takes both tables
 * from SetTables if they were given, else from the setup data, and has the task row looked up with
 * Validate as its check. It then draws a category of that row and a sentence whose right kana is
 * that category. Validate makes sure beforehand that neither draw starts from an empty list.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Common/LongVowelSmallCharacterPatterns.h"

#include <algorithm>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject {

namespace {
using Pattern = WorkLongVowelSmallCharacter1PatternMaster;

// The category is matched against the sentence's right kana. The pointers lead into the table, so
// they are good only as long as it lives.
std::vector<const Pattern*> OfCategory(const LongVowelSmallCharacterPatterns::PatternTable& patterns, const std::string& category) {
    std::vector<const Pattern*> out;
    for (const Pattern& pattern : patterns)
        if (pattern.Correct() == category) out.push_back(&pattern);
    return out;
}
}  // namespace

void LongVowelSmallCharacterPatterns::Validate(const Table& table, const PatternTable& patterns, const std::string& tableName) {
    for (const Pattern& pattern : patterns) {
        const std::string where = tableName + " sentence \"" + pattern.Text() + "\": ";
        const std::vector<std::string> characters = MasterText::Characters(pattern.Text());
        // The marker is where the right or the wrong kana goes in: with a count of 0 there is no
        // place for it, with 2 the place is not clear.
        if (std::count(characters.begin(), characters.end(), Pattern::MARKER) != 1) throw Platform::InvalidOperationException(where + "needs one \"x\"");
        // One kana each keeps the positions in the sentence the same whichever form is filled in,
        // and two different ones keep the right and wrong sentences apart.
        if (MasterText::Length(pattern.Correct()) != 1 || MasterText::Length(pattern.Incorrect()) != 1 || pattern.Correct() == pattern.Incorrect())
            throw Platform::InvalidOperationException(where + "the right and the wrong form must be two different kana");
    }
    // Sentences are checked before tasks, so a task error is raised only when the sentences
    // themselves are in order.
    for (const WorkLongVowelSmallCharacter1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.Categories().empty()) throw Platform::InvalidOperationException(where + "no category");
        for (const std::string& category : row.Categories())
            if (OfCategory(patterns, category).empty()) throw Platform::InvalidOperationException(where + "no sentence is right with " + category);
    }
}

// Neither pointer may be null. The check comes before the assignments, so tables that fail it
// leave the earlier ones in place.
void LongVowelSmallCharacterPatterns::SetTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns) {
    Validate(*table, *patterns, "the given task table");
    m_table = std::move(table);
    m_patterns = std::move(patterns);
}

const WorkLongVowelSmallCharacter1PatternMaster& LongVowelSmallCharacterPatterns::Pick(const WorkMixPatternSetupData& setupData) {
    // The tables count as given only as a pair, so a task row is not combined with sentences from
    // another source.
    const bool given = m_table && m_patterns;
    const PatternTable& patterns = given ? *m_patterns : setupData.Tables().Get<WorkLongVowelSmallCharacter1PatternMaster>("sentences");
    // Fits the three-argument check to the two arguments the lookup passes. The sentences are
    // captured by reference, so this must not be kept beyond the call.
    const auto validate = [&patterns](const Table& table, const std::string& name) { Validate(table, patterns, name); };
    const WorkLongVowelSmallCharacter1Master& row = given ? KanaTaskTable::FindTaskRow(m_table, setupData, validate)
                                                          : KanaTaskTable::FindTaskRow<WorkLongVowelSmallCharacter1Master>(setupData, validate);
    // Drawing the category first means that one with many sentences does not come up more often
    // because of that.
    const std::string category = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Categories());
    // The list is temporary, but its pointers lead into the table, so the reference returned does
    // not depend on it.
    return *UsedPatternMasters::Get(OfCategory(patterns, category));
}

}  // namespace MyProject
