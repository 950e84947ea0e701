/*
 * Checks the sentence and task tables and draws a sentence for a task. Validate makes sure that
 * each category a task lists has at least one usable sentence, and Pick relies on this when it
 * draws a category and then one of its sentences. Both find sentences through Candidates, so the
 * check and the draw apply the same filter. Tables given through SetTables take the place of those
 * that come with the setup data.
 */
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/Common/CorrectHiraganaPatterns.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject {

namespace {
using Pattern = WorkCorrectHiragana1PatternMaster;

// The pointers lead into the given table, so they hold only as long as that table lives and stays
// unchanged.
std::vector<const Pattern*> Candidates(const CorrectHiraganaPatterns::PatternTable& patterns, const std::string& category, bool isDraw) {
    std::vector<const Pattern*> out;
    for (const Pattern& pattern : patterns)
        if (pattern.Correct() == category && (!isDraw || pattern.IsDraw())) out.push_back(&pattern);
    return out;
}
}  // namespace

void CorrectHiraganaPatterns::Validate(const Table& table, const PatternTable& patterns, const std::string& tableName, bool isDraw) {
    for (const Pattern& pattern : patterns) {
        const std::string where = tableName + " sentence \"" + pattern.Text() + "\": ";
        const std::vector<std::string> characters = MasterText::Characters(pattern.Text());
        // Counts whole characters of the sentence: "xさがお" gives 1 and passes, while none or two
        // markers are refused.
        if (std::count(characters.begin(), characters.end(), Pattern::MARKER) != 1) throw Platform::InvalidOperationException(where + "needs one \"x\"");
        if (MasterText::Length(pattern.Correct()) != 1 || MasterText::Length(pattern.Incorrect()) != 1 || pattern.Correct() == pattern.Incorrect())
            throw Platform::InvalidOperationException(where + "the right and the wrong kana must be two different kana");
    }
    for (const WorkCorrectHiragana1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.Categories().empty()) throw Platform::InvalidOperationException(where + "no category");
        // Tests each category rather than just one, because Pick may draw any of them.
        for (const std::string& category : row.Categories())
            if (Candidates(patterns, category, isDraw).empty())
                throw Platform::InvalidOperationException(where + (isDraw ? "no sentence to write is right with " : "no sentence is right with ") + category);
    }
}

void CorrectHiraganaPatterns::SetTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns) {
    // Checked before anything is stored, so a throw leaves the earlier tables in use. Both
    // pointers are dereferenced here and must not be null.
    Validate(*table, *patterns, KanaTaskTable::kGivenTable, m_isDraw);
    m_table = std::move(table);
    m_patterns = std::move(patterns);
}

const WorkCorrectHiragana1PatternMaster& CorrectHiraganaPatterns::Pick(const WorkMixPatternSetupData& setupData) {
    const bool given = m_table && m_patterns;
    // The result of Pick points into this table, so the table has to outlive the caller's use of
    // the sentence.
    const PatternTable& patterns = given ? *m_patterns : setupData.Tables().Get<Pattern>("sentences");
    // A local copy lets the lambda below do without capturing this.
    const bool isDraw = m_isDraw;
    const auto validate = [&patterns, isDraw](const Table& table, const std::string& name) { Validate(table, patterns, name, isDraw); };
    const WorkCorrectHiragana1Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, validate);
    // The kana is drawn afresh each task, so a kana drawn again would take its next sentence only while
    // that kana has one left: a sentence the mission already asked is drawn again.
    return *AskedInScene::DrawNew(
        [&] {
            // Category and sentence are drawn together inside the callback, so a repeated draw can
            // also land on another category.
            const std::string category = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Categories());
            return UsedPatternMasters::Get(Candidates(patterns, category, isDraw));
        },
        [](const Pattern* pattern) { return "correct_hiragana:" + std::to_string(pattern->PatternId()); });
}

}  // namespace MyProject
