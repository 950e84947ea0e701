/*
 * Draws the questions of the one-word sentence tests from a level table and a sentence table, with
 * a registered Source supplying a family's own rules. A creator's call goes through LoadTables,
 * which finds the source, reads both tables, validates them and caches the result, then picks the
 * level row and unused pattern ids. The Create methods turn those rows into records, while
 * DrawColumn and Draw wrap such a record for the screens. Sources have to be registered before the
 * first load that names them. Rows are shared with the cached table instead of copied.
 */
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::SentenceWord {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator, SentenceWordSetupDataCreator);

namespace {

using ChoiceQuestionFlow::RefuseRow;

// The function-local static is built on first use, so a source can be registered during static
// initialisation of another translation unit, whatever the order.
std::map<std::string, Source>& Sources() {
    static std::map<std::string, Source> sources;
    return sources;
}

// The reference points into tables.levels, so the caller has to keep its Tables alive while using
// it.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const Tables& tables, const IHasComprehensionTestId& question) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), question);
    if (!level) throw Platform::InvalidOperationException("SentenceWord: no level row for " + question.ComprehensionTestId());
    return *level;
}

// The returned pointer shares ownership of the whole row vector while pointing at one element. A
// record holding it therefore keeps the table alive, and no row is copied.
RowPtr RowOf(const Tables& tables, int patternId) {
    for (const Row& row : *tables.rows)
        if (row.m_patternId == patternId) return RowPtr(tables.rows, &row);
    throw Platform::InvalidOperationException("SentenceWord: pattern " + std::to_string(patternId) + " has no sentence row");
}

template <class T>
std::optional<T> Review(const ComprehensionTestWorkPatternSetupData& setupData) {
    return ChoiceQuestionFlow::Review<T>(setupData);
}

}  // namespace

// A second registration under the same name assigns into the existing map entry, so pointers to
// that Source stay valid. Later registrations of other names don't move it either, which
// Row::m_source and Tables::source rely on.
void RegisterSource(const std::string& name, Source source) { Sources()[name] = std::move(source); }

const Source& FindSource(const std::string& name) {
    // Looked up with find because operator[] would insert an empty Source for an unknown name, and
    // its rules would fail only when called.
    const auto it = Sources().find(name);
    if (it == Sources().end()) throw Platform::InvalidOperationException("no sentence word source \"" + name + "\"");
    return it->second;
}

// Compares the two words position by position, counting characters and not bytes. For ねこ against
// ねずみ, position 0 agrees and is skipped, position 1 has こ against ず and is kept, and the loop ends
// with the shorter asked word, giving {1}. An empty result means that no character can be asked.
std::vector<int> HidePositions(const std::string& word, const std::string& wrong) {
    const std::vector<std::string> right = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    const std::vector<std::string> other = Sorvel::StringExtensionMethods::SplitByOneCharacter(wrong);
    std::vector<int> out;
    for (size_t i = 0; i < right.size(); ++i) {
        if (MyProjectUtils::IsSmallCharacter(right[i])) continue;
        // A shorter wrong word has nothing to tell apart here.
        if (i >= other.size()) continue;
        // Reads other[i] only after the length check above, which keeps the index in range.
        if (MyProjectUtils::IsSmallCharacter(other[i])) continue;
        if (right[i] == other[i]) continue;
        out.push_back(static_cast<int>(i));
    }
    return out;
}

int CharacterCount(const std::string& text) { return static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(text).size()); }

void Validate(const LevelTable& levels, const std::string& levelTable, const std::vector<Row>& rows, const std::string& rowTable) {
    // Filled by the row loop and read by the level loop, so the rows have to be checked first.
    std::set<int> ids;
    for (const Row& row : rows) {
        const std::string name = std::to_string(row.m_patternId);
        if (row.m_patternId < 1) RefuseRow(rowTable, name, "the pattern id is below 1");
        if (!ids.insert(row.m_patternId).second) RefuseRow(rowTable, name, "the pattern id is used twice");
        if (row.m_word.empty()) RefuseRow(rowTable, name, "the asked word is empty");
        if (row.m_spritePath.empty()) RefuseRow(rowTable, name, "no picture");
        if (row.m_voiceFileName.empty()) RefuseRow(rowTable, name, "no sentence voice");
        if (row.m_wrongs.empty()) RefuseRow(rowTable, name, "no wrong word");
        for (const std::string& wrong : row.m_wrongs) {
            if (wrong.empty()) RefuseRow(rowTable, name, "an empty wrong word");
            if (wrong == row.m_word) RefuseRow(rowTable, name, "the wrong word " + wrong + " is the asked word");
        }
        // Has to come before the writeWrongs call, which goes through this pointer. LoadTables
        // sets it just before validating.
        if (!row.m_source) RefuseRow(rowTable, name, "read without its source");
        for (const std::string& wrong : row.m_source->writeWrongs(row))
            if (HidePositions(row.m_word, wrong).empty())
                RefuseRow(rowTable, name, "no character of " + row.m_word + " can be written against " + wrong + " (each has a small kana or they agree)");
    }
    for (const auto& level : levels.All()) {
        const std::string& name = level.ComprehensionTestId();
        if (level.ChoiceCount() < 1) RefuseRow(levelTable, name, "no choice");
        if (level.PatternIds().empty()) RefuseRow(levelTable, name, "the pattern list is empty");
        std::set<int> listed;
        // Runs by index because the message for a bad id quotes the raw text at the same position
        // of PatternIdsString.
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            if (id <= 0) RefuseRow(levelTable, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            if (!ids.count(id)) RefuseRow(levelTable, name, "pattern id " + std::to_string(id) + " has no row in " + rowTable);
            if (!listed.insert(id).second) RefuseRow(levelTable, name, "pattern id " + std::to_string(id) + " is listed twice");
        }
        // A card question draws as many different rows as it shows cards.
        if (static_cast<int>(listed.size()) < level.ChoiceCount())
            RefuseRow(levelTable, name, std::to_string(listed.size()) + " pattern ids for " + std::to_string(level.ChoiceCount()) + " choices");
    }
}

// The result is stored only after validation succeeds, so a failed load throws and the next call
// with the same three names reads the tables again. Callers get a copy of Tables that shares the
// cached levels and rows.
Tables LoadTables(const std::string& source, const std::string& levelTable, const std::string& rowTable) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, std::string, std::string>, Tables> loaded;
    // Held through loading and validation, so concurrent callers don't read the same tables twice.
    // The mutex isn't recursive: a source's load or writeWrongs must not call LoadTables.
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(source, levelTable, rowTable);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    const Source& rules = FindSource(source);
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTable), nullptr, &rules};
    std::vector<Row> rows = rules.load(rowTable);
    if (!tables.levels || rows.empty()) throw Platform::InvalidOperationException("SentenceWord: cannot read " + levelTable + " or " + rowTable);
    for (Row& row : rows) row.m_source = &rules;
    Validate(*tables.levels, levelTable, rows, rowTable);
    // The rows move into their shared, constant vector only once they are complete, since RowPtrs
    // will point at its elements.
    tables.rows = std::make_shared<const std::vector<Row>>(std::move(rows));
    loaded.emplace(key, tables);
    return tables;
}

// A reviewed record is returned before the tables are touched, so no new pattern id is drawn for
// it.
SetupData1 SetupDataCreator::Create1(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    RowPtr row = RowOf(tables, UsedPatternIds::GetUnusedPatternId(level));
    std::vector<std::string> choices = tables.source->choices(*row, level.ChoiceCount());
    // The source decides the shown order, so the right index is searched for: if the word comes
    // second of three choices, correctIndex is 1. A list without the word is refused, as it would
    // have no right answer.
    const auto at = std::find(choices.begin(), choices.end(), row->m_word);
    if (at == choices.end()) throw Platform::InvalidOperationException("SentenceWord: the choices of pattern " + std::to_string(row->m_patternId) + " lack the word");
    const int correctIndex = static_cast<int>(at - choices.begin());
    return SetupData1(correctIndex, std::move(choices), std::move(row));
}

// Uses the same record as the framed question, so both share Create1's review handling and choice
// order.
SentenceColumn::Drawn SetupDataCreator::DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create1(setupData);
    const Row& row = *record.m_patternMaster;
    // The sentence rules come from the record's row, not from GetTables, because a reviewed record
    // skips the table load.
    if (!row.m_source) throw Platform::InvalidOperationException("SentenceWord: pattern " + std::to_string(row.m_patternId) + " has no source");
    std::vector<std::string> sentences;
    for (const std::string& word : record.m_choiceWords) sentences.push_back(row.m_source->sentence(row, Form::Choice, ColorTagExtensionMethods::MarkAsRed(word)));
    std::vector<std::string> voices(sentences.size(), row.VoiceFileName());
    return SentenceColumn::DrawnOf(setupData, record, row, std::move(sentences), std::move(voices));
}

SentenceCards::Drawn SetupDataCreator::Draw(const ComprehensionTestWorkPatternSetupData& setupData) const {
    return SentenceCards::DrawnOf(setupData, Create4(setupData), [](const Row& row) { return row.VoiceFileName(); });
}

// Draws as many rows as there are cards and makes one of them right. Sentence i belongs to the
// picture of rows[i], so the two lists have to stay parallel.
SetupData4 SetupDataCreator::Create4(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = Review<SetupData4>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    const int n = level.ChoiceCount();
    std::vector<RowPtr> rows;
    for (const int id : UsedPatternIds::GetUnusedPatternIds(level, n)) rows.push_back(RowOf(tables, id));
    const int correctIndex = Sorvel::RandomUtils::Range(static_cast<int>(rows.size()));
    std::vector<std::string> sentences;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = *rows[i];
        // With three cards and correctIndex 1, card 1 gets its own word while cards 0 and 2 get
        // their rows' cardWrong. The conditional yields a temporary string, which the const
        // reference keeps alive to the end of the loop body.
        const std::string& word = static_cast<int>(i) == correctIndex ? row.m_word : tables.source->cardWrong(row);
        sentences.push_back(tables.source->sentence(row, Form::Card, ColorTagExtensionMethods::MarkAsRed(word)));
    }
    return SetupData4(correctIndex, std::move(sentences), std::move(rows));
}

// Loads the tables before looking at the review, unlike the other Create methods, because the
// source decides how a review of another record type is treated.
SetupData5 SetupDataCreator::Create5(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const Tables tables = GetTables();
    // With the flag set, a review of another type gives an empty optional and falls through to a
    // fresh draw.
    const std::optional<SetupData5> review =
        tables.source->writeDrawsOverOtherReviews ? ReviewedRecordIfOfType<SetupData5>(setupData) : Review<SetupData5>(setupData);
    if (review) return *review;
    const auto& level = LevelOf(tables, setupData);
    RowPtr row = RowOf(tables, UsedPatternIds::GetUnusedPatternId(level));
    const std::string wrong = tables.source->writeWrong(*row);
    // The qualifying positions first: a row without one fails here, naming it, instead of hiding a
    // character the two words share.
    const std::vector<int> positions = HidePositions(row->m_word, wrong);
    if (positions.empty())
        RefuseRow(m_patternMasterTable, std::to_string(row->m_patternId), "no character of " + row->m_word + " can be written against " + wrong);
    const int hideIndex = positions.front();
    // The same index is valid in both words, since HidePositions returns only positions that both
    // of them have.
    const std::string correct = Sorvel::StringExtensionMethods::SplitByOneCharacter(row->m_word).at(static_cast<size_t>(hideIndex));
    const std::string other = Sorvel::StringExtensionMethods::SplitByOneCharacter(wrong).at(static_cast<size_t>(hideIndex));
    std::vector<std::string> choices{correct, other};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // Found again after the shuffle: {correct, other} turned into {other, correct} gives 1. The
    // two characters differ at this position, so the search can't stop at the wrong one.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correct) - choices.begin());
    return SetupData5(correctIndex, std::move(choices), std::move(row), hideIndex);
}

}  // namespace MyProject::SentenceWord
