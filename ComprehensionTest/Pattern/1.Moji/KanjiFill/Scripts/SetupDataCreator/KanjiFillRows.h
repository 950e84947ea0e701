#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestKanjiFillMasters.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {

class ComprehensionTestWorkPatternSetupData;

namespace KanjiFill {

using LevelTable = MasterTableObject<ComprehensionTestLevelChoiceCountMaster>;
using FillTable = MasterTableObject<ComprehensionTestKanjiFill1PatternMaster>;
using SimilarTable = MasterTableObject<ComprehensionTestKanjiSimilar1PatternMaster>;

// The tables a level row names for its drawer, read and checked once per path. A row the screens cannot
// show is refused here (MasterDataException "<table>: patternId N: ..." or "<table>: <level id>: ..."),
// before any question is drawn from it.
struct FillRows {
    std::shared_ptr<const LevelTable> levels;
    std::string levelsName;
    std::shared_ptr<const FillTable> patterns;
    std::string patternsName;
};
struct SimilarRows {
    std::shared_ptr<const LevelTable> levels;
    std::string levelsName;
    std::shared_ptr<const SimilarTable> patterns;
    std::string patternsName;
};
const FillRows& LoadFillRows(const std::string& levelsPath, const std::string& patternsPath);
const SimilarRows& LoadSimilarRows(const std::string& levelsPath, const std::string& patternsPath);

// The words a check looks its patterns' words up in: the shipped kanji_word rows, or a test's own.
using WordRows = std::span<const KanjiWordMaster>;

// The checks themselves, for the content test: every fault of the tables, each naming its table and row.
std::vector<std::string> FillRowFaults(const LevelTable& levels, const std::string& levelsName, const FillTable& patterns, const std::string& patternsName);
std::vector<std::string> FillRowFaults(const LevelTable& levels, const std::string& levelsName, const FillTable& patterns, const std::string& patternsName,
                                       WordRows words);
std::vector<std::string> SimilarRowFaults(const LevelTable& levels, const std::string& levelsName, const SimilarTable& patterns,
                                          const std::string& patternsName);

// A handwritten level asks only kanji the recogniser has patterns for: the faults of one level row, each
// naming the level, the pattern and the kanji. The drawer refuses a level with any before its first draw.
std::vector<std::string> WritableFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns);
std::vector<std::string> WritableFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns);
void CheckWritable(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns);
void CheckWritable(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns);

// The sample level shows one asked kanji over words of the level's patterns, each with its own kanji hidden:
// the sample must fit only its own word. The faults of one level row: another pattern's kanji that, put in
// for a word's own, makes a kanji word, and two patterns asking one kanji. The drawer refuses them before
// its first draw.
std::vector<std::string> SampleFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns,
                                      WordRows words);
void CheckSamples(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const FillTable& patterns);
// The look-alike family's sample is a pattern's kanji over its word and a word of its partner: put in for
// the partner's kanji it must not make a kanji word.
std::vector<std::string> SampleFaults(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns,
                                      WordRows words);
void CheckSamples(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelsName, const SimilarTable& patterns);

// The level's row (none: refused naming the level), the pattern of a drawn id (none: refused).
const ComprehensionTestLevelChoiceCountMaster& LevelRow(const LevelTable& levels, const std::string& levelsName, const ComprehensionTestWorkPatternSetupData& setupData);
[[noreturn]] void ThrowNoPattern(const std::string& patternsName, int patternId);
template <class Row>
const Row& PatternRow(const MasterTableObject<Row>& patterns, const std::string& patternsName, int patternId) {
    for (const Row& row : patterns)
        if (row.PatternId() == patternId) return row;
    ThrowNoPattern(patternsName, patternId);
}

// A uniformly random kanji word row among the pattern's words.
const KanjiWordMaster& RandomWord(const std::vector<std::string>& kanjiWords);
// The character position of the first occurrence of character in the word (-1 when absent).
int FirstIndex(const KanjiWordMaster& word, const std::string& character);
// One piece per character of name, each read as the word's piece at that place.
std::vector<KanjiRubyData> Spelling(const std::string& name, const KanjiWordMaster& word);

}  // namespace KanjiFill
}  // namespace MyProject
