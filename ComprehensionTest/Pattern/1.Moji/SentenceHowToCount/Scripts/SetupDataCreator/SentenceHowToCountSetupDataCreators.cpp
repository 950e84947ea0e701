/*
 * Builds the questions of the counting-word sentence test at random from a level table and a
 * pattern table. The Create methods share one path: a record that Review hands back is returned at
 * once, otherwise LoadTables supplies the checked tables, LevelOf finds the level's row, and
 * unused pattern ids lead through RowOf to the sentences. Validate runs before a table pair is
 * cached, so the creators lean on its guarantees, such as non-empty wrong lists and a reading for
 * each listed counter. The written question needs more than that and adds ValidateWritable.
 * Finished records point at rows inside the cached tables instead of copying them.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/SetupDataCreator/SentenceHowToCountSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::SentenceHowToCount {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, SentenceHowToCountSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator4, SentenceHowToCountSetupDataCreator4);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, SentenceHowToCountSetupDataCreator5);

using ChoiceQuestionFlow::RefuseRow;

namespace {

// Fault messages show the enum's number, so the value 7 appears as "counter 7".
std::string CounterName(HowToCountType type) { return "counter " + std::to_string(static_cast<int>(type)); }

// GetVerb reports a missing verb by throwing, and this turns that one exception type into false.
// Any other exception still reaches the caller.
bool HasVerb(HowToCountType type) {
    try {
        SentenceHowToCountUtils::GetVerb(type);
        return true;
    } catch (const Platform::ArgumentOutOfRangeException&) {
        return false;
    }
}

// The result can be null when the master table has no entry for this counter at this count, so
// callers test it or rely on Validate having done so.
const HowToCountTypeNumberMaster* Reading(HowToCountType type, int count) {
    return HowToCountTypeMasterExtensionMethods::FindBy(HowToCountTypeNumberMasterTable::All(), type, count);
}

// The wrong counters other than the row's own, each once.
std::vector<HowToCountType> DistinctWrong(const PatternRow& row) {
    std::vector<HowToCountType> out;
    // The search through out keeps the list's order and drops repeats: with own counter A, the
    // list B, A, C, B gives B, C.
    for (HowToCountType type : row.IncorrectHowToCountTypes())
        if (type != row.HowToCountType() && std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    return out;
}

// The word in what opens the message, "its" for the row's own counter and "wrong" for a listed
// one, as in "wrong counter 7 has no reading of 3".
void CheckCounter(const PatternRow& row, HowToCountType type, const std::string& what, const std::string& table) {
    const std::string name = std::to_string(row.PatternId());
    if (!HasVerb(type)) RefuseRow(table, name, what + " " + CounterName(type) + " has no existence verb");
    if (!Reading(type, row.Count())) RefuseRow(table, name, what + " " + CounterName(type) + " has no reading of " + std::to_string(row.Count()));
}

// Returns the first match of a linear scan. Validate refuses repeated ids, so in checked tables it
// is also the sole match. An unknown id gives null, and the pointer lives as long as the table.
const PatternRow* FindRow(const PatternTable& patterns, int id) {
    for (const PatternRow& row : patterns)
        if (row.PatternId() == id) return &row;
    return nullptr;
}

}  // namespace

// Patterns are checked before levels, because the level checks look rows up by id and count their
// wrong counters. The first fault ends the check, so a table with several faults reveals them one
// load at a time.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    std::set<int> ids;
    for (const PatternRow& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        // insert reports false in second when the id is already in the set, which is how the
        // repeat is noticed.
        if (!ids.insert(row.PatternId()).second) RefuseRow(patternTableName, name, "the pattern id is used twice");
        CheckCounter(row, row.HowToCountType(), "its", patternTableName);
        if (row.IncorrectHowToCountTypes().empty()) RefuseRow(patternTableName, name, "the wrong counter list is empty");
        // CheckCounter has just refused a row whose own counter lacks a reading, so the pointer
        // can be followed here. The same order protects the comparison of readings in the loop
        // below.
        const std::string& right = Reading(row.HowToCountType(), row.Count())->Text();
        for (HowToCountType type : row.IncorrectHowToCountTypes()) {
            // This comes before the comparison of readings, where the row's own counter would
            // match itself and be reported with a less fitting message.
            if (type == row.HowToCountType()) RefuseRow(patternTableName, name, "its own " + CounterName(type) + " is listed as wrong");
            CheckCounter(row, type, "wrong", patternTableName);
            // A wrong choice that reads like the right one could not be told apart.
            if (Reading(type, row.Count())->Text() == right) RefuseRow(patternTableName, name, "wrong " + CounterName(type) + " reads " + right + " as its own");
        }
    }
    for (const ComprehensionTestLevelChoiceCountMaster& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " is no choice");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        // The sentence-card question draws one pattern for each choice, so a level with 4 choices
        // and 3 listed ids could not fill its cards.
        if (static_cast<int>(level.PatternIds().size()) < level.ChoiceCount())
            RefuseRow(levelTableName, name, "fewer patterns than its " + std::to_string(level.ChoiceCount()) + " choices");
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            // The message quotes the table's text at the same index, so PatternIdsString has to
            // run parallel to PatternIds.
            if (id <= 0) RefuseRow(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            const PatternRow* row = FindRow(patterns, id);
            if (!row) RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
            // One choice is the right counter, so 3 choices need 2 different wrong ones. The list
            // B, B, C is enough for that, while B, B counts as one and is refused.
            if (static_cast<int>(DistinctWrong(*row).size()) < level.ChoiceCount() - 1)
                RefuseRow(levelTableName, name, "pattern " + std::to_string(id) + " has " + std::to_string(DistinctWrong(*row).size()) + " wrong counters for " +
                                                    std::to_string(level.ChoiceCount()) + " choices");
        }
    }
}

// Both readings come split into characters, and hideIndex counts those, not bytes. For a, b, c
// against a, x, d the result is index 1 with b and x. If b were a small character, position 1
// would be passed over and the result would be index 2 with c and d. A reading that merely
// continues the other, such as a, b against a, b, c, gives nothing.
std::optional<HiddenCharacter> FindHiddenCharacter(const std::vector<std::string>& right, const std::vector<std::string>& wrong) {
    // Past the wrong reading's end there is no wrong character to offer.
    const size_t end = std::min(right.size(), wrong.size());
    for (size_t i = 0; i < end; ++i) {
        // One small character on either side rules the position out, even though the two differ
        // there.
        if (MyProjectUtils::IsSmallCharacter(right[i]) || MyProjectUtils::IsSmallCharacter(wrong[i])) continue;
        if (right[i] != wrong[i]) return HiddenCharacter{static_cast<int>(i), right[i], wrong[i]};
    }
    return std::nullopt;
}

// A row without a reading for its own counter yields an empty list, the same answer as a row where
// no wrong reading fits. Callers therefore treat empty as "cannot be asked" without learning which
// case it was.
std::vector<HowToCountType> WritableWrongCounters(const PatternRow& row) {
    std::vector<HowToCountType> out;
    const HowToCountTypeNumberMaster* right = Reading(row.HowToCountType(), row.Count());
    if (!right) return out;
    for (HowToCountType type : DistinctWrong(row)) {
        const HowToCountTypeNumberMaster* wrong = Reading(type, row.Count());
        // FindHiddenCharacter is used here just as a test; the creator calls it again for the
        // counter it draws to get the character itself.
        if (wrong && FindHiddenCharacter(right->TextCharacters(), wrong->TextCharacters())) out.push_back(type);
    }
    return out;
}

// Kept apart from Validate because the other question kinds show whole counters or sentences and
// can use rows that this one must refuse. It looks at the ids of one level, so an unfit row that
// the level does not list does no harm.
void ValidateWritable(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                      const std::string& patternTableName) {
    for (const int id : level.PatternIds()) {
        const PatternRow* row = FindRow(patterns, id);
        if (!row) RefuseRow(levelTableName, level.ComprehensionTestId(), "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
        if (WritableWrongCounters(*row).empty())
            RefuseRow(levelTableName, level.ComprehensionTestId(),
                      "pattern " + std::to_string(id) + " (" + row->Subject() + "): no wrong reading leaves a character to write");
    }
}

// The cache key is the pair of table names, so creators that name the same two tables share one
// entry. Reading and checking happen under the lock, which makes a second caller wait for the
// result instead of loading again. When either step throws, nothing has been stored, and the next
// call starts afresh.
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    // Entries are not removed. The shared pointers held here keep the tables alive after a
    // caller's own Tables copy is gone, which the row pointers in the question records depend on.
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), PatternRow::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("SentenceHowToCount: cannot read " + levelTableName + " or " + patternTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    loaded.emplace(key, tables);
    return tables;
}

namespace {

// The returned reference points into the level table and stays valid through the cached entry. A
// missing level throws, so callers need no null test.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("SentenceHowToCount: no level row for " + setupData.ComprehensionTestId());
    return *level;
}

// Turns a drawn id without a row into an exception naming the level and the id, so callers can use
// the reference directly.
const PatternRow& RowOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData, int id) {
    const PatternRow* row = FindRow(*tables.patterns, id);
    if (!row) throw Platform::InvalidOperationException("SentenceHowToCount: level " + setupData.ComprehensionTestId() + " drew pattern " + std::to_string(id) + ", which has no row");
    return *row;
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Checked before anything else, so a question handed back by Review neither loads tables nor
    // uses up a pattern id.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const ComprehensionTestLevelChoiceCountMaster& level = LevelOf(tables, setupData);
    const PatternRow& row = RowOf(tables, setupData, UsedPatternIds::GetUnusedPatternId(level));
    std::vector<HowToCountType> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(row.IncorrectHowToCountTypes(), row.HowToCountType(), level.ChoiceCount());
    // The right counter's place is looked up in the finished list. The search is unambiguous
    // because Validate refuses a row that lists its own counter as wrong.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), row.HowToCountType()) - choices.begin());
    return SetupData1(correctIndex, std::move(choices), &row);
}

// Each card shows a different drawn row, and one row keeps its own counter. With 3 choices and
// correctIndex 1, rows 0 and 2 get a random wrong counter and row 1 its right one. sentences and
// rows are filled in the same order, so index i means the same card in both.
SetupData4 SetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData4>(setupData)) return *review;
    const Tables tables = GetTables();
    const ComprehensionTestLevelChoiceCountMaster& level = LevelOf(tables, setupData);
    const int n = level.ChoiceCount();
    std::vector<const PatternRow*> rows;
    for (const int id : UsedPatternIds::GetUnusedPatternIds(level, n)) rows.push_back(&RowOf(tables, setupData, id));
    const int correctIndex = Sorvel::RandomUtils::Range(n);
    std::vector<std::string> sentences;
    for (size_t i = 0; i < rows.size(); ++i) {
        const HowToCountType type = static_cast<int>(i) == correctIndex
                                        ? rows[i]->HowToCountType()
                                        : Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows[i]->IncorrectHowToCountTypes());
        sentences.push_back(SentenceData(*rows[i], type).MultilineSentence());
    }
    return SetupData4(correctIndex, std::move(sentences), std::move(rows));
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData5>(setupData)) return *review;
    const Tables tables = GetTables();
    const ComprehensionTestLevelChoiceCountMaster& level = LevelOf(tables, setupData);
    // Every row the level may draw is checked before the first is asked.
    ValidateWritable(level, m_masterTable, *tables.patterns, m_patternMasterTable);
    const PatternRow& row = RowOf(tables, setupData, UsedPatternIds::GetUnusedPatternId(level));
    // Only a wrong counter whose reading leaves a character to write is drawn.
    const std::vector<HowToCountType> writable = WritableWrongCounters(row);
    if (writable.empty())
        throw Platform::InvalidOperationException("SentenceHowToCount: level " + setupData.ComprehensionTestId() + " pattern " + std::to_string(row.PatternId()) +
                                                  " (" + row.Subject() + "): no wrong reading leaves a character to write");
    // The draw needs a non-empty list, which the test above ensures.
    const HowToCountType wrongType = Sorvel::EnumerableExtensionMethods::ElementAtRandom(writable);
    // The optional can be followed without a test because wrongType comes from writable, whose
    // members all passed this same search on the same two readings.
    const HiddenCharacter hidden =
        *FindHiddenCharacter(ReadingOf(row.HowToCountType(), row.Count()).TextCharacters(), ReadingOf(wrongType, row.Count()).TextCharacters());
    std::vector<std::string> choices{hidden.right, hidden.wrong};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // The two characters are known to differ, so after the shuffle the right one is found at
    // exactly one place, 0 or 1. The index has to be taken before choices is moved into the
    // record.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), hidden.right) - choices.begin());
    return SetupData5(correctIndex, std::move(choices), &row, hidden.hideIndex);
}

}  // namespace MyProject::SentenceHowToCount
