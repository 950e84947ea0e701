/*
 * Draws the questions of the three particle levels from a level table and a pattern table.
 * LoadTables reads and checks a pair of tables on first use and keeps it in a static map; the
 * creators then find their level row, draw pattern ids from it and build a SetupData record,
 * unless the setup data brings a review record of the same type. DrawColumn, Draw and
 * CreateWritten turn that record into what a screen shows. Their results hold pointers into the
 * record, so each carries it along in keep.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/SetupDataCreator/SentenceParticleSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::SentenceParticle {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, SentenceParticleSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, SentenceParticleSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, SentenceParticleSetupDataCreator5);

using ChoiceQuestionFlow::RefuseRow;

namespace {

// A linear search that gives the first match, or null when the id has no row. The pointer leads
// into the table and is valid as long as the table lives.
const PatternRow* FindRow(const PatternTable& patterns, int id) {
    for (const PatternRow& row : patterns)
        if (row.PatternId() == id) return &row;
    return nullptr;
}

}  // namespace

// Stops at the first fault. Patterns go first, so that by the time the levels look up their ids,
// each id is known to name a single row.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    std::set<int> ids;
    for (const PatternRow& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        // insert reports false in second when the id is already in the set, which is how a repeat
        // shows.
        if (!ids.insert(row.PatternId()).second) RefuseRow(patternTableName, name, "the pattern id is used twice");
        for (const std::string* part : {&row.Subject1(), &row.Particle1(), &row.Subject2(), &row.Particle2(), &row.Verb(), &row.IncorrectParticle1(),
                                        &row.IncorrectParticle2()})
            if (part->empty()) RefuseRow(patternTableName, name, "a subject, particle or verb is empty");
    }
    for (const LevelRow& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "ChoiceCount " + std::to_string(level.ChoiceCount()) + " offers no choice");
        if (level.IncorrectId() != 1 && level.IncorrectId() != 2)
            RefuseRow(levelTableName, name, "IncorrectId " + std::to_string(level.IncorrectId()) + " is neither 1 (wrong particles) nor 2 (exchanged)");
        // The count check below would catch an empty list as well, since ChoiceCount is at least 1
        // here; this one gives the plainer message.
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        if (static_cast<int>(level.PatternIds().size()) < level.ChoiceCount())
            RefuseRow(levelTableName, name, "fewer patterns than its " + std::to_string(level.ChoiceCount()) + " choices");
        for (const int id : level.PatternIds()) {
            const PatternRow* row = FindRow(patterns, id);
            // The row is dereferenced right after this, so the code depends on RefuseRow not
            // returning.
            if (!row) RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
            // A wrong sentence that reads like the right one could not be told apart.
            const SentenceData sentence(*row);
            // The level's own IncorrectId is used, so the same pattern can pass for one level and
            // be refused for another.
            if (sentence.GetSinglelineSentence(false, level.IncorrectId()) == sentence.CorrectSinglelineSentence())
                RefuseRow(levelTableName, name, "pattern " + std::to_string(id) + ": its wrong sentence of IncorrectId " + std::to_string(level.IncorrectId()) +
                                                    " reads like the right one");
        }
    }
}

// Compares the two particles place by place up to the shorter length. For には against にも, place 0
// is equal and place 1 differs, so the result is 1. For は against はも, the one shared place is
// equal, so there is none. The index later reads both particles, which is why it must lie within
// both.
std::optional<int> FindHideIndex(const PatternRow& row) {
    const std::vector<std::string> right = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Particle1());
    const std::vector<std::string> wrong = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.IncorrectParticle1());
    for (size_t i = 0; i < std::min(right.size(), wrong.size()); ++i) {
        if (MyProjectUtils::IsSmallCharacter(right[i]) || MyProjectUtils::IsSmallCharacter(wrong[i])) continue;
        if (right[i] != wrong[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Kept apart from Validate because the other levels share the same tables and need no character to
// write: a pattern that fails here may still serve them.
void ValidateWritable(const LevelRow& level, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    for (const int id : level.PatternIds()) {
        const PatternRow* row = FindRow(patterns, id);
        if (!row) RefuseRow(levelTableName, level.ComprehensionTestId(), "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
        if (!FindHideIndex(*row))
            RefuseRow(levelTableName, level.ComprehensionTestId(),
                      "pattern " + std::to_string(id) + ": " + row->Particle1() + " and its wrong " + row->IncorrectParticle1() + " leave no character to write");
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    // Keyed by both table names, so creators that name the same pair share one entry. Entries are
    // not removed, which keeps the rows in place for the bare pointers the records hold.
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // Held through the load as well: a second caller waits and then finds the entry instead of
    // reading the tables again.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{LevelRow::LoadTableObject(levelTableName), PatternRow::LoadTableObject(patternTableName)};
    // Validate dereferences both tables, so this test has to come first.
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("SentenceParticle: cannot read " + levelTableName + " or " + patternTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    // Reached only when the check has passed. Tables that were refused are not stored, so the next
    // call reads and checks them again.
    loaded.emplace(key, tables);
    return tables;
}

namespace {

// The result refers to a row inside the table, not to a copy.
const LevelRow& LevelOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    const LevelRow* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(tables.levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("SentenceParticle: no level row for " + setupData.ComprehensionTestId());
    return *level;
}

// Makes a missing row an exception that names the level, so callers can take a reference without a
// null test.
const PatternRow& RowOf(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData, int id) {
    const PatternRow* row = FindRow(*tables.patterns, id);
    if (!row) throw Platform::InvalidOperationException("SentenceParticle: level " + setupData.ComprehensionTestId() + " drew pattern " + std::to_string(id) + ", which has no row");
    return *row;
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Review data of another record is passed over: the question is drawn anew.
    if (auto review = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(setupData.ReviewData())) return review->SetupData();
    const Tables tables = GetTables();
    const LevelRow& level = LevelOf(tables, setupData);
    const PatternRow& row = RowOf(tables, setupData, UsedPatternIds::GetUnusedPatternId(level));
    // The record keeps &level as a bare pointer after the local tables is gone; the map in
    // LoadTables still owns the row. The random index is the place of the right sentence among the
    // two in DrawColumn.
    return SetupData1(Sorvel::RandomUtils::Range(2), &level, row);
}

SentenceColumn::Drawn SetupDataCreator1::DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // The record holds its sentence by value: kept with the column that points into it.
    auto record = std::make_shared<const SetupData1>(Create(setupData));
    std::vector<std::string> sentences;
    // With m_correctIndex 1, i = 0 gives the wrong sentence and i = 1 the right one.
    for (int i = 0; i < 2; ++i) sentences.push_back(record->m_sentenceData.GetSinglelineSentence(i == record->m_correctIndex, record->m_master->IncorrectId()));
    // Both entries get the same voice file, that of the pattern.
    std::vector<std::string> voices(sentences.size(), record->m_sentenceData.VoiceFileName());
    SentenceColumn::Drawn drawn = SentenceColumn::DrawnOf(setupData, *record, record->m_sentenceData, std::move(sentences), std::move(voices));
    drawn.keep = record;
    return drawn;
}

SentenceCards::Drawn SetupDataCreator2::Draw(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // The record holds its sentences by value: kept with the cards that point into it.
    auto record = std::make_shared<const SetupData2>(Create(setupData));
    SentenceCards::Drawn drawn;
    drawn.correctIndex = record->m_correctIndex;
    for (size_t i = 0; i < record->m_sentenceDatas.size(); ++i) {
        // A reference into the record, not a copy: its address goes into pictures and backgrounds
        // and must outlast this function.
        const SentenceData& sentence = record->m_sentenceDatas[i];
        drawn.sentences.push_back(sentence.GetMultilineSentence(static_cast<int>(i) == record->m_correctIndex, record->m_master->IncorrectId()));
        drawn.pictures.push_back(&sentence);
        drawn.backgrounds.push_back(&sentence);
        drawn.voices.push_back(sentence.VoiceFileName());
    }
    drawn.question = std::make_shared<ChoiceAnswerSteps::Question>();
    // Comes after the loop, because it takes the finished list of sentences.
    drawn.question->Keep(setupData, *record, drawn.sentences);
    drawn.keep = record;
    return drawn;
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData2>(setupData)) return *review;
    const Tables tables = GetTables();
    const LevelRow& level = LevelOf(tables, setupData);
    std::vector<const PatternRow*> rows;
    // Rows are collected in the order drawn, and the position in this list is the choice index.
    // With ChoiceCount 3 the right index is drawn for 3 places, so as many ids are needed.
    for (const int id : UsedPatternIds::GetUnusedPatternIds(level, level.ChoiceCount())) rows.push_back(&RowOf(tables, setupData, id));
    return SetupData2(Sorvel::RandomUtils::Range(level.ChoiceCount()), &level, rows);
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData5>(setupData)) return *review;
    const Tables tables = GetTables();
    const LevelRow& level = LevelOf(tables, setupData);
    // Every row the level may draw is checked before the first is asked.
    ValidateWritable(level, m_masterTable, *tables.patterns, m_patternMasterTable);
    const PatternRow& row = RowOf(tables, setupData, UsedPatternIds::GetUnusedPatternId(level));
    // Dereferenced without a test: the row comes from the level's list, and ValidateWritable has
    // just refused the level if one of its rows had no such place.
    const int hideIndex = *FindHideIndex(row);
    std::vector<std::string> choices{Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Particle1()).at(static_cast<size_t>(hideIndex)),
                                     Sorvel::StringExtensionMethods::SplitByOneCharacter(row.IncorrectParticle1()).at(static_cast<size_t>(hideIndex))};
    // Copied before the shuffle, which moves the characters. The search below then finds its new
    // place: は and が shuffled to が, は give correctIndex 1. The two always differ, so there is a
    // single match.
    const std::string right = choices[0];
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), right) - choices.begin());
    return SetupData5(correctIndex, std::move(choices), row, hideIndex);
}

WriteWord::Question SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // The record holds its sentence row, which is the picture, by value: the question keeps it.
    const auto kept = std::make_shared<const SetupData5>(Create(setupData));
    const SentenceData& sentence = kept->m_sentenceData;
    const int hideIndex = kept->m_hideIndex;
    WriteWord::Question question = WriteWord::Make(*kept);
    question.pictures = {&sentence};
    question.keep = kept;
    // The ○'s place among the shown characters: the first subject, then the particle.
    question.circleIndex = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence.Subject1()).size()) + hideIndex;
    // Captures copies of the sentence and the index, so the function works without the record;
    // given a character, it returns the sentence with that character in the ○'s place.
    question.written = [sentence, hideIndex](const std::string& character) { return sentence.GetReplacedSentence(hideIndex, character); };
    return question;
}

}  // namespace MyProject::SentenceParticle
