/*
 * Loads the level and pattern tables of the kanji tests, checks them, and offers the lookups a
 * question is drawn with. Loading collects the faults of a pair of tables and throws them together
 * as one MasterDataException; a pair enters the cache only when it has none. CheckWritable and
 * CheckSamples then examine single level rows and remember those that passed. Caches and
 * remembered keys are static and changed under a mutex. For drawing, LevelRow finds the level,
 * RandomWord takes a word, FirstIndex finds the asked kanji in it and Spelling pairs characters
 * with readings.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillRows.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::KanjiFill {

namespace {

// The screens lay a word out one reading per character, six at most.
constexpr size_t kMaxWordCharacters = 6;

std::string PatternPrefix(const std::string& patternsName, int patternId) { return patternsName + ": patternId " + std::to_string(patternId) + ": "; }

// Counts whole characters, where text.size() would count bytes and give more than 1 for a single
// kanji.
size_t CharacterCount(const std::string& text) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(text).size(); }

// The result points into rows, so it is valid as long as they are; nullptr when no row has the
// name, the first row when several do.
const KanjiWordMaster* FindWord(WordRows rows, const std::string& name) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const KanjiWordMaster& row) { return row.KanjiWord() == name; });
    return it == rows.end() ? nullptr : &*it;
}

// What every pattern of both tests must hold: its words exist, hold the asked kanji and fit the screen.
void CheckWords(std::vector<std::string>& faults, const std::string& prefix, const std::string& correct, const std::vector<std::string>& words,
                WordRows wordRows) {
    // Faults are appended and the checks go on, so one run reports as much as it can about a
    // pattern.
    if (CharacterCount(correct) != 1) faults.push_back(prefix + "the asked kanji \"" + correct + "\" is not one character");
    if (words.empty()) faults.push_back(prefix + "no words");
    for (const std::string& name : words) {
        const KanjiWordMaster* word = FindWord(wordRows, name);
        if (!word) {
            faults.push_back(prefix + "the word " + name + " has no kanji_word row");
            // The checks below dereference word, so an unknown name ends here with this one fault.
            continue;
        }
        // A negative index means there is no place to hide the kanji at, and hide indexes are
        // positions within the word.
        if (FirstIndex(*word, correct) < 0) faults.push_back(prefix + "the word " + name + " does not hold " + correct);
        // Six characters pass, seven are refused.
        if (word->KanjiWordCharacters().size() > kMaxWordCharacters) faults.push_back(prefix + "the word " + name + " is longer than six characters");
        if (word->SpriteFileName().empty() || word->VoiceFileName().empty()) faults.push_back(prefix + "the word " + name + " has no picture or voice");
    }
}

// Every level row: patterns listed, each one in the pattern table.
template <class Row>
void CheckLevels(std::vector<std::string>& faults, const LevelTable& levels, const std::string& levelsName, const MasterTableObject<Row>& patterns) {
    // The ids are gathered once, so looking up a level's ids does not scan the pattern table again
    // for each of them.
    std::set<int> ids;
    for (const Row& row : patterns) ids.insert(row.PatternId());
    for (const ComprehensionTestLevelChoiceCountMaster& level : levels) {
        const std::string prefix = levelsName + ": " + level.ComprehensionTestId() + ": ";
        if (level.PatternIds().empty()) faults.push_back(prefix + "no pattern ids");
        if (level.ChoiceCount() < 1) faults.push_back(prefix + "no choice");
        for (int id : level.PatternIds())
            if (!ids.contains(id)) faults.push_back(prefix + "no pattern " + std::to_string(id));
    }
}

// PatternRow returns the first row with an id, so a second row under the same id could never be
// reached through it. The insert fails for each repetition: an id that stands three times gives
// two faults.
template <class Row>
void CheckUniqueIds(std::vector<std::string>& faults, const MasterTableObject<Row>& patterns, const std::string& patternsName) {
    std::set<int> ids;
    for (const Row& row : patterns)
        if (!ids.insert(row.PatternId()).second) faults.push_back(patternsName + ": patternId " + std::to_string(row.PatternId()) + " twice");
}

// Joins the faults into one message, one per line. Callers test for an empty list first, since
// this throws in any case.
[[noreturn]] void Refuse(const std::vector<std::string>& faults) {
    std::string message;
    for (const std::string& fault : faults) message += (message.empty() ? "" : "\n") + fault;
    throw MasterDataException(message);
}

// Returns the cached pair or loads, checks and stores it. The lock is held throughout, so two
// threads asking for the same pair load it once. A pair with faults throws before it is stored and
// is therefore loaded and checked again at the next call.
template <class Rows, class Table, class Faults>
const Rows& LoadRows(std::map<std::string, Rows>& cache, const std::string& levelsPath, const std::string& patternsPath, Faults faultsOf) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // The separator keeps pairs apart that would otherwise join to the same text, as "a" with "bc"
    // and "ab" with "c" would.
    const std::string key = levelsPath + "|" + patternsPath;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    Rows rows{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelsPath), levelsPath, Table::value_type::LoadTableObject(patternsPath), patternsPath};
    // Both pointers are tested before faultsOf gets them dereferenced.
    if (!rows.levels) throw MasterDataException(levelsPath + ": no table");
    if (!rows.patterns) throw MasterDataException(patternsPath + ": no table");
    if (std::vector<std::string> faults = faultsOf(*rows.levels, levelsPath, *rows.patterns, patternsPath); !faults.empty()) Refuse(faults);
    // A std::map does not move its elements when others are added, and nothing is erased here, so
    // references handed out earlier stay valid.
    return cache.emplace(key, std::move(rows)).first->second;
}

// One SUCCESS row for the kanji is enough; rows of the same character with another result type do
// not count.
bool IsWritable(const std::string& kanji) {
    const auto& rows = WorkHandwritingRecognitionPatternMasterTable::All();
    return std::any_of(rows.begin(), rows.end(), [&](const WorkHandwritingRecognitionPatternMaster& row) {
        return row.Character() == kanji && row.ResultType() == HandwritingRecognitionResultType::SUCCESS;
    });
}

// Every kanji a pattern may put among the candidates.
std::vector<std::string> AskedKanji(const ComprehensionTestKanjiFill1PatternMaster& row) { return row.ChoiceCharacters(); }
std::vector<std::string> AskedKanji(const ComprehensionTestKanjiSimilar1PatternMaster& row) { return {row.CorrectCharacter(), row.IncorrectCharacter()}; }

// Looks at the first row of each id the level lists, with AskedKanji chosen by the row type so
// that both tables share this code. An id without a row adds nothing here, as CheckLevels reports
// it. A kanji that two of the patterns use is reported once for each.
template <class Row>
std::vector<std::string> WritableFaultsOf(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const MasterTableObject<Row>& patterns) {
    std::vector<std::string> faults;
    for (int id : level.PatternIds())
        for (const Row& row : patterns)
            if (row.PatternId() == id) {
                for (const std::string& kanji : AskedKanji(row))
                    if (!IsWritable(kanji))
                        faults.push_back(levelsName + ": " + level.ComprehensionTestId() + ": patternId " + std::to_string(id) + ": " + kanji +
                                         " has no handwriting pattern");
                break;
            }
    return faults;
}

// Checked once per table and level.
template <class Row>
void CheckWritableOnce(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const MasterTableObject<Row>& patterns) {
    // Static locals of a template exist once per Row type, so the two pattern tables do not share
    // a set or a mutex.
    static std::mutex mutex;
    static std::set<std::string> checked;
    std::lock_guard lock(mutex);
    const std::string key = levelsName + "|" + level.ComprehensionTestId();
    if (checked.contains(key)) return;
    if (std::vector<std::string> faults = WritableFaultsOf(level, levelsName, patterns); !faults.empty()) Refuse(faults);
    // Reached only when there were no faults: a refused level is not remembered and throws again
    // at the next call.
    checked.insert(key);
}

template <class Row>
struct TableOf {
    using value_type = Row;
};

}  // namespace

void ThrowNoPattern(const std::string& patternsName, int patternId) {
    throw MasterDataException(patternsName + ": no pattern " + std::to_string(patternId));
}

std::vector<std::string> FillRowFaults(const LevelTable& levels, const std::string& levelsName, const FillTable& patterns, const std::string& patternsName) {
    return FillRowFaults(levels, levelsName, patterns, patternsName, KanjiWordMasterTable::All());
}

// Checks the ids, then each pattern, then the levels that refer to them. The words are passed in,
// so the same checks can run against rows other than those of KanjiWordMasterTable.
std::vector<std::string> FillRowFaults(const LevelTable& levels, const std::string& levelsName, const FillTable& patterns, const std::string& patternsName,
                                       WordRows words) {
    std::vector<std::string> faults;
    CheckUniqueIds(faults, patterns, patternsName);
    for (const ComprehensionTestKanjiFill1PatternMaster& row : patterns) {
        const std::string prefix = PatternPrefix(patternsName, row.PatternId());
        CheckWords(faults, prefix, row.CorrectCharacter(), row.KanjiWords(), words);
        const std::vector<std::string>& wrong = row.IncorrectCharacters();
        if (wrong.empty()) faults.push_back(prefix + "no wrong kanji");
        // A set drops repetitions: three wrong kanji with one of them twice leave a set of two,
        // and 2 != 3 is the fault.
        if (std::set<std::string>(wrong.begin(), wrong.end()).size() != wrong.size()) faults.push_back(prefix + "a wrong kanji twice");
        // Compares the characters of the raw string with the length of the list. Four characters
        // against a list of three, for example, are reported as the asked kanji standing among the
        // wrong ones.
        if (CharacterCount(row.IncorrectString()) != wrong.size()) faults.push_back(prefix + "the asked kanji among its wrong kanji");
    }
    CheckLevels(faults, levels, levelsName, patterns);
    return faults;
}

std::vector<std::string> SimilarRowFaults(const LevelTable& levels, const std::string& levelsName, const SimilarTable& patterns,
                                          const std::string& patternsName) {
    std::vector<std::string> faults;
    CheckUniqueIds(faults, patterns, patternsName);
    for (const ComprehensionTestKanjiSimilar1PatternMaster& row : patterns) {
        const std::string prefix = PatternPrefix(patternsName, row.PatternId());
        CheckWords(faults, prefix, row.CorrectCharacter(), row.KanjiWords(), KanjiWordMasterTable::All());
        // An empty look-alike, one of several characters and one equal to the asked kanji all end
        // in this fault.
        if (CharacterCount(row.IncorrectCharacter()) != 1 || row.IncorrectCharacter() == row.CorrectCharacter())
            faults.push_back(prefix + "the look-alike \"" + row.IncorrectCharacter() + "\" is not one other character");
        // A partner is a row that asks this row's look-alike: a row asking 人 with the look-alike 入
        // needs some row asking 入. The partner's own look-alike is not compared, so the link is
        // checked from this side only. SampleFaults takes its words from such a partner.
        const bool hasPartner = std::any_of(patterns.begin(), patterns.end(), [&](const ComprehensionTestKanjiSimilar1PatternMaster& other) {
            return other.CorrectCharacter() == row.IncorrectCharacter();
        });
        if (!hasPartner) faults.push_back(prefix + "no partner asks " + row.IncorrectCharacter());
    }
    CheckLevels(faults, levels, levelsName, patterns);
    return faults;
}

std::vector<std::string> WritableFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns) {
    return WritableFaultsOf(level, levelsName, patterns);
}
std::vector<std::string> WritableFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns) {
    return WritableFaultsOf(level, levelsName, patterns);
}
void CheckWritable(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns) {
    CheckWritableOnce(level, levelsName, patterns);
}
void CheckWritable(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns) {
    CheckWritableOnce(level, levelsName, patterns);
}

std::vector<std::string> SampleFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns,
                                      WordRows words) {
    // Holds the rows in the order of the level's ids, the first match for each. An id listed twice
    // puts the same row in twice, which the loop below reports as two patterns asking one kanji.
    std::vector<const ComprehensionTestKanjiFill1PatternMaster*> asked;
    for (int id : level.PatternIds())
        for (const ComprehensionTestKanjiFill1PatternMaster& row : patterns)
            if (row.PatternId() == id) {
                asked.push_back(&row);
                break;
            }
    const auto isWord = [&](const std::string& text) {
        return std::any_of(words.begin(), words.end(), [&](const KanjiWordMaster& word) { return word.KanjiWord() == text; });
    };
    const std::string prefix = levelsName + ": " + level.ComprehensionTestId() + ": ";
    std::vector<std::string> faults;
    // Goes through ordered pairs, because putting the kanji of j into the words of i is a
    // different test from the reverse.
    for (size_t i = 0; i < asked.size(); ++i)
        for (size_t j = 0; j < asked.size(); ++j) {
            if (i == j) continue;
            const ComprehensionTestKanjiFill1PatternMaster& own = *asked[i];
            const ComprehensionTestKanjiFill1PatternMaster& sample = *asked[j];
            if (own.CorrectCharacter() == sample.CorrectCharacter()) {
                // Each pair comes up in both orders, so the shared kanji is reported in one of
                // them only. The substitution is skipped for such a pair, as it would give back
                // the same word.
                if (i < j)
                    faults.push_back(prefix + "patternIds " + std::to_string(own.PatternId()) + " and " + std::to_string(sample.PatternId()) + " both ask " +
                                     own.CorrectCharacter());
                continue;
            }
            for (const std::string& word : own.KanjiWords()) {
                // With 大 asked in 大人 and 小 as the sample, made is 小人, which is a fault if that is
                // among the words: the sample would then fit a second word.
                const std::string made = Sorvel::StringExtensionMethods::ReplaceFirst(word, own.CorrectCharacter(), sample.CorrectCharacter());
                // The two kanji differ here, so an unchanged text means nothing was replaced.
                // Without this test the pattern's own word would count as a word the sample makes.
                if (made != word && isWord(made))
                    faults.push_back(prefix + "patternId " + std::to_string(sample.PatternId()) + ": " + sample.CorrectCharacter() + " in " + word +
                                     " of patternId " + std::to_string(own.PatternId()) + " makes " + made);
            }
        }
    return faults;
}

// Unlike the fill form, this does not compare all patterns of a level with one another: each
// pattern's kanji is tried only in the words of its partner, which need not be listed in the level
// itself.
std::vector<std::string> SampleFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns,
                                      WordRows words) {
    const auto isWord = [&](const std::string& text) {
        return std::any_of(words.begin(), words.end(), [&](const KanjiWordMaster& word) { return word.KanjiWord() == text; });
    };
    std::vector<std::string> faults;
    for (int id : level.PatternIds()) {
        const auto pattern = std::find_if(patterns.begin(), patterns.end(), [&](const ComprehensionTestKanjiSimilar1PatternMaster& row) { return row.PatternId() == id; });
        // A missing pattern or partner is passed over here; CheckLevels and SimilarRowFaults
        // report them when the tables are loaded.
        if (pattern == patterns.end()) continue;
        const auto partner = std::find_if(patterns.begin(), patterns.end(), [&](const ComprehensionTestKanjiSimilar1PatternMaster& row) {
            return row.CorrectCharacter() == pattern->IncorrectCharacter();
        });
        if (partner == patterns.end()) continue;
        for (const std::string& word : partner->KanjiWords()) {
            // If the pattern asks 人 and its partner asks 入 in 入口, made is 人口, and a row for that
            // word makes it a fault.
            const std::string made = Sorvel::StringExtensionMethods::ReplaceFirst(word, partner->CorrectCharacter(), pattern->CorrectCharacter());
            if (made != word && isWord(made))
                faults.push_back(levelsName + ": " + level.ComprehensionTestId() + ": patternId " + std::to_string(id) + ": " + pattern->CorrectCharacter() +
                                 " in " + word + " of patternId " + std::to_string(partner->PatternId()) + " makes " + made);
        }
    }
    return faults;
}

namespace {

// Checked once per table and level.
template <class Row>
void CheckSamplesOnce(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const MasterTableObject<Row>& patterns) {
    static std::mutex mutex;
    // Kept apart from the set in CheckWritableOnce, since a level that passed one check has not
    // thereby passed the other. Here too a level with faults is not remembered.
    static std::set<std::string> checked;
    std::lock_guard lock(mutex);
    const std::string key = levelsName + "|" + level.ComprehensionTestId();
    if (checked.contains(key)) return;
    // The type of patterns selects the SampleFaults overload, so the fill and the look-alike rules
    // both run through this one template.
    if (std::vector<std::string> faults = SampleFaults(level, levelsName, patterns, KanjiWordMasterTable::All()); !faults.empty()) Refuse(faults);
    checked.insert(key);
}

}  // namespace

void CheckSamples(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns) {
    CheckSamplesOnce(level, levelsName, patterns);
}
void CheckSamples(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns) {
    CheckSamplesOnce(level, levelsName, patterns);
}

// The cache is static, so the returned reference stays good after the call. The lambda passes on
// four arguments, which selects the FillRowFaults overload that looks words up in
// KanjiWordMasterTable.
const FillRows& LoadFillRows(const std::string& levelsPath, const std::string& patternsPath) {
    static std::map<std::string, FillRows> cache;
    return LoadRows<FillRows, TableOf<ComprehensionTestKanjiFill1PatternMaster>>(cache, levelsPath, patternsPath,
                                                                                 [](auto&&... a) { return FillRowFaults(a...); });
}

const SimilarRows& LoadSimilarRows(const std::string& levelsPath, const std::string& patternsPath) {
    static std::map<std::string, SimilarRows> cache;
    return LoadRows<SimilarRows, TableOf<ComprehensionTestKanjiSimilar1PatternMaster>>(cache, levelsPath, patternsPath,
                                                                                       [](auto&&... a) { return SimilarRowFaults(a...); });
}

// Returns a reference into levels, so the table must outlive its use. If two rows had the same id,
// the first would be taken.
const ComprehensionTestLevelChoiceCountMaster& LevelRow(const LevelTable& levels, const std::string& levelsName, const ComprehensionTestWorkPatternSetupData& setupData) {
    for (const ComprehensionTestLevelChoiceCountMaster& level : levels)
        if (level.ComprehensionTestId() == setupData.ComprehensionTestId()) return level;
    throw MasterDataException(levelsName + ": no level " + setupData.ComprehensionTestId());
}

// Walks the word table and not the given names, so a name listed twice does not become more
// likely, and a name without a row drops out as long as another one is found.
const KanjiWordMaster& RandomWord(const std::vector<std::string>& kanjiWords) {
    std::vector<const KanjiWordMaster*> rows;
    for (const KanjiWordMaster& word : KanjiWordMasterTable::All())
        if (std::find(kanjiWords.begin(), kanjiWords.end(), word.KanjiWord()) != kanjiWords.end()) rows.push_back(&word);
    // The list itself may be empty, and front() on an empty vector is undefined, hence the inner
    // test.
    if (rows.empty()) throw MasterDataException("kanji_word: none of the words " + (kanjiWords.empty() ? std::string() : kanjiWords.front()) + " ...");
    // The vector is local, but its elements point at the table's rows, so the reference remains
    // valid after it is gone.
    return *Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}

// Counts characters from 0, not bytes: for 日 in 一日 the result is 1. In a word that holds the
// character twice, the later place is never returned.
int FirstIndex(const KanjiWordMaster& word, const std::string& character) {
    const std::vector<std::string>& characters = word.KanjiWordCharacters();
    const auto it = std::find(characters.begin(), characters.end(), character);
    return it == characters.end() ? -1 : static_cast<int>(it - characters.begin());
}

// The characters come from name and the readings from word, matched by position alone. That lets a
// wrong spelling carry the right word's readings: 入口 written over a word with the rubies じん and こう
// becomes 入 with じん and 口 with こう.
std::vector<KanjiRubyData> Spelling(const std::string& name, const KanjiWordMaster& word) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    const std::vector<std::string>& rubies = word.Rubies();
    std::vector<KanjiRubyData> pieces;
    // A character beyond the last ruby gets an empty reading, and rubies beyond the last character
    // are left out.
    for (size_t j = 0; j < characters.size(); ++j) pieces.emplace_back(characters[j], j < rubies.size() ? rubies[j] : std::string());
    return pieces;
}

}  // namespace MyProject::KanjiFill
