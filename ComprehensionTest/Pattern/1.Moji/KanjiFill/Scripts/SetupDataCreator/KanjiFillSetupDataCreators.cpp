#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillSetupDataCreators.h"
#include <algorithm>
#include <memory>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupDataCreator/KanjiFillRows.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::KanjiFill {

namespace {

// The word among its wrong spellings, each read as the right word.
SetupData1 Spellings(const KanjiWordMaster& word, const std::string& correct, const std::vector<std::string>& wrongKanji, int choiceCount) {
    const std::string& correctName = word.KanjiWord();
    std::vector<std::string> wrongNames;
    for (const std::string& kanji : Sorvel::EnumerableExtensionMethods::RandomElements(wrongKanji, choiceCount - 1))
        wrongNames.push_back(Sorvel::StringExtensionMethods::ReplaceFirst(correctName, correct, kanji));
    const std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(wrongNames, correctName, choiceCount);
    SetupData1 record;
    record.m_kanjiWordMaster = &word;
    record.m_hideIndex = FirstIndex(word, correct);
    record.m_correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correctName) - choices.begin());
    for (const std::string& choice : choices) record.m_kanjiRubyDatasArray.push_back(Spelling(choice, word));
    return record;
}

// The word with its asked kanji hidden, and up to choiceCount kanji buttons, the right one among them.
SetupData3 Circle(const std::vector<std::string>& kanjiWords, const std::string& correct, const std::vector<std::string>& choiceCharacters, int choiceCount) {
    std::vector<std::string> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(choiceCharacters, correct, choiceCount);
    const KanjiWordMaster& word = RandomWord(kanjiWords);
    return SetupData3(&word, FirstIndex(word, correct), correct, std::move(choices));
}

// The word with its asked kanji hidden, and up to choiceCount candidates to write, the right one among them:
// drawn as level 3's buttons.
SetupData5 Handwritten(const std::vector<std::string>& kanjiWords, const std::string& correct, const std::vector<std::string>& choiceCharacters, int choiceCount) {
    SetupData3 drawn = Circle(kanjiWords, correct, choiceCharacters, choiceCount);
    return SetupData5(drawn.m_correctIndex, std::move(drawn.m_choiceCharacters), drawn.m_kanjiWordMaster, drawn.m_hideIndex);
}

}  // namespace

namespace {

// The common steps of every drawer after the review (which reads no table): the level row, one pattern
// the scene has not asked yet, and the level's own draw over them.
template <class Record, class Rows, class Make>
Record Draw(const ComprehensionTestWorkPatternSetupData& setupData, const Rows& rows, Make make) {
    const ComprehensionTestLevelChoiceCountMaster& level = LevelRow(*rows.levels, rows.levelsName, setupData);
    return make(PatternRow(*rows.patterns, rows.patternsName, UsedPatternIds::GetUnusedPatternId(level)), level.ChoiceCount());
}

// Level 2's choices: word i spelt right at the right index, else with every asked kanji swapped for its wrong one.
struct WrittenWord {
    const KanjiWordMaster* word;
    std::string correct;
    std::string wrong;
};
SetupData2 Written(const std::vector<WrittenWord>& words, int correctIndex) {
    SetupData2 record;
    record.m_correctIndex = correctIndex;
    for (size_t i = 0; i < words.size(); ++i) {
        const KanjiWordMaster& word = *words[i].word;
        const std::string name = static_cast<int>(i) == correctIndex
                                     ? word.KanjiWord()
                                     : MasterText::ReplaceAll(word.KanjiWord(), words[i].correct, words[i].wrong);
        record.m_choiceKanjiWordMasters.push_back(&word);
        record.m_kanjiRubyDatasArray.push_back(Spelling(name, word));
        record.m_hideIndexes.push_back(FirstIndex(word, words[i].correct));
    }
    return record;
}

// Level 4's choices: word i with its own kanji as a circle, the reading kept above it.
struct HiddenWord {
    const KanjiWordMaster* word;
    std::string hidden;
};
SetupData4 Hidden(const std::vector<HiddenWord>& words, int correctIndex) {
    SetupData4 record;
    record.m_correctIndex = correctIndex;
    for (const HiddenWord& choice : words) {
        const KanjiWordMaster& word = *choice.word;
        record.m_choiceKanjiWordMasters.push_back(&word);
        record.m_hideCharacters.push_back(choice.hidden);
        record.m_hideIndexes.push_back(FirstIndex(word, choice.hidden));
        record.m_kanjiRubyDatasArray.push_back(Spelling(Sorvel::StringExtensionMethods::ReplaceFirst(word.KanjiWord(), choice.hidden, "○"), word));
    }
    return record;
}

const KanjiWordMaster& WordRow(const std::string& name) {
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWordCanBeNull(name);
    if (!word) throw MasterDataException("kanji_word: no word " + name);
    return *word;
}

// The partner of a similar pattern: the first row that asks its look-alike.
const ComprehensionTestKanjiSimilar1PatternMaster& Partner(const SimilarRows& rows, const ComprehensionTestKanjiSimilar1PatternMaster& pattern) {
    for (const ComprehensionTestKanjiSimilar1PatternMaster& row : *rows.patterns)
        if (row.CorrectCharacter() == pattern.IncorrectCharacter()) return row;
    throw MasterDataException(rows.patternsName + ": patternId " + std::to_string(pattern.PatternId()) + ": no partner asks " + pattern.IncorrectCharacter());
}

// What a pattern offers beside its asked kanji: the fill pattern's wrong kanji, or the look-alike alone; and
// the candidates of the circle levels, those with the asked kanji.
const std::vector<std::string>& WrongKanji(const ComprehensionTestKanjiFill1PatternMaster& pattern) { return pattern.IncorrectCharacters(); }
std::vector<std::string> WrongKanji(const ComprehensionTestKanjiSimilar1PatternMaster& pattern) { return {pattern.IncorrectCharacter()}; }
const std::vector<std::string>& ChoiceKanji(const ComprehensionTestKanjiFill1PatternMaster& pattern) { return pattern.ChoiceCharacters(); }
std::vector<std::string> ChoiceKanji(const ComprehensionTestKanjiSimilar1PatternMaster& pattern) {
    return {pattern.IncorrectCharacter(), pattern.CorrectCharacter()};
}

// Levels 1, 3 and 5 over either test's rows (FillRows or SimilarRows).
template <class Rows>
SetupData1 DrawSpellings(const ComprehensionTestWorkPatternSetupData& setupData, const Rows& rows) {
    return Draw<SetupData1>(setupData, rows, [](const auto& pattern, int count) {
        return Spellings(RandomWord(pattern.KanjiWords()), pattern.CorrectCharacter(), WrongKanji(pattern), count);
    });
}
template <class Rows>
SetupData3 DrawCircle(const ComprehensionTestWorkPatternSetupData& setupData, const Rows& rows) {
    return Draw<SetupData3>(setupData, rows, [](const auto& pattern, int count) {
        return Circle(pattern.KanjiWords(), pattern.CorrectCharacter(), ChoiceKanji(pattern), count);
    });
}
template <class Rows>
SetupData5 DrawHandwritten(const ComprehensionTestWorkPatternSetupData& setupData, const Rows& rows) {
    CheckWritable(LevelRow(*rows.levels, rows.levelsName, setupData), rows.levelsName, *rows.patterns);
    return Draw<SetupData5>(setupData, rows, [](const auto& pattern, int count) {
        return Handwritten(pattern.KanjiWords(), pattern.CorrectCharacter(), ChoiceKanji(pattern), count);
    });
}

}  // namespace

// The pictured word among spellings with one of the pattern's wrong kanji in place of the asked one: two
// spellings on a look-alike level whatever the level's choice count.
template <>
SetupData1 KanjiFillSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    return DrawSpellings(setupData, LoadFillRows(m_masterTable, m_patternMasterTable));
}
template <>
SetupData1 KanjiSimilarSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    return DrawSpellings(setupData, LoadSimilarRows(m_masterTable, m_patternMasterTable));
}

// Pictured words of one pattern, all but one written with a wrong kanji for every asked one.
template <>
SetupData2 KanjiFillSetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData2>(setupData)) return *review;
    const FillRows& rows = LoadFillRows(m_masterTable, m_patternMasterTable);
    return Draw<SetupData2>(setupData, rows, [&](const ComprehensionTestKanjiFill1PatternMaster& pattern, int count) {
        const std::vector<std::string> names = UsedCharacters::UnusedElementsAtRandom(pattern.KanjiWords(), count);
        if (static_cast<int>(names.size()) < count)
            throw MasterDataException(rows.patternsName + ": patternId " + std::to_string(pattern.PatternId()) + ": fewer words than " + std::to_string(count) + " choices");
        std::vector<WrittenWord> words;
        for (const std::string& name : names)
            words.push_back({&WordRow(name), pattern.CorrectCharacter(), Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.IncorrectCharacters())});
        return Written(words, Sorvel::RandomUtils::Range(0, count));
    });
}

// A word of the pattern and one of its partner, the one not asked written with its look-alike.
template <>
SetupData2 KanjiSimilarSetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData2>(setupData)) return *review;
    const SimilarRows& rows = LoadSimilarRows(m_masterTable, m_patternMasterTable);
    return Draw<SetupData2>(setupData, rows, [&](const ComprehensionTestKanjiSimilar1PatternMaster& pattern, int) {
        const ComprehensionTestKanjiSimilar1PatternMaster& partner = Partner(rows, pattern);
        std::vector<WrittenWord> words;
        for (const ComprehensionTestKanjiSimilar1PatternMaster* row : {&pattern, &partner})
            words.push_back({&WordRow(UsedCharacters::UnusedElementAtRandom(row->KanjiWords())), row->CorrectCharacter(), row->IncorrectCharacter()});
        // Two words whatever the level's choice count: one of them is right.
        return Written(words, Sorvel::RandomUtils::Range(0, static_cast<int>(words.size())));
    });
}

// Words of several patterns, each with its own kanji as a circle; the sample is one of those kanji.
template <>
SetupData4 KanjiFillSetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData4>(setupData)) return *review;
    const FillRows& rows = LoadFillRows(m_masterTable, m_patternMasterTable);
    const ComprehensionTestLevelChoiceCountMaster& level = LevelRow(*rows.levels, rows.levelsName, setupData);
    CheckSamples(level, rows.levelsName, *rows.patterns);
    const std::vector<int> ids = UsedPatternIds::GetUnusedPatternIds(level, level.ChoiceCount());
    if (static_cast<int>(ids.size()) < level.ChoiceCount())
        throw MasterDataException(rows.levelsName + ": " + level.ComprehensionTestId() + ": fewer patterns than " + std::to_string(level.ChoiceCount()) + " choices");
    std::vector<HiddenWord> words;
    for (int id : ids) {
        const auto& pattern = PatternRow(*rows.patterns, rows.patternsName, id);
        words.push_back({&WordRow(Sorvel::EnumerableExtensionMethods::ElementAtRandom(pattern.KanjiWords())), pattern.CorrectCharacter()});
    }
    return Hidden(words, Sorvel::RandomUtils::Range(0, static_cast<int>(words.size())));
}

// A word of the pattern first, one of its partner second; the sample is the pattern's kanji.
template <>
SetupData4 KanjiSimilarSetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData4>(setupData)) return *review;
    const SimilarRows& rows = LoadSimilarRows(m_masterTable, m_patternMasterTable);
    CheckSamples(LevelRow(*rows.levels, rows.levelsName, setupData), rows.levelsName, *rows.patterns);
    return Draw<SetupData4>(setupData, rows, [&](const ComprehensionTestKanjiSimilar1PatternMaster& pattern, int) {
        std::vector<HiddenWord> words;
        for (const ComprehensionTestKanjiSimilar1PatternMaster* row : {&pattern, &Partner(rows, pattern)})
            words.push_back({&WordRow(Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->KanjiWords())), row->CorrectCharacter()});
        // The drawn pattern's word is always the first choice.
        return Hidden(words, 0);
    });
}

// The pictured word with its asked kanji under a circle, and kanji buttons: the asked kanji and the pattern's
// wrong kanji.
template <>
SetupData3 KanjiFillSetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData3>(setupData)) return *review;
    return DrawCircle(setupData, LoadFillRows(m_masterTable, m_patternMasterTable));
}
template <>
SetupData3 KanjiSimilarSetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData3>(setupData)) return *review;
    return DrawCircle(setupData, LoadSimilarRows(m_masterTable, m_patternMasterTable));
}

// The same written by hand among those candidates. A level asking a kanji the recogniser has no pattern for
// is refused.
template <>
SetupData5 KanjiFillSetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData5>(setupData)) return *review;
    return DrawHandwritten(setupData, LoadFillRows(m_masterTable, m_patternMasterTable));
}
template <>
SetupData5 KanjiSimilarSetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData5>(setupData)) return *review;
    return DrawHandwritten(setupData, LoadSimilarRows(m_masterTable, m_patternMasterTable));
}

template <class Record>
Record DrawFromRow(const ComprehensionTestWorkPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    if (row.HasTable("look_alikes")) return SetupDataCreator<Patterns::Similar, Record>{row.TablePath("levels"), row.TablePath("look_alikes")}.Create(setupData);
    return SetupDataCreator<Patterns::Fill, Record>{row.TablePath("levels"), row.TablePath("patterns")}.Create(setupData);
}

template SetupData1 DrawFromRow<SetupData1>(const ComprehensionTestWorkPatternSetupData&);
template SetupData2 DrawFromRow<SetupData2>(const ComprehensionTestWorkPatternSetupData&);
template SetupData3 DrawFromRow<SetupData3>(const ComprehensionTestWorkPatternSetupData&);
template SetupData4 DrawFromRow<SetupData4>(const ComprehensionTestWorkPatternSetupData&);
template SetupData5 DrawFromRow<SetupData5>(const ComprehensionTestWorkPatternSetupData&);

}  // namespace MyProject::KanjiFill
